// A child's first session, end to end, on the real screens and the real store:
// onboarding, home, the map, one whole lesson and back to the map with the
// first star and the second lesson open; then a restart finds it all again.
#include "core/storage/box_store.h"
#include "core/theme.h"
#include "features/games/balloon/balloon_game.h"
#include "features/games/balloon/balloon_pop.h"
#include "features/games/choice/choice_activity.h"
#include "features/games/common/option_button.h"
#include "features/games/common/play_chip.h"
#include "features/games/match_sort/match_activity.h"
#include "features/lesson/lesson_player.h"
#include "features/lesson/lesson_screen.h"
#include "features/world_map/lesson_node.h"
#include "program_root.h"
#include "widgets/primary_button.h"
#include "widgets/text_field.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace tiko;

namespace {

struct Program : test::ProgramRoot {
    QWidget window;

    explicit Program(const QString& folder)
    {
        bindings->overrideWithValue<KeyValueStore>(storeProvider(), std::shared_ptr<KeyValueStore>(BoxStore::openIn(folder)));
        window.resize(1280, 720);
        start({1280, 720}, &window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        settle();
    }
    ~Program() { root.reset(); }

    void settle(int ms = 10)
    {
        clock->advance(ms);
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString location() { return router().location(); }

    template <class T>
    T* find(const QString& name = {})
    {
        return screen() ? screen()->findChild<T*>(name) : nullptr;
    }

    void tap(QWidget* w)
    {
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QRect(QPoint(), w->size()).center());
        settle();
    }
};

} // namespace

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

            QLineEdit* name = app.find<TextField>("nameField")->lineEdit();
            name->setFocus();
            QTest::keyClicks(name, QStringLiteral("salma"));
            app.tap(app.find<QWidget>("grade:1"));
            app.tap(app.find<PrimaryButton>("startButton"));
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
            for (int guard = 0; guard < 80 && player->stage() == LessonPlayer::Stage::playing; ++guard) {
                QWidget* view = lesson->findChild<QWidget*>(QStringLiteral("question:") + player->questionKey());
                QVERIFY2(view, qPrintable(player->questionKey()));
                if (auto* choice = qobject_cast<ChoiceActivity*>(view)) {
                    choice->optionButton(player->currentQuestion().as<ChoiceQuestion>()->answerIndex)->click();
                } else if (auto* balloons = qobject_cast<BalloonPopActivity*>(view)) {
                    balloons->game().pop(player->currentQuestion().as<ChoiceQuestion>()->answerIndex);
                } else if (auto* match = qobject_cast<MatchActivity*>(view)) {
                    const int pairs = int(player->currentQuestion().as<MatchQuestion>()->pairs.size());
                    for (int i = 0; i < pairs; ++i) {
                        app.tap(match->leftChip(i));
                        app.tap(match->rightChip(i));
                    }
                } else {
                    QFAIL(qPrintable(QStringLiteral("no driver for ") + view->metaObject()->className()));
                }
                app.settle(1100);
            }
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
