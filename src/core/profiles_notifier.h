#pragma once

#include "core/providers/notifier.h"
#include "core/storage/key_value_store.h"
#include "models/profile.h"

#include <optional>

namespace tiko {

// Owns the children's profiles and which one is active. Every change replaces
// the state at once and is then written: "profiles" first, then
// "activeProfile" (deleted when nobody is active).
class ProfilesNotifier final : public StateNotifier<ProfilesState> {
public:
    explicit ProfilesNotifier(KeyValueStore& store);

    static ProfilesState load(KeyValueStore& store);

    // Creates a profile, makes it active and saves; gives the new profile.
    Future<Profile> add(const QString& name, const QString& avatar, int grade,
                        std::optional<Gender> gender = std::nullopt);
    Future<void> select(const std::optional<QString>& id);
    Future<void> replace(const Profile& profile);
    Future<void> remove(const QString& id);
    // Merges a finished lesson into the active profile; nothing without one.
    Future<void> recordResult(const QString& lessonId, int correct, int stars, int total);

    // The id a profile made now would get: microseconds since the epoch and
    // a random number below 1000.
    static QString newId();

private:
    Future<void> save(ProfilesState next);

    KeyValueStore& m_store;
};

} // namespace tiko
