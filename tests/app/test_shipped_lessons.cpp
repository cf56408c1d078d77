// Every shipped lesson, played through in the real lesson screen in both
// languages at the window's minimum size: each question's screen is built
// without a content error, nothing on it is cut or reaches outside its
// parent, every control a key can reach has a name for a screen reader, and
// the lesson ends on its results. A new lesson whose long option
// or prompt does not fit a small window fails here, naming the lesson.
#include "screen_program.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace tiko;
using namespace tiko::test;

namespace {

QStringList lessonIds(const QString& fileText)
{
    QStringList ids;
    const QJsonObject file = QJsonDocument::fromJson(fileText.toUtf8()).object();
    for (const QJsonValue& unit : file.value("units").toArray())
        for (const QJsonValue& lesson : unit.toObject().value("lessons").toArray())
            ids.append(lesson.toObject().value("id").toString());
    return ids;
}

} // namespace

class TestShippedLessons : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts")) >= 1);
    }

    void everyQuestionScreenIsWhole_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<AppLang>("lang");
        for (int grade = 1; grade <= 3; ++grade)
            for (const char* subject : {"math", "science", "english"})
                for (AppLang lang : {AppLang::ar, AppLang::en})
                    QTest::addRow("grade %d %s, %s", grade, subject, lang == AppLang::ar ? "ar" : "en")
                        << grade << QString::fromLatin1(subject) << lang;
    }

    void everyQuestionScreenIsWhole()
    {
        QFETCH(int, grade);
        QFETCH(QString, subject);
        QFETCH(AppLang, lang);
        const QString path = QStringLiteral("/content/grade%1/%2.json").arg(grade).arg(subject);
        const QStringList ids = lessonIds(readText(AssetBundle().root() + path));
        QVERIFY2(!ids.isEmpty(), qPrintable(path));

        // For a person to look at: TIKO_LESSON_SHOTS=folder keeps a picture of every question.
        const QString shots = qEnvironmentVariable("TIKO_LESSON_SHOTS");
        Program program(lang, VaredWithTikoApp::kMinimumSize, {});
        program.child(0, grade);
        QStringList problems;
        for (const QString& id : ids) {
            LessonPlayer* player = program.lesson(subject, id);
            auto* screen = qobject_cast<LessonScreen*>(program.screen());
            QVERIFY2(player && screen && screen->errorText().isEmpty(),
                     qPrintable(id + ": " + (screen ? screen->errorText() : QStringLiteral("no lesson screen"))));
            player->begin();
            program.settle();
            int question = 0;
            for (; question < 100 && player->stage() == LessonPlayer::Stage::playing; ++question) {
                program.settle();
                if (!shots.isEmpty())
                    program.window.grab().save(QDir(shots).filePath(
                        QStringLiteral("%1-%2-%3.png").arg(id, lang == AppLang::ar ? "ar" : "en").arg(question, 2, 10, QLatin1Char('0'))));
                for (const QString& problem :
                     cutIn(&program.window) + sidewaysScrollIn(program.screen()) + unnamedControlsIn(program.screen()))
                    problems << QStringLiteral("%1, question %2: %3").arg(id).arg(question + 1).arg(problem);
                player->onQuestionDone(true);
            }
            program.settle();
            QVERIFY2(question > 0, qPrintable(id + " asked nothing"));
            QVERIFY2(player->stage() == LessonPlayer::Stage::results, qPrintable(id + " did not end on its results"));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n    "))));
    }
};

QTEST_MAIN(TestShippedLessons)
#include "test_shipped_lessons.moc"
