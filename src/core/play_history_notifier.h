#pragma once

#include "core/providers/notifier.h"
#include "core/storage/key_value_store.h"
#include "models/play_history.h"
#include "platform/wall_clock.h"

#include <utility>

namespace tiko {

class ProfilesNotifier;

// The children's play history, stored under "playHistory". A lesson's result
// and its play are saved together (ProfilesNotifier::recordResult); play
// without a result (a lesson left before its end) is saved alone by add().
// Days are the wall clock's local days; the kept ones end with its today.
class PlayHistoryNotifier final : public StateNotifier<PlayHistory> {
public:
    static const QString& key();

    PlayHistoryNotifier(KeyValueStore& store, const WallClock& clock);

    // An unreadable value is kept under the backup key and reads as an
    // empty history; `unreadable` tells whether that happened.
    static PlayHistory load(KeyValueStore& store, bool* unreadable = nullptr);

    ChildHistory of(const QString& childId) const { return state().of(childId); }
    const WallClock& clock() const { return m_clock; }
    QDate today() const { return m_clock.now().date(); }

    // Adds play to the child's history and saves it.
    Future<void> add(const QString& childId, const LessonPlay& play);

private:
    friend class ProfilesNotifier;

    PlayHistoryNotifier(KeyValueStore& store, const WallClock& clock, std::pair<PlayHistory, bool> loaded);

    // Replaces the record without saving; gives the change that saves it.
    StoreChange replace(PlayHistory next);
    // The stored value is not the record (it was unreadable): the next save
    // of the profiles writes it too.
    bool needsSave() const { return m_needsSave; }

    KeyValueStore& m_store;
    const WallClock& m_clock;
    bool m_needsSave = false;
};

} // namespace tiko
