#include "arguments.h"
#include "commands.h"
#include "core/play_history_notifier.h"
#include "core/profiles_notifier.h"
#include "core/storage/box_store.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace tiko::tool {

namespace {

// A store file, or the folder of the program's own ("app.db" in it).
QString storeFile(const QString& path)
{
    return QFileInfo(path).isDir() ? QDir(path).filePath(QStringLiteral("app.db")) : path;
}

QJsonObject childEntry(const QString& id, const std::optional<QString>& name, const ChildHistory& history)
{
    QJsonObject entry{{"id", id}};
    if (name)
        entry.insert("name", *name);
    entry.insert("days", QJsonDocument::fromJson(history.toJson().toJson()).array());
    return entry;
}

} // namespace

// history STORE [CHILD]: the play history in a store, of one child (by id
// or name) or of every child. The store is opened read-only: nothing in it
// changes, an unreadable value included (it is an error here).
int runHistory(const QStringList& args)
{
    const Arguments a = parseArguments(args, {}, 1, 2);
    const auto store = BoxStore::openReadOnly(storeFile(a.positional.first()));
    const std::optional<QString> text = store->read(PlayHistoryNotifier::key());
    const PlayHistory history = text ? PlayHistory::fromJson(text->toUtf8()) : PlayHistory();
    QStringList problems;
    const QList<Profile> profiles = ProfilesNotifier::parse(store->read(QStringLiteral("profiles")).value_or("[]"),
                                                            problems);
    for (const QString& problem : std::as_const(problems))
        printErrorLine(QStringLiteral("tiko-content history: unreadable profile left out: ") + problem);

    if (a.positional.size() == 2) {
        const QString wanted = a.positional.at(1);
        for (const Profile& p : profiles)
            if (p.id == wanted || p.name == wanted) {
                printJson(childEntry(p.id, p.name, history.of(p.id)));
                return 0;
            }
        if (history.children().contains(wanted)) {
            printJson(childEntry(wanted, std::nullopt, history.of(wanted)));
            return 0;
        }
        throw ArgumentError(QStringLiteral("No child \"%1\" in %2").arg(wanted, store->filePath()));
    }

    // Every child with a profile, in their order, then any history whose
    // profile is gone.
    QJsonArray children;
    QSet<QString> listed;
    for (const Profile& p : profiles) {
        children.append(childEntry(p.id, p.name, history.of(p.id)));
        listed.insert(p.id);
    }
    for (auto it = history.children().cbegin(); it != history.children().cend(); ++it)
        if (!listed.contains(it.key()))
            children.append(childEntry(it.key(), std::nullopt, it.value()));
    printJson(children);
    return 0;
}

} // namespace tiko::tool
