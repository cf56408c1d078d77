/*
 * Summarises the nine content files, three grades by three subjects, as one JSON object. Each file
 * is loaded, parsed and counted on its own, and its generators are merged into a set shared by the
 * whole run. A file that fails becomes an entry with an error text, and the loop goes on to the
 * next.
 */
#include "arguments.h"
#include "commands.h"
#include "content/content_repository.h"
#include "platform/asset_bundle.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace tiko::tool {

namespace {

// Lessons and activities are totals, while kinds and generators are distinct names: two lessons of
// 3 and 4 activities give 7, but a kind they share is listed once.
QJsonObject statsOf(const SubjectContent& content)
{
    int lessons = 0;
    int activities = 0;
    QSet<QString> kinds;
    QSet<QString> generators;
    for (const CurriculumUnit& unit : content.units) {
        lessons += int(unit.lessons.size());
        for (const Lesson& lesson : unit.lessons) {
            activities += int(lesson.activities.size());
            for (const ActivitySpec& a : lesson.activities) {
                kinds.insert(name(a.type));
                if (a.generator)
                    generators.insert(*a.generator);
            }
        }
    }
    // QSet has no fixed order, so sorting keeps the output the same from run to run.
    const auto sorted = [](const QSet<QString>& set) {
        QStringList list(set.begin(), set.end());
        list.sort();
        return QJsonArray::fromStringList(list);
    };
    return {{"units", int(content.units.size())}, {"lessons", lessons}, {"activities", activities},
            {"activityKinds", sorted(kinds)}, {"generators", sorted(generators)}};
}

} // namespace

// stats [ASSETS]: per content file its units, lessons, activities, the
// activity kinds and the generators it uses.
int runStats(const QStringList& args)
{
    const Arguments a = parseArguments(args, {}, 0, 1);
    const AssetBundle bundle(a.positional.isEmpty() ? AssetBundle::defaultRoot() : a.positional.first());
    QJsonArray files;
    QSet<QString> allGenerators;
    int failed = 0;
    for (int grade = 1; grade <= 3; ++grade) {
        for (Subject subject : allSubjects()) {
            const QString path = ContentRepository::assetPath(grade, subject);
            QJsonObject entry{{"file", path}};
            const Future<QString> text = bundle.loadString(path);
            try {
                if (text.hasError())
                    std::rethrow_exception(text.error());
                // Counting finishes before anything is copied into entry, so a file that fails to
                // parse shows only its path and error.
                const QJsonObject s = statsOf(parseSubjectContent(text.value()));
                for (auto it = s.begin(); it != s.end(); ++it)
                    entry.insert(it.key(), it.value());
                // A generator used by two files counts once in generatorsUsed.
                for (const QJsonValue& g : s.value("generators").toArray())
                    allGenerators.insert(g.toString());
            } catch (...) {
                entry.insert("error", errorText(std::current_exception()));
                ++failed;
            }
            files.append(entry);
        }
    }
    QStringList generators(allGenerators.begin(), allGenerators.end());
    generators.sort();
    printJson(QJsonObject{{"files", files}, {"generatorsUsed", int(generators.size())},
                          {"generators", QJsonArray::fromStringList(generators)}});
    // The full report is printed even when files failed; only the exit code tells a script.
    return failed ? 1 : 0;
}

} // namespace tiko::tool
