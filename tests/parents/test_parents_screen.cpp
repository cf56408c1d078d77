/*
 * Drives the grown-ups' area through its real widgets and checks the multiplication gate, the
 * child cards, the settings card and the way out. Each test builds its own Rig, which fills a fake
 * store, serves small lesson files and puts the real screen in a router; most then call unlocked()
 * to answer the gate and get the dashboard. Taps and keys go in at the widgets, and results are
 * read back from the texts, the provider state and the JSON in the store. Stored values must be in
 * place before the area is opened, and cards must be fetched again after a change that rebuilds
 * them.
 */
#include "core/providers/providers.h"
#include "core/router/paths.h"
#include "core/router/redirect.h"
#include "core/theme.h"
#include "core/voice_providers.h"
#include "fake_narrator.h"
#include "features/parents/parents_dashboard.h"
#include "features/parents/parents_gate.h"
#include "features/parents/parents_screen.h"
#include "features/parents/profile_progress_card.h"
#include "features/parents/settings_card.h"
#include "features/parents/subject_bar.h"
#include "memory_store.h"
#include "screen_rig.h"
#include "core/animation_providers.h"
#include "platform/animation/frame_clock.h"
#include "widgets/accessibility.h"
#include "widgets/big_card.h"
#include "widgets/focus_ring.h"
#include "widgets/choice_chip.h"
#include "widgets/confirm_dialog.h"
#include "widgets/flat_icon_button.h"
#include "widgets/gender_choice.h"
#include "widgets/primary_button.h"
#include "widgets/round_icon_button.h"
#include "widgets/segmented_selector.h"
#include "widgets/text_field.h"
#include "widgets/toggle_switch.h"
#include "widgets/value_slider.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStackedWidget>
#include <QtTest>

using namespace tiko;

namespace {

// Grade 1 mathematics has three lessons; grade 2 has one; science of grade 1
// is missing.
const QString kGrade1Math = QStringLiteral(R"({"grade":1,"subject":"math","units":[
  {"id":"u1","lessons":[
    {"id":"m1","activities":[{"type":"multipleChoice","count":1,"pool":[{"options":[1,2],"answer":0}]}]},
    {"id":"m2","activities":[{"type":"multipleChoice","count":1,"pool":[{"options":[1,2],"answer":0}]}]},
    {"id":"m3","activities":[{"type":"multipleChoice","count":1,"pool":[{"options":[1,2],"answer":0}]}]}]}]})");
// Lesson n1 belongs to grade 2 alone, so a child holding a record for it shows whether a count is
// limited to the child's current grade.
const QString kGrade2Math = QStringLiteral(R"({"grade":2,"subject":"math","units":[
  {"id":"u1","lessons":[
    {"id":"n1","activities":[{"type":"multipleChoice","count":1,"pool":[{"options":[1,2],"answer":0}]}]}]}]})");
// A file that exists but has no units. Its subject line must read the same as that of a subject
// with no file at all: 0 of 0 lessons.
const QString kGrade1English = QStringLiteral(R"({"grade":1,"subject":"english","units":[]})");

// One lesson's stored result in the JSON form the profiles use. The accuracy shown on a card comes
// from `correct` and `total`, summed over lessons, while `stars` is added up separately.
QJsonObject record(int stars, int correct, int total)
{
    return {{"stars", stars}, {"correct", correct}, {"total", total}, {"plays", 1}};
}

// A profile as it lies in the store, with no "gender" key. boyOrGirlOnTheCard() depends on that
// absence, so adding a default here would break it.
QJsonObject storedProfile(const QString& id, const QString& name, int grade, const QJsonObject& progress = {})
{
    return {{"id", id}, {"name", name}, {"avatar", "🐼"}, {"grade", grade}, {"outfit", 0}, {"progress", progress}};
}

// The grown-ups' area on fakes, inside a router whose other screens are
// blank pages, so that navigation and the redirect are the real ones.
struct Rig : test::ScreenRig {
    QHash<QString, QString> files;
    std::unique_ptr<QStackedWidget> view;

    // With no profiles or no active id the matching key is left out of the store entirely, instead
    // of being written empty. The store is filled before the router is first used, because the
    // start location is chosen from it: an active child leads to /home.
    explicit Rig(const QJsonArray& profiles = {}, const QString& activeId = QString())
    {
        files.insert(QStringLiteral("assets/content/grade1/math.json"), kGrade1Math);
        files.insert(QStringLiteral("assets/content/grade2/math.json"), kGrade2Math);
        files.insert(QStringLiteral("assets/content/grade1/english.json"), kGrade1English);
        if (!profiles.isEmpty())
            store->values.insert(QStringLiteral("profiles"), QString::fromUtf8(QJsonDocument(profiles).toJson()));
        if (!activeId.isEmpty())
            store->values.insert(QStringLiteral("activeProfile"), activeId);
        test::serveContent(container, files);
        test::routeToStandIns(container, {"/", "/profiles", "/onboarding", "/home", "/voice-studio", "/progress/:childId"},
                              [](ProviderContainer& c) {
                                  // The container is captured by reference and handed to each new
                                  // ParentsScreen, so it has to outlive the router and its
                                  // screens. A fresh screen is made each time the route is built,
                                  // which is why pushing the area again shows a locked gate.
                                  return QList<Route>{{QStringLiteral("/parents"),
                                                       [&c](const RouteMatch&) { return new ParentsScreen(c); }}};
                              });
        // The Rig takes ownership of the router's stacked widget. It must be shown, as later
        // checks ask whether the dashboard and dialogs are visible, and a child of a hidden window
        // never is.
        view.reset(router().view());
        view->resize(1280, 720);
        view->show();
    }

    // The screens hold a reference to the container in the base part, so the widgets are destroyed
    // first.
    ~Rig() { view.reset(); }

    // Lets pending navigation finish, then returns the area if it is the current screen. The cast
    // gives null while another page, such as the voice studio, is on top.
    ParentsScreen* parents()
    {
        settle();
        return qobject_cast<ParentsScreen*>(router().currentScreen());
    }

    // Pushes the area and answers its gate.
    ParentsDashboard* unlocked()
    {
        // The caller must be on a page from which /parents can be pushed. The gate leaves the
        // screen once the answer is accepted, so neither `gate` nor its field may be used after
        // the check.
        router().push(QStringLiteral("/parents"));
        ParentsScreen* screen = parents();
        ParentsGate* gate = screen->gate();
        gate->answerField()->setText(QString::number(gate->a() * gate->b()));
        gate->check();
        settle();
        return screen->dashboard();
    }

    // Reads what was really saved, not the provider's state. With nothing saved yet it returns an
    // empty object, so callers pass toBool() a default opposite to the value they expect: a
    // missing key then fails the comparison instead of passing by luck.
    QJsonObject storedSettings() const
    {
        return QJsonDocument::fromJson(store->values.value(QStringLiteral("settings")).toUtf8()).object();
    }
};

// Types `text` key by key, as a keyboard would.
void type(QWidget* widget, const QString& text)
{
    // One press and release for each character lets the field accept or refuse them singly, which
    // a single setText() would not show. The key code is unknown on purpose: the text of the event
    // carries the character, so Arabic-Indic digits work like any other.
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Clicks the centre unless a point is given. QPoint(0, 0) counts as null, so the top left corner
// itself cannot be asked for.
void tap(QWidget* widget, QPoint at = {})
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

// Skips dialogs that are still children of the screen but already hidden, so a closed dialog does
// not count as open. Returns null when none is showing.
ConfirmDialog* openDialog(QWidget* screen)
{
    for (ConfirmDialog* d : screen->findChildren<ConfirmDialog*>())
        if (d->isVisible())
            return d;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots one after another. A slot ending in _data supplies the rows for
// the slot of the same name, which then runs once for each row with a new Rig.
class TestParentsScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sends the standard paths to a test location, so that a run cannot touch the user's own
        // settings or data.
        QStandardPaths::setTestModeEnabled(true);
        loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts"));
    }

    void gateQuestionsCoverExactlyTheirRange()
    {
        Rig rig;
        rig.router().push(QStringLiteral("/parents"));
        ParentsScreen* screen = rig.parents();
        QVERIFY(screen);
        QCOMPARE(screen->title(), QStringLiteral("للكبار فقط"));
        ParentsGate* gate = screen->gate();
        QCOMPARE(gate->checkButton()->leadingIcon(), std::optional<Icon>(Icon::unlock)); // an open padlock
        QSet<int> firsts, seconds;
        // A wrong answer draws a new question, so the loop samples 400 of them. "1" can never be
        // right: the smallest product is 12 × 3 = 36 and the largest 19 × 9 = 171. If the numbers
        // are drawn evenly, the chance that one of the eight first factors never turns up is far
        // below one in a billion, so the exact set comparisons after the loop are dependable.
        for (int i = 0; i < 400; ++i) {
            firsts.insert(gate->a());
            seconds.insert(gate->b());
            const int product = gate->a() * gate->b();
            QVERIFY(product >= 36 && product <= 171);
            // Western digits even though the Arabic digit setting is on.
            QCOMPARE(gate->questionText(), QStringLiteral("كم ناتج %1 × %2؟").arg(gate->a()).arg(gate->b()));
            gate->answerField()->setText(QStringLiteral("1"));
            gate->check();
        }
        QCOMPARE(firsts, (QSet<int>{12, 13, 14, 15, 16, 17, 18, 19}));
        QCOMPARE(seconds, (QSet<int>{3, 4, 5, 6, 7, 8, 9}));
        QVERIFY(!screen->isUnlocked());
    }

    void rightAnswerUnlocks_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<bool>("arabicDigits");
        QTest::newRow("enter") << "" << "" << false << false;
        QTest::newRow("arabic-indic digits, enter") << "" << "" << false << true;
        QTest::newRow("spaces around, enter") << "  " << " " << false << false;
        QTest::newRow("spaces around, button") << " " << "  " << true << false;
    }

    void rightAnswerUnlocks()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, byButton);
        QFETCH(bool, arabicDigits);
        Rig rig;
        rig.router().push(QStringLiteral("/parents"));
        ParentsScreen* screen = rig.parents();
        ParentsGate* gate = screen->gate();
        QLineEdit* edit = gate->answerField()->lineEdit();
        // Written in the digits of the row: a product of 36 is typed as 36 or as ٣٦, and the gate
        // has to accept both.
        const QString answer = NumFmt{AppLang::ar, arabicDigits}.n(gate->a() * gate->b());
        type(edit, before + answer + after);
        // Shows that the field took every digit before the answer is sent, so a failure here
        // points to typing and a later one to the check. Trimming allows for the spaces, which the
        // field may keep.
        QCOMPARE(edit->text().trimmed(), answer);
        if (byButton)
            tap(gate->checkButton());
        else
            QTest::keyClick(edit, Qt::Key_Return);
        rig.settle();
        QVERIFY(screen->isUnlocked());
        QVERIFY(screen->dashboard()->isVisible());
        QVERIFY(!screen->gate());
        QCOMPARE(screen->title(), QStringLiteral("ركن الأهل"));
    }

    void lettersCannotBeTyped()
    {
        Rig rig;
        rig.router().push(QStringLiteral("/parents"));
        QLineEdit* edit = rig.parents()->gate()->answerField()->lineEdit();
        // The letters, the minus and the plus are dropped one by one, while 1, 2, ٣ and 3 stay in
        // the order typed. Mixing both kinds of digits in one answer is allowed.
        type(edit, QStringLiteral("1a2-b٣x+3"));
        QCOMPARE(edit->text(), QStringLiteral("12٣3")); // Arabic-Indic digits are digits
    }

    void wrongAnswerClearsTheFieldAndKeepsTheMessage()
    {
        Rig rig;
        rig.router().push(QStringLiteral("/parents"));
        ParentsScreen* screen = rig.parents();
        ParentsGate* gate = screen->gate();
        auto* message = gate->findChild<QLabel*>(QStringLiteral("gateMessage"));
        // isHidden() looks at the label's own flag, so the result does not depend on whether the
        // window around it is showing.
        QVERIFY(message->isHidden());
        QLineEdit* edit = gate->answerField()->lineEdit();
        // One more than the product is wrong for any question. The factors are read again before
        // each later answer, because every wrong one replaces them.
        type(edit, QString::number(gate->a() * gate->b() + 1));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(gate->isWrong());
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!message->isHidden());
        QCOMPARE(message->text(), QStringLiteral("إجابة غير صحيحة"));
        // An empty answer is wrong too, and the message stays up.
        tap(gate->checkButton());
        QVERIFY(!message->isHidden());
        QVERIFY(!screen->isUnlocked());
        // The new question is answerable as usual.
        type(edit, QString::number(gate->a() * gate->b()));
        QTest::keyClick(edit, Qt::Key_Return);
        // No settle() is needed before this check: the screen counts as unlocked as soon as the
        // right answer has been handled.
        QVERIFY(screen->isUnlocked());
    }

    // Keys alone, at whatever has focus: a wrong answer, the button by Tab,
    // then the right answer and a switch of the dashboard.
    void theGateAndTheSettingsByKeysAlone()
    {
        Rig rig;
        // Without an active window no widget has the keyboard focus, and the keys below would have
        // no target.
        QApplication::setActiveWindow(rig.view.get());
        rig.router().push(QStringLiteral("/parents"));
        ParentsScreen* screen = rig.parents();
        ParentsGate* gate = screen->gate();
        QLineEdit* edit = gate->answerField()->lineEdit();
        // The focus may reach the field only after some events have run, so this waits for it
        // instead of comparing once.
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        // A screen reader finds the question on the field itself.
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name), gate->questionText());
        // Looks up the focused widget at each call, so a key goes wherever the previous one moved
        // the focus. Some widget must hold it.
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), k, mods);
        };
        type(QApplication::focusWidget(), QString::number(gate->a() * gate->b() + 1));
        key(Qt::Key_Return);
        QVERIFY(gate->isWrong());
        // The question text is read after the wrong answer, so it is the new one. The announcement
        // joins the message and that question, so a listener hears both what went wrong and what
        // to answer next.
        QCOMPARE(lastAnnouncement(gate), QStringLiteral("إجابة غير صحيحة ") + gate->questionText());
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name), gate->questionText());

        // Typing goes to the focused widget, so this also requires the focus to have stayed in the
        // field after the wrong answer.
        type(QApplication::focusWidget(), QString::number(gate->a() * gate->b()));
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), gate->checkButton());
        QVERIFY(showsFocus(gate->checkButton()));
        key(Qt::Key_Return);
        rig.settle();
        QVERIFY(screen->isUnlocked());

        // Tab reaches the calm switch; Space turns it on.
        ToggleSwitch* calm = screen->dashboard()->settingsCard()->calmSwitch();
        // The limit of 40 steps ends the loop if Tab never reaches the switch; the comparison
        // below then fails instead of the test hanging.
        for (int i = 0; i < 40 && QApplication::focusWidget() != calm; ++i)
            key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), calm);
        key(Qt::Key_Space);
        QCOMPARE(rig.settings().state().calmMode, std::optional<bool>(true));
        // One step back must land on the full screen switch, which fixes the order of the two
        // neighbours for keyboard users.
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), screen->dashboard()->settingsCard()->fullScreenSwitch());
    }

    void subjectLines_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("arabicDigits");
        QTest::addColumn<QString>("withRecords");
        QTest::addColumn<QString>("withoutRecords");
        QTest::addColumn<QString>("missingFile");
        QTest::addColumn<QString>("stars");
        // The parts are parted by the Arabic comma or a dash, never by a
        // raised dot, which beside Arabic-Indic digits reads as a zero.
        QTest::newRow("arabic digits") << "ar" << true << "٢ من ٣ دروس، ٦٥٪" << "٠ من ٣ دروس" << "٠ من ٠ دروس"
                                       << "\u200F، ⭐ ٦";
        QTest::newRow("western digits") << "ar" << false << "2 من 3 دروس، 65%" << "0 من 3 دروس" << "0 من 0 دروس"
                                        << "\u200F، ⭐ 6";
        // Arabic digits are switched on here as well, yet Western ones are expected: in English
        // the digit setting has no effect.
        QTest::newRow("english") << "en" << true << "2 of 3 lessons – 65%" << "0 of 3 lessons" << "0 of 0 lessons"
                                 << " – ⭐ 6";
    }

    void subjectLines()
    {
        QFETCH(QString, lang);
        QFETCH(bool, arabicDigits);
        QFETCH(QString, withRecords);
        QFETCH(QString, withoutRecords);
        QFETCH(QString, missingFile);
        QFETCH(QString, stars);
        // Salma: 8 of 10 and 5 of 10 in two of the three lessons, plus a
        // lesson of another grade that does not count here.
        QJsonObject progress{{"m1", record(2, 8, 10)}, {"m3", record(1, 5, 10)}, {"n1", record(3, 10, 10)}};
        Rig rig({storedProfile("s", "Salma", 1, progress), storedProfile("o", "Omar", 1)});
        // Goes into the store after the Rig is built but before the area is opened, so the
        // expected texts rely on the settings not having been read until then. The boolean is
        // inserted without quotes to stay a JSON true or false.
        rig.store->values.insert(QStringLiteral("settings"),
                                 QStringLiteral(R"({"lang":"%1","arabicDigits":%2})")
                                     .arg(lang, arabicDigits ? QStringLiteral("true") : QStringLiteral("false")));
        ParentsDashboard* dashboard = rig.unlocked();
        QCOMPARE(dashboard->profileCards().size(), 2);
        ProfileProgressCard* salma = dashboard->cardFor("s");
        QCOMPARE(salma->subjectLineText(Subject::math), withRecords);
        // The bar shows the share of lessons done, 2 of 3, and not the 65% of right answers.
        QCOMPARE(salma->subjectBar(Subject::math)->value(), 2.0 / 3.0);
        QCOMPARE(dashboard->cardFor("o")->subjectLineText(Subject::math), withoutRecords);
        QCOMPARE(dashboard->cardFor("o")->subjectBar(Subject::math)->value(), 0.0);
        QCOMPARE(salma->subjectLineText(Subject::science), missingFile);
        QCOMPARE(salma->subjectLineText(Subject::english), missingFile);
        // With no lessons the share would be 0 divided by 0; the bar must show an empty 0.0
        // instead.
        QCOMPARE(salma->subjectBar(Subject::english)->value(), 0.0);
        QCOMPARE(salma->findChild<QLabel*>(QStringLiteral("profileStars"))->text(), stars);
        QVERIFY(!dashboard->showsNoProfilesText());
    }

    void noProfilesShowsTheTextAndSettingsStillWork()
    {
        Rig rig;
        ParentsDashboard* dashboard = rig.unlocked();
        QVERIFY(dashboard);
        QVERIFY(dashboard->showsNoProfilesText());
        QVERIFY(dashboard->profileCards().isEmpty());
        tap(dashboard->settingsCard()->soundsSwitch());
        QCOMPARE(rig.settings().state().sounds, false);
        QCOMPARE(rig.storedSettings().value("sounds").toBool(true), false);
    }

    void eachControlAppliesAndSavesAtOnce()
    {
        Rig rig;
        SettingsCard* card = rig.unlocked()->settingsCard();
        // Every switch starts on; each tap is saved before the next one.
        const auto turnsOff = [&rig](ToggleSwitch* toggle, const char* key) {
            QVERIFY(toggle->isChecked());
            tap(toggle);
            QCOMPARE(rig.storedSettings().value(QLatin1String(key)).toBool(true), false);
        };
        turnsOff(card->digitsSwitch(), "arabicDigits");
        turnsOff(card->fullScreenSwitch(), "fullScreen");
        turnsOff(card->soundsSwitch(), "sounds");
        QCOMPARE(rig.sfx->enabled, false);

        ValueSlider* slider = card->rateSlider();
        // Counted before the drag, so that writes made by the three switches are left out. The
        // drag must then add at least two, which saving only on release would not do.
        const int writes = rig.store->log.count(QStringLiteral("write settings"));
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() / 4, slider->height() / 2));
        QTest::mouseMove(slider, QPoint(slider->width() / 3, slider->height() / 2));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 3, slider->height() / 2));
        // Every movement is applied and saved.
        QVERIFY(rig.store->log.count(QStringLiteral("write settings")) >= writes + 2);
        QCOMPARE(rig.narrator->rate, slider->value());
        QCOMPARE(rig.storedSettings().value("speechRate").toDouble(), slider->value());
        // A range is enough here, since the exact value depends on the slider's width; the two
        // comparisons above tie the narrator and the store to the same number.
        QVERIFY(slider->value() > 0.2 && slider->value() < 0.45);
        // The other values stayed as they were.
        QCOMPARE(rig.settings().state().narration, true);
        QCOMPARE(rig.settings().state().lang, AppLang::ar);
    }

    void sliderFollowsNarration()
    {
        Rig rig;
        SettingsCard* card = rig.unlocked()->settingsCard();
        ValueSlider* slider = card->rateSlider();
        QVERIFY(slider->isEnabled());
        QCOMPARE(slider->value(), 0.42);
        tap(card->narrationSwitch());
        QCOMPARE(rig.settings().state().narration, false);
        QCOMPARE(rig.narrator->enabled, false);
        QVERIFY(!slider->isEnabled());
        // The whole log is measured, not just settings writes, so the disabled slider may not
        // cause a store operation of any kind. The press near the left end is far from 0.42 and
        // would change an enabled slider.
        const int writes = rig.store->log.size();
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(4, slider->height() / 2));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(4, slider->height() / 2));
        QCOMPARE(slider->value(), 0.42);
        QCOMPARE(rig.store->log.size(), writes);
        tap(card->narrationSwitch());
        QVERIFY(slider->isEnabled());
        QCOMPARE(rig.narrator->enabled, true);
        QCOMPARE(rig.narrator->rate, 0.42);
    }

    void calmModeFollowsTheSystemUntilChosen()
    {
        Rig rig;
        FrameClock& clock = rig.container.read(frameClockProvider());
        // Cleared first, so that finishesAll() later tells what calm mode did and not how the
        // clock was set up.
        clock.setFinishAll(false);
        SettingsCard* card = rig.unlocked()->settingsCard();
        ToggleSwitch* calm = card->calmSwitch();
        QCOMPARE(calm->accessibleName(), QStringLiteral("الوضع الهادي (مفيش حركة ولا هزّ)"));
        // A host that cannot tell: the program moves.
        QVERIFY(!calm->isChecked());
        QVERIFY(!clock.finishesAll());

        // The system asks for no animations: calm, though nothing was chosen or saved.
        rig.container.read(methodChannelsProvider()).setHandler(kWindowChannel, [](const QString& method, const QVariant&) {
            return method == CalmMotion::kSystemAnimationsMethod ? ChannelReply::ok(false) : ChannelReply::ok();
        });
        rig.container.read(calmMotionProvider()).askSystem();
        QTRY_VERIFY(calm->isChecked());
        QVERIFY(clock.finishesAll());
        // An unset choice differs from a chosen false, which is why the setting is an optional.
        // Saving the system's answer as a choice would stop the switch from following the system
        // later.
        QVERIFY(!rig.storedSettings().contains("calmMode"));

        // The parent's choice wins over the system, and is saved.
        tap(calm);
        QVERIFY(!calm->isChecked());
        QCOMPARE(rig.settings().state().calmMode, std::optional<bool>(false));
        QCOMPARE(rig.storedSettings().value("calmMode").toBool(true), false);
        QVERIFY(!clock.finishesAll());
        tap(calm);
        QCOMPARE(rig.storedSettings().value("calmMode").toBool(false), true);
        QVERIFY(clock.finishesAll());

        // The same switch object is read after the language change: its label is translated in
        // place and the parent's choice survives.
        rig.setLang(AppLang::en);
        rig.settle();
        QCOMPARE(calm->accessibleName(), QStringLiteral("Calm mode (nothing moves or shakes)"));
        QVERIFY(calm->isChecked());
    }

    void languageChoiceTurnsTheDashboardToEnglish()
    {
        Rig rig({storedProfile("s", "Salma", 1)});
        ParentsDashboard* dashboard = rig.unlocked();
        SegmentedSelector* selector = dashboard->settingsCard()->languageSelector();
        QCOMPARE(selector->currentIndex(), 0);
        // The second option is English. Its rectangle has floating point coordinates, so the
        // centre is rounded to a pixel for the click.
        tap(selector, selector->optionRect(1).center().toPoint());
        rig.settle();
        QCOMPARE(rig.settings().state().lang, AppLang::en);
        QCOMPARE(rig.storedSettings().value("lang").toString(), QStringLiteral("en"));
        QCOMPARE(rig.parents()->title(), QStringLiteral("Parents"));
        QCOMPARE(dashboard->cardFor("s")->subjectLineText(Subject::math), QStringLiteral("0 of 3 lessons"));
        QCOMPARE(dashboard->cardFor("s")->gradeChip(2)->text(), QStringLiteral("Grade 2"));
    }

    void gradeChangeKeepsTheRecords()
    {
        QJsonObject progress{{"m1", record(2, 8, 10)}, {"n1", record(3, 10, 10)}};
        Rig rig({storedProfile("s", "Salma", 1, progress)}, "s");
        ParentsDashboard* dashboard = rig.unlocked();
        ProfileProgressCard* card = dashboard->cardFor("s");
        QVERIFY(card->gradeChip(1)->isChecked());
        QCOMPARE(card->gradeChip(3)->text(), QStringLiteral("الصف ٣"));
        const int writes = rig.store->log.size();
        tap(card->gradeChip(1)); // the same grade: nothing happens
        QCOMPARE(rig.store->log.size(), writes);

        // A copy taken before the tap, so the comparison afterwards is against the old records and
        // not the changed state.
        const ProgressMap before = rig.profiles().state().profiles.first().progress;
        tap(card->gradeChip(2));
        rig.settle();
        const Profile after = rig.profiles().state().profiles.first();
        QCOMPARE(after.grade, 2);
        QVERIFY(after.progress == before);
        QCOMPARE(rig.profiles().state().activeId, std::optional<QString>("s"));
        const QJsonArray stored = QJsonDocument::fromJson(rig.store->values.value("profiles").toUtf8()).array();
        QCOMPARE(stored.first().toObject().value("grade").toInt(), 2);
        // Both records are still stored, including m1, which the new grade no longer counts.
        QCOMPARE(stored.first().toObject().value("progress").toObject().size(), 2);
        // The card now shows the grade 2 lessons.
        ProfileProgressCard* rebuilt = dashboard->cardFor("s");
        QVERIFY(rebuilt->gradeChip(2)->isChecked());
        // For grade 2 only n1 counts: one of one lesson, with 10 of 10 right, gives 100%. Arabic
        // uses a singular wording for one lesson instead of the digit and the plural.
        QCOMPARE(rebuilt->subjectLineText(Subject::math), QStringLiteral("١ من درس واحد، ١٠٠٪"));
    }

    // A child stored before the choice existed shows neither chip and keeps
    // its record untouched until a grown-up taps one; the choice is saved and
    // shown again on the rebuilt card; a second tap takes it back.
    void boyOrGirlOnTheCard()
    {
        const QJsonArray profiles{storedProfile("s", "Salma", 1, {{"m1", record(2, 8, 10)}})};
        Rig rig(profiles, "s");
        const QString before = rig.store->values.value("profiles");
        ParentsDashboard* dashboard = rig.unlocked();
        GenderChoice* choice = dashboard->cardFor("s")->genderChoice();
        QCOMPARE(choice->chip(Gender::boy)->text(), QStringLiteral("ولد"));
        QCOMPARE(choice->chip(Gender::girl)->text(), QStringLiteral("بنت"));
        QVERIFY(!choice->chip(Gender::boy)->isChecked() && !choice->chip(Gender::girl)->isChecked());
        QCOMPARE(rig.store->values.value("profiles"), before);
        // Comparing the text alone would miss a rewrite with equal content, so the log must show
        // no write either.
        QVERIFY(!rig.store->log.contains("write profiles"));

        tap(choice->chip(Gender::girl));
        rig.settle();
        // Reads the store anew at each call. An absent key comes back as undefined, which differs
        // from a stored null or empty string.
        const auto storedGender = [&rig] {
            const QJsonArray stored = QJsonDocument::fromJson(rig.store->values.value("profiles").toUtf8()).array();
            return stored.first().toObject().value("gender");
        };
        QCOMPARE(storedGender().toString(), QStringLiteral("girl"));
        const Profile salma = rig.profiles().state().profiles.first();
        QCOMPARE(salma.gender, std::optional<Gender>(Gender::girl));
        QCOMPARE(salma.starsFor("m1"), 2);
        GenderChoice* rebuilt = dashboard->cardFor("s")->genderChoice();
        QVERIFY(rebuilt->chip(Gender::girl)->isChecked());
        QVERIFY(!rebuilt->chip(Gender::boy)->isChecked());

        // Tapped on the rebuilt card's chip, as the earlier `choice` belongs to the card that was
        // replaced. Taking the choice back must remove the key from the stored profile.
        tap(rebuilt->chip(Gender::girl));
        rig.settle();
        QVERIFY(!rig.profiles().state().profiles.first().gender);
        QVERIFY(storedGender().isUndefined());
    }

    void deleteAsksFirst()
    {
        // The name holds tags on purpose. In a rich text label they would vanish and turn the name
        // bold; the plain text format checked below shows them as typed. The child deleted is not
        // the active one.
        Rig rig({storedProfile("s", "<b>Salma</b>", 1), storedProfile("o", "Omar", 1)}, "o");
        ParentsDashboard* dashboard = rig.unlocked();
        ParentsScreen* screen = rig.parents();
        tap(dashboard->cardFor("s")->deleteButton());
        ConfirmDialog* dialog = openDialog(screen);
        QVERIFY(dialog);
        QLabel* question = nullptr;
        // Picks out a shown label with text without relying on an object name. If several qualify,
        // the last one wins.
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->isHidden() && !label->text().isEmpty())
                question = label;
        QVERIFY(question);
        QCOMPARE(question->text(), QStringLiteral("هل تريد حذف ملف <b>Salma</b> وكل تقدّمه؟"));
        QCOMPARE(question->textFormat(), Qt::PlainText);
        QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("إلغاء"));
        QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("حذف"));
        tap(dialog->cancelButton());
        rig.settle();
        QCOMPARE(rig.profiles().state().profiles.size(), 2);

        // Escape closes it without deleting, too.
        tap(dashboard->cardFor("s")->deleteButton());
        QTest::keyClick(openDialog(screen), Qt::Key_Escape);
        rig.settle();
        QVERIFY(!openDialog(screen));
        QCOMPARE(rig.profiles().state().profiles.size(), 2);

        tap(dashboard->cardFor("s")->deleteButton());
        tap(openDialog(screen)->confirmButton());
        rig.settle();
        QCOMPARE(rig.profiles().state().profiles.size(), 1);
        QCOMPARE(rig.profiles().state().profiles.first().id, QStringLiteral("o"));
        // Deleting another child must leave the active one selected.
        QCOMPARE(rig.profiles().state().activeId, std::optional<QString>("o"));
        QCOMPARE(dashboard->profileCards().size(), 1);
        // Searches the whole stored text, so the name may not linger in any field.
        QVERIFY(!QJsonDocument::fromJson(rig.store->values.value("profiles").toUtf8()).toJson().contains("Salma"));
    }

    void deletingTheActiveChildThenLeaving_data()
    {
        QTest::addColumn<int>("children");
        QTest::addColumn<QString>("landing");
        QTest::newRow("another child left") << 2 << "/profiles";
        QTest::newRow("the last child") << 1 << "/onboarding";
    }

    void deletingTheActiveChildThenLeaving()
    {
        QFETCH(int, children);
        QFETCH(QString, landing);
        QJsonArray profiles{storedProfile("s", "Salma", 1)};
        if (children == 2)
            profiles.append(storedProfile("o", "Omar", 1));
        Rig rig(profiles, "s");
        // The stored active child takes the router to /home at the start, which puts that page
        // beneath the area in the stack checked later.
        QCOMPARE(rig.router().location(), QStringLiteral("/home"));
        ParentsDashboard* dashboard = rig.unlocked();
        tap(dashboard->cardFor("s")->deleteButton());
        tap(openDialog(rig.parents())->confirmButton());
        rig.settle();
        // The active id is cleared in the state and its key removed from the store, so a later
        // start does not look for a deleted child.
        QVERIFY(!rig.profiles().state().active());
        QVERIFY(!rig.store->values.contains("activeProfile"));
        // The area stays open until it is left, the voice studio with it.
        QCOMPARE(rig.router().location(), QStringLiteral("/parents"));
        tap(dashboard->voiceStudioEntry());
        rig.settle();
        // /home stays at the bottom although no child is active now: pushing a page must not
        // trigger the redirect while the area is open.
        QCOMPARE(rig.router().stack(), (QStringList{"/home", "/parents", "/voice-studio"}));
        rig.router().pop(); // the studio's back button
        QCOMPARE(rig.parents()->dashboard(), dashboard);
        tap(rig.parents()->backButton());
        rig.settle();
        // Going back uncovers /home, which needs an active child, so the redirect leads on: to the
        // choice of profile if one is left, otherwise to onboarding. The stack holds that page
        // alone, so /home cannot be reached by another step back.
        QCOMPARE(rig.router().location(), landing);
        QCOMPARE(rig.router().stack(), QStringList{landing});
    }

    void unlockLastsUntilTheBackButton()
    {
        Rig rig({storedProfile("s", "Salma", 1)}, "s");
        ParentsDashboard* dashboard = rig.unlocked();
        QVERIFY(dashboard);
        tap(dashboard->voiceStudioEntry());
        rig.settle();
        QCOMPARE(rig.router().location(), QStringLiteral("/voice-studio"));
        rig.router().pop();
        ParentsScreen* screen = rig.parents();
        QVERIFY(screen->isUnlocked());
        // Comparing pointers shows that the dashboard was kept beneath the studio, not built
        // again, so the parent need not answer a second question.
        QCOMPARE(screen->dashboard(), dashboard);
        // The child's progress page is pushed the same way.
        tap(dashboard->cardFor("s")->progressButton());
        rig.settle();
        QCOMPARE(rig.router().location(), paths::progress("s"));
        rig.router().pop();
        QCOMPARE(rig.parents()->dashboard(), dashboard);

        tap(screen->backButton());
        rig.settle();
        QCOMPARE(rig.router().location(), QStringLiteral("/home"));
        rig.router().push(QStringLiteral("/parents"));
        // Leaving by the back button ends the unlock, and the new push builds a new locked screen.
        // The earlier `screen` and `dashboard` pointers are not used past this point.
        QVERIFY(!rig.parents()->isUnlocked());
        QVERIFY(rig.parents()->gate());
    }
};

// Supplies main() with an application object and runs the tests. The generated moc code is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestParentsScreen)
#include "test_parents_screen.moc"
