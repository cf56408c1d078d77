#pragma once

#include "core/play_history_notifier.h"
#include "core/providers/notifier.h"
#include "core/storage/key_value_store.h"
#include "models/profile.h"

#include <functional>
#include <optional>

namespace tiko {

// Owns the children's profiles, which one is active, and their play history.
// Every change replaces the state at once and is then written in one save:
// "profiles", "activeProfile" (deleted when nobody is active) and, when it
// changed, the play history.
class ProfilesNotifier final : public StateNotifier<ProfilesState> {
public:
    explicit ProfilesNotifier(KeyValueStore& store, const WallClock& clock = SystemWallClock::instance());

    static ProfilesState load(KeyValueStore& store);
    // The profiles of a stored "profiles" text; each entry that cannot be
    // read is left out and named in `problems`, as is a text that is no list.
    static QList<Profile> parse(const QString& text, QStringList& problems);

    // Creates a profile, makes it active and saves; gives the new profile.
    Future<Profile> add(const QString& name, const QString& avatar, int grade,
                        std::optional<Gender> gender = std::nullopt);
    Future<void> select(const std::optional<QString>& id);
    Future<void> replace(const Profile& profile);
    // Removes the child and their play history.
    Future<void> remove(const QString& id);
    // Merges a finished lesson into the active profile, and `play` into its
    // history and its day's play time, in the same save; nothing without an
    // active profile.
    Future<void> recordResult(const QString& lessonId, int correct, int stars, int total,
                              const LessonPlay& play = {});
    // Play without a result (a lesson left before its end) into the child's
    // history and their day's play time, in one save. It is saved as a lesson
    // screen goes, so watchers hear of it on the next turn of the event loop.
    Future<void> addPlay(const QString& childId, const LessonPlay& play);
    // The child's daily limit (0: none); the day's count stays.
    Future<void> setLimitMinutes(const QString& childId, int minutes);
    // A parent's PlayLimit::kExtensionMinutes more for the child today.
    Future<void> extendLimit(const QString& childId);

    PlayHistoryNotifier& history() { return m_history; }
    const PlayHistoryNotifier& history() const { return m_history; }

    // The id a profile made now would get: microseconds since the epoch and
    // a random number below 1000.
    static QString newId();

private:
    enum class Announce { now, later };
    Future<void> save(ProfilesState next, std::optional<PlayHistory> history = std::nullopt,
                      Announce announce = Announce::now);
    // The state with the child's profile changed by `change`.
    ProfilesState withProfile(const QString& childId, const std::function<Profile(const Profile&)>& change) const;
    // The state with the child's limit record changed by `change`.
    ProfilesState withLimit(const QString& childId, const std::function<PlayLimit(const PlayLimit&)>& change) const;

    KeyValueStore& m_store;
    PlayHistoryNotifier m_history;
};

} // namespace tiko
