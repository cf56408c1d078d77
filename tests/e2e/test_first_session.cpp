// A child's first session, end to end, on the real screens and the real store:
// onboarding, home, the map, one whole lesson and back to the map with the
// first star and the second lesson open; then a restart finds it all again.
#include "features/world_map/lesson_node.h"
#include "session_program.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tiko;

using test::Program;

class TestFirstSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts"));
    }

    void firstSessionAndRestart()
    {
        QTemporaryDir folder;
        QString secondLesson;
        SubjectPlay played;
        {
            Program app(folder.path());
            QCOMPARE(app.location(), QStringLiteral("/onboarding"));

            app.onboard(QStringLiteral("salma"));
            QCOMPARE(app.location(), QStringLiteral("/home"));
            QCOMPARE(app.root->container().read(activeProfileProvider()).value()->name, QStringLiteral("Salma"));

            app.tap(app.find<QWidget>("card:math"));
            QCOMPARE(app.location(), QStringLiteral("/subject/math"));
            const QList<LessonNode*> stops = app.screen()->findChildren<LessonNode*>();
            QVERIFY(stops.size() >= 2);
            const QString first = stops.at(0)->objectName().mid(5);
            secondLesson = stops.at(1)->objectName().mid(5);
            app.tap(stops.at(1)); // locked: nothing happens
            QCOMPARE(app.location(), QStringLiteral("/subject/math"));
            app.tap(stops.at(0));
            QCOMPARE(app.location(), QStringLiteral("/lesson/math/") + first);

            // Play the whole lesson, always right on the first try.
            auto* lesson = qobject_cast<LessonScreen*>(app.screen());
            QVERIFY(lesson && lesson->player());
            const qint64 lessonShown = app.clock->nowMs();
            LessonPlayer* player = lesson->player();
            app.find<QAbstractButton>("letsGoButton")->click();
            app.settle();
            test::playLessonRight(app, lesson);
            QCOMPARE(player->stage(), LessonPlayer::Stage::results);
            QCOMPARE(player->stars(), 3);
            // Saved with the result: the lesson, its answers, its stars and
            // the time it was on screen.
            const QString id = app.root->container().read(activeProfileProvider()).value()->id;
            const ChildHistory history = app.root->container().read(playHistoryProvider()).of(id);
            const PlayDay today = history.day(app.wallClock->now().date());
            QCOMPARE(today.subjects.keys(), QList<Subject>{Subject::math});
            played = today.of(Subject::math);
            QCOMPARE(played.lessons, 1);
            QCOMPARE(played.answered, player->totalQuestions());
            QCOMPARE(played.firstTry, player->totalQuestions());
            QCOMPARE(played.stars, 3);
            QCOMPARE(qint64(played.seconds), (app.clock->nowMs() - lessonShown) / 1000);
            QVERIFY(played.seconds > 0);

            app.find<QAbstractButton>("mapButton")->click();
            app.settle();
            QCOMPARE(app.root->container().read(routerProvider()).stack(), QStringList{"/subject/math"});
            QVERIFY(app.screen()->findChild<LessonNode*>("stop:" + secondLesson));
            app.tap(app.screen()->findChild<LessonNode*>("stop:" + secondLesson)); // open now
            QCOMPARE(app.location(), QStringLiteral("/lesson/math/") + secondLesson);
            app.settle(4000);
        }
        // A restart finds the child, active, with the star.
        Program again(folder.path());
        QCOMPARE(again.location(), QStringLiteral("/home"));
        const std::optional<Profile> child = again.root->container().read(activeProfileProvider()).value();
        QVERIFY(child);
        QCOMPARE(child->name, QStringLiteral("Salma"));
        QCOMPARE(child->totalStars(), 3);
        // And the day's play, with the seconds of the lesson that was open
        // when the program closed.
        const SubjectPlay kept = again.root->container()
                                     .read(playHistoryProvider())
                                     .of(child->id)
                                     .day(again.wallClock->now().date())
                                     .of(Subject::math);
        QCOMPARE(kept.lessons, 1);
        QCOMPARE(kept.stars, 3);
        QVERIFY2(kept.seconds >= played.seconds + 4, qPrintable(QString::number(kept.seconds)));
    }
};

QTEST_MAIN(TestFirstSession)
#include "test_first_session.moc"
