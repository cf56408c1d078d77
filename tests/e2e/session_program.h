#pragma once

// The program on the real screens and a real store in `folder`, in a window
// of 1280 × 720, with time on a virtual clock: what the end-to-end tests
// drive as a child would.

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
#include "program_root.h"
#include "widgets/primary_button.h"
#include "widgets/text_field.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest>

namespace tiko::test {

struct Program : ProgramRoot {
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

    // Onboarding as a child goes through it: a name, the first grade, start.
    void onboard(const QString& childName)
    {
        QLineEdit* name = find<TextField>("nameField")->lineEdit();
        name->setFocus();
        QTest::keyClicks(name, childName);
        tap(find<QWidget>("grade:1"));
        tap(find<PrimaryButton>("startButton"));
    }
};


// Plays the lesson on `lesson` to its results, every answer right at the
// first try, as taps on the activities.
inline void playLessonRight(Program& app, LessonScreen* lesson)
{
    QVERIFY(lesson && lesson->player());
    LessonPlayer* player = lesson->player();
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
}

} // namespace tiko::test
