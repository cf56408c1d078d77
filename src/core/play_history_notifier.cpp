/*
 * Keeps the play history in memory and turns it into the text the store holds. replace() swaps the
 * record and hands back the matching store change, which its caller must write: add() does so
 * itself, while ProfilesNotifier puts it into its own save.
 */
#include "core/play_history_notifier.h"

#include "core/storage/unreadable_backup.h"
#include "models/errors.h"

#include <QDebug>

namespace tiko {

const QString& PlayHistoryNotifier::key()
{
    static const QString key = QStringLiteral("playHistory");
    return key;
}

namespace {
std::pair<PlayHistory, bool> loadWithFlag(KeyValueStore& store)
{
    // The base class needs the history and m_needsSave the flag, so one load gives both as a pair.
    bool unreadable = false;
    PlayHistory history = PlayHistoryNotifier::load(store, &unreadable);
    return {std::move(history), unreadable};
}
} // namespace

PlayHistoryNotifier::PlayHistoryNotifier(KeyValueStore& store, const WallClock& clock)
    : PlayHistoryNotifier(store, clock, loadWithFlag(store))
{
}

PlayHistoryNotifier::PlayHistoryNotifier(KeyValueStore& store, const WallClock& clock,
                                         std::pair<PlayHistory, bool> loaded)
    : StateNotifier(std::move(loaded.first)), m_store(store), m_clock(clock), m_needsSave(loaded.second)
{
}

PlayHistory PlayHistoryNotifier::load(KeyValueStore& store, bool* unreadable)
{
    if (unreadable)
        *unreadable = false;
    const std::optional<QString> text = store.read(key());
    if (!text)
        return {};
    try {
        return PlayHistory::fromJson(text->toUtf8());
    } catch (const TikoError& e) {
        // The text is put aside before the empty history is returned, since the next save writes
        // over this key.
        keepUnreadable(store, key(), *text, e.message());
        if (unreadable)
            *unreadable = true;
        return {};
    }
}

StoreChange PlayHistoryNotifier::replace(PlayHistory next)
{
    setState(std::move(next));
    m_needsSave = false;
    return {key(), QString::fromUtf8(state().toJson().toJson())};
}

Future<void> PlayHistoryNotifier::add(const QString& childId, const LessonPlay& play)
{
    if (play.isEmpty())
        return Future<void>::ready();
    const StoreChange change = replace(state().plus(childId, play, today()));
    Future<void> saved = m_store.write(change.key, *change.value);
    // A failed save is only logged here: the new record stays in memory, and the caller still gets
    // the future.
    saved.onError([](std::exception_ptr e) { qWarning().noquote() << "Saving play history failed: " + errorText(e); });
    return saved;
}

} // namespace tiko
