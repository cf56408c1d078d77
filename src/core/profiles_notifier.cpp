/*
 * Changes the children's profiles and saves them together with the play history. A change copies
 * the current state, edits the copy and passes it to save(), which makes it the state, writes it
 * as JSON and adds the history when that changed too. withProfile() and withLimit() only compute
 * such a copy. Memory is updated before the write is asked for, so a failed write is logged and
 * leaves the new state in place.
 */
#include "core/profiles_notifier.h"

#include "core/storage/unreadable_backup.h"
#include "models/errors.h"
#include "models/json_read.h"

#include <QDebug>
#include <QJsonArray>
#include <QRandomGenerator>

#include <chrono>

namespace tiko {

namespace {

const QString kProfilesKey = QStringLiteral("profiles");
const QString kActiveKey = QStringLiteral("activeProfile");

QList<Profile> readProfiles(KeyValueStore& store)
{
    const std::optional<QString> text = store.read(kProfilesKey);
    if (!text)
        return {};
    QStringList problems;
    const QList<Profile> profiles = ProfilesNotifier::parse(*text, problems);
    // One bad entry is enough to keep the whole text aside: the next save writes only the profiles
    // that loaded, so the bad one would vanish from the store.
    if (!problems.isEmpty())
        keepUnreadable(store, kProfilesKey, *text, problems.join(QStringLiteral("; ")));
    return profiles;
}

} // namespace

ProfilesNotifier::ProfilesNotifier(KeyValueStore& store, const WallClock& clock)
    : StateNotifier(load(store)), m_store(store), m_history(store, clock)
{
}

QList<Profile> ProfilesNotifier::parse(const QString& text, QStringList& problems)
{
    QList<Profile> profiles;
    try {
        const QByteArray bytes = text.toUtf8();
        const QJsonValue root = json::parseDocument(bytes);
        if (!root.isArray())
            throw TypeError(QStringLiteral("The profiles must be a JSON array"));
        const QJsonArray array = root.toArray();
        // QJsonObject does not keep the written order of its keys, so the order of the progress
        // entries is taken from the raw bytes. For the profile at index 2 it is looked up under
        // the steps "2" and "progress"; a missing path gives an empty list.
        const QHash<QString, QStringList> order = json::keyOrder(bytes);
        // A broken entry costs only itself: the others still load, and the
        // whole text is kept aside before anything is written again.
        for (int i = 0; i < array.size(); ++i) {
            try {
                const QString progressAt = json::pointerStep(json::pointerStep({}, QString::number(i)), "progress");
                profiles.append(Profile::fromJson(json::requireObjectElement(array.at(i), kProfilesKey, i),
                                                  order.value(progressAt)));
            } catch (const TikoError& e) {
                problems.append(QStringLiteral("profile %1: %2").arg(i).arg(e.message()));
            }
        }
    } catch (const TikoError& e) {
        // An error about the whole text, such as a root that is no array, ends here, and the list
        // stays empty.
        problems.append(e.message());
    }
    return profiles;
}

ProfilesState ProfilesNotifier::load(KeyValueStore& store)
{
    ProfilesState state;
    state.profiles = readProfiles(store);
    const std::optional<QString> active = store.read(kActiveKey);
    if (active) {
        // The stored id counts only if a loaded profile has it; when that profile was unreadable
        // or is gone, nobody is active.
        for (const Profile& p : std::as_const(state.profiles))
            if (p.id == *active)
                state.activeId = active;
    }
    return state;
}

QString ProfilesNotifier::newId()
{
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // The random number makes a clash unlikely when two ids are made in the same microsecond; it
    // is not padded, so ids can differ in length.
    return QString::number(qint64(micros)) + QString::number(QRandomGenerator::global()->bounded(1000));
}

Future<void> ProfilesNotifier::save(ProfilesState next, std::optional<PlayHistory> history, Announce announce)
{
    if (announce == Announce::later)
        setStateLater(std::move(next));
    else
        setState(std::move(next));
    // The record in next has been moved away, so the JSON is built from state().
    json::Ordered array = json::Ordered::array({});
    for (const Profile& p : state().profiles)
        array.append(p.toJson());
    QList<StoreChange> changes{{kProfilesKey, QString::fromUtf8(array.toJson())}, {kActiveKey, state().activeId}};
    // Even without a new history, one that could not be read at start is written here, which puts
    // readable text back under its key. replace() clears the flag, so later saves leave the
    // history out unless it changed.
    if (history || m_history.needsSave())
        changes.append(m_history.replace(history ? std::move(*history) : m_history.state()));
    Future<void> saved = m_store.writeAll(changes);
    saved.onError([](std::exception_ptr e) { qWarning().noquote() << "Saving profiles failed: " + errorText(e); });
    return saved;
}

Future<Profile> ProfilesNotifier::add(const QString& name, const QString& avatar, int grade,
                                      std::optional<Gender> gender)
{
    Profile profile;
    profile.id = newId();
    profile.name = name.trimmed();
    profile.avatar = avatar;
    profile.grade = grade;
    profile.gender = gender;
    ProfilesState next = state();
    next.profiles.append(profile);
    next.activeId = profile.id;
    // The caller gets the new profile after the save, though it is already in the state and
    // active.
    return save(std::move(next)).then([profile] { return profile; });
}

Future<void> ProfilesNotifier::select(const std::optional<QString>& id)
{
    ProfilesState next = state();
    next.activeId = id;
    return save(std::move(next));
}

Future<void> ProfilesNotifier::replace(const Profile& profile)
{
    return save(withProfile(profile.id, [&profile](const Profile&) { return profile; }));
}

Future<void> ProfilesNotifier::remove(const QString& id)
{
    ProfilesState next = state();
    next.profiles.removeIf([&](const Profile& p) { return p.id == id; });
    if (next.activeId == id)
        next.activeId.reset();
    std::optional<PlayHistory> history;
    // Without kept play there is nothing to remove, and the history is not replaced on the child's
    // account.
    if (m_history.state().children().contains(id))
        history = m_history.state().without(id);
    return save(std::move(next), std::move(history));
}

Future<void> ProfilesNotifier::recordResult(const QString& lessonId, int correct, int stars, int total,
                                            const LessonPlay& play)
{
    const std::optional<Profile> active = state().active();
    if (!active)
        return Future<void>::ready();
    // Result and play time build on the same copy of the profile, so one replacement carries both.
    const Profile result = active->withResult(lessonId, correct, stars, total).withLimit(active->limit.withPlay(play));
    std::optional<PlayHistory> history;
    if (!play.isEmpty())
        history = m_history.state().plus(result.id, play, m_history.today());
    return save(withProfile(result.id, [&result](const Profile&) { return result; }), std::move(history));
}

ProfilesState ProfilesNotifier::withProfile(const QString& childId,
                                          const std::function<Profile(const Profile&)>& change) const
{
    ProfilesState next = state();
    for (Profile& p : next.profiles)
        if (p.id == childId)
            p = change(p);
    return next;
}

ProfilesState ProfilesNotifier::withLimit(const QString& childId,
                                        const std::function<PlayLimit(const PlayLimit&)>& change) const
{
    // The captured references stay valid because withProfile() calls the lambda before it returns.
    return withProfile(childId, [&change](const Profile& p) { return p.withLimit(change(p.limit)); });
}

Future<void> ProfilesNotifier::addPlay(const QString& childId, const LessonPlay& play)
{
    if (play.isEmpty())
        return Future<void>::ready();
    ProfilesState next = withLimit(childId, [&play](const PlayLimit& limit) { return limit.withPlay(play); });
    return save(std::move(next), m_history.state().plus(childId, play, m_history.today()), Announce::later);
}

Future<void> ProfilesNotifier::setLimitMinutes(const QString& childId, int minutes)
{
    return save(withLimit(childId, [minutes](const PlayLimit& limit) { return limit.withMinutes(minutes); }));
}

Future<void> ProfilesNotifier::extendLimit(const QString& childId)
{
    // The day comes from the history's clock, as it does when play is recorded.
    const QDate today = m_history.today();
    return save(withLimit(childId, [today](const PlayLimit& limit) { return limit.extended(today); }));
}

} // namespace tiko
