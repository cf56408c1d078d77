/*
 * Drives the form for a new child and the picker of stored children through the running program,
 * with mouse, keys and a clock that moves only when told to. `Rig` puts the stored profiles in
 * place, starts the program on fakes and lets queued work finish; a test then taps widgets found
 * by object name and compares the route stack, the profiles, the stored text and what the fake
 * narrator and sounds recorded. Without stored profiles the program opens on the form, and with
 * profiles but no active child on the picker. Speech tied to a frame comes only after the clock is
 * advanced, so `advance(0)` stands for one frame. After a change of route a screen has to be
 * fetched again, because the old one may be deleted.
 */
#include "app.h"
#include "core/providers/providers.h"
#include "core/theme.h"
#include "core/voice_providers.h"
#include "fake_narrator.h"
#include "features/home/home_screen.h"
#include "features/onboarding/name_input.h"
#include "features/onboarding/onboarding_screen.h"
#include "features/onboarding/profile_tile.h"
#include "features/onboarding/profiles_screen.h"
#include "memory_store.h"
#include "program_root.h"
#include "core/animation_providers.h"
#include "platform/animation/frame_clock.h"
#include "widgets/big_card.h"
#include "widgets/choice_chip.h"
#include "widgets/flat_icon_button.h"
#include "widgets/gender_choice.h"
#include "widgets/primary_button.h"
#include "widgets/round_icon_button.h"
#include "widgets/segmented_selector.h"
#include "widgets/speech_bubble.h"
#include "widgets/text_field.h"
#include "widgets/tiko_character.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QtTest>

using namespace tiko;

namespace {

// The fake narrator records a sentence with its language in front, so tests compare with "ar: " or
// "en: " plus the text.
const QString kGreetingAr = QStringLiteral("أهلًا! أنا تيكو. قولّي اسمك واختار صورتك!");
const QString kGreetingEn = QStringLiteral("Hi! I'm Tiko. Tell me your name and pick your picture!");
// Said after Start to a boy and also when no gender was chosen; only a chosen girl hears the next
// one.
const QString kWelcomeAr = QStringLiteral("أهلًا بيك! أنا تيكو، عندي تمن سنين. يلا نتعلم ونلعب مع بعض!");
const QString kWelcomeGirlAr = QStringLiteral("أهلًا بيكي! أنا تيكو، عندي تمن سنين. يلا نتعلم ونلعب مع بعض!");
const QString kHomeGreetingAr = QStringLiteral("تحب نتعلم إيه النهارده؟");

// A stored profile with one lesson record per entry of `stars`.
QJsonObject storedProfile(const QString& id, const QString& name, QList<int> stars = {})
{
    // The lessons are named l0, l1 and so on. Stars {3, 2, 1} make three records with 6 stars in
    // all; an empty list gives a child who has not played.
    QJsonObject progress;
    for (int i = 0; i < stars.size(); ++i)
        progress.insert(QStringLiteral("l%1").arg(i),
                        QJsonObject{{"stars", stars[i]}, {"correct", 1}, {"total", 1}, {"plays", 1}});
    return {{"id", id}, {"name", name}, {"avatar", "🐼"}, {"grade", 2}, {"outfit", 0}, {"progress", progress}};
}

// The whole program on fakes: store, voice, sounds and a virtual clock.
struct Rig : test::ProgramRoot {
    // Shared with the program, so a test can look at the stored text while the program is running.
    std::shared_ptr<test::MemoryStore> store = std::make_shared<test::MemoryStore>();

    explicit Rig(const QJsonArray& profiles = {}, QSize size = QSize(1280, 720))
    {
        // With no profiles the key is left out entirely, as on a first start. The store is filled
        // and bound before `start`, because the first screen depends on what it holds.
        if (!profiles.isEmpty())
            store->values.insert(QStringLiteral("profiles"), QString::fromUtf8(QJsonDocument(profiles).toJson()));
        bindings->overrideWithValue<KeyValueStore>(storeProvider(), store);
        start(size);
        settle();
    }

    // Lets screens that were replaced go and layouts catch up.
    void settle()
    {
        // Twice: what runs the first time (a queued choice) posts more.
        for (int i = 0; i < 2; ++i) {
            QCoreApplication::processEvents();
            // Objects given to `deleteLater` normally go when control returns to an event loop. A
            // test body runs outside one, so their deletion is asked for by name; otherwise
            // widgets of a replaced screen could linger.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Gives the current screen, or null when it is of another type, so the call also checks where
    // the program is. It settles first, which may delete the screen that was shown before;
    // pointers into that one must not be used afterwards.
    template <class Screen>
    Screen* screen()
    {
        settle();
        return qobject_cast<Screen*>(router().currentScreen());
    }
};

// Searches all levels below `parent` by object name and gives null when the name or the type does
// not match.
template <class T>
T* child(QWidget* parent, const QString& name)
{
    return parent->findChild<T*>(name);
}

// Without a point the click goes to the middle of the widget. Cards and round buttons are given
// the centre of their drawn surface, which need not be the middle of the whole widget. A point of
// (0, 0) counts as not given.
void tap(QWidget* widget, QPoint at = {})
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

// The selector is one widget holding several options, so the click must land inside the rectangle
// of the wanted one. Index 0 is Arabic and 1 is English.
void chooseLanguage(OnboardingScreen* screen, int index)
{
    auto* selector = child<SegmentedSelector>(screen, "languageSelector");
    tap(selector, selector->optionRect(index).center().toPoint());
}

// Types `text` key by key, as a keyboard of any language would.
void type(QWidget* widget, const QString& text)
{
    // The events go straight to the widget, which therefore needs neither focus nor an active
    // window. Each step sends one UTF-16 unit, so an emoji would arrive in two halves.
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Measured against the screen, so widgets with different parents can be compared; `w` must lie
// inside `screen`. Tests use the order of two such values to see whether the layout is mirrored.
int xIn(QWidget* screen, QWidget* w)
{
    return w->mapTo(screen, QPoint(0, 0)).x();
}

// Gives an empty object while no settings have been written.
QJsonObject storedSettings(const test::MemoryStore& store)
{
    return QJsonDocument::fromJson(store.values.value(QStringLiteral("settings")).toUtf8()).object();
}

} // namespace

class TestOnboarding : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode sends standard paths to separate places, so a run does not mix with the files
        // of an installed program.
        QStandardPaths::setTestModeEnabled(true);
        // Loaded before any screen is built, because the widths that decide where text is cut
        // depend on the font.
        loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts"));
    }

    void firstStartShowsTheFormWithItsDefaults()
    {
        Rig rig;
        auto* screen = rig.screen<OnboardingScreen>();
        QVERIFY(screen);
        QCOMPARE(rig.router().location(), QStringLiteral("/onboarding"));
        // The form is the only screen on the stack here, so there is nothing to go back to.
        QVERIFY(child<RoundIconButton>(screen, "backButton")->isHidden());
        QCOMPARE(screen->avatar(), QStringLiteral("🦁"));
        // Goes through all the pictures, so it also shows that exactly one is marked: the others
        // have no border colour at all.
        for (const QString& emoji : OnboardingScreen::kAvatars) {
            auto* card = child<BigCard>(screen, "picture:" + emoji);
            QCOMPARE(card->borderColor(), emoji == "🦁" ? std::optional<QColor>(palette::accent) : std::nullopt);
        }
        QCOMPARE(screen->grade(), 3);
        QVERIFY(child<ChoiceChip>(screen, "grade:3")->isChecked());
        QVERIFY(!child<ChoiceChip>(screen, "grade:1")->isChecked());
        QCOMPARE(child<ChoiceChip>(screen, "grade:3")->text(), QStringLiteral("الصف ٣"));
        QCOMPARE(child<QLabel>(screen, "title")->text(), QStringLiteral("لنتعرّف عليك!"));

        // Tiko greets once the screen is up, and again from the bubble.
        QVERIFY(rig.narrator->spoken.isEmpty());
        // Runs the first frame without letting time pass. The greeting waits for that frame, which
        // is why nothing had been spoken until now.
        rig.clock->advance(0);
        QCOMPARE(rig.narrator->spoken, QStringList{"ar: " + kGreetingAr});
        auto* bubble = child<SpeechBubble>(screen, "greetingBubble");
        QCOMPARE(bubble->text(), kGreetingAr);
        QCOMPARE(bubble->maxLines(), 4);
        tap(bubble->speakerButton());
        QCOMPARE(rig.narrator->spoken.size(), 2);

        // Start waits for a character that shows. It shows a rocket, which
        // points up, not a play triangle pointing against Arabic reading.
        auto* start = child<PrimaryButton>(screen, "startButton");
        QCOMPARE(start->leadingIcon(), std::optional<Icon>(Icon::rocket));
        auto* field = child<TextField>(screen, "nameField");
        QLineEdit* edit = field->lineEdit();
        QVERIFY(!start->isEnabled());
        // The field's label stays above the name while it is typed.
        QCOMPARE(field->label(), QStringLiteral("اسمك"));
        QVERIFY(edit->placeholderText().isEmpty());
        type(edit, "   ");
        QVERIFY(field->labelAbove());
        QVERIFY(!start->isEnabled());
        // A zero-width space and a zero-width joiner are not white space to Qt, so trimming alone
        // would leave them and accept a name that nobody can see.
        edit->insert(QStringLiteral("\u200B\u200D"));
        QVERIFY(!start->isEnabled());
        // A click on a disabled button must do nothing; the empty list below confirms that no
        // child was made.
        tap(start);
        QVERIFY(rig.profiles().state().profiles.isEmpty());
        // One visible character is enough, whatever spaces and invisible characters stand before
        // it.
        type(edit, "m");
        QVERIFY(start->isEnabled());
    }

    void nameField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("words capitalised") << "salma ali" << "" << "Salma Ali";
        // The text has 20 letters; the first 16, a to p, stay and the rest are refused one by one
        // as they are typed.
        QTest::newRow("17th letter refused") << "abcdefghijklmnopqrst" << "" << "Abcdefghijklmnop";
        QTest::newRow("17th Arabic letter refused")
            << QStringLiteral("سلمىسلمىسلمىسلمىسل") << "" << QStringLiteral("سلمىسلمىسلمىسلمى");
        // The field is already full, so the z put in after the third letter is refused; it must
        // not push the p off the end.
        QTest::newRow("refused in the middle too") << "abcdefghijklmnop" << "z" << "Abcdefghijklmnop";
        // A letter with its accent mark is one character.
        QTest::newRow("long paste keeps 16 characters")
            << "" << QStringLiteral("e\u0301").repeated(20) << QStringLiteral("E\u0301") + QStringLiteral("e\u0301").repeated(15);
        QTest::newRow("markup stays text") << "<b>x</b>" << "" << "<b>x</b>";
    }

    void nameField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        Rig rig;
        QLineEdit* edit = child<TextField>(rig.screen<OnboardingScreen>(), "nameField")->lineEdit();
        type(edit, typed);
        if (!pasted.isEmpty()) {
            // Inserts inside the typed text and not at its end. In an empty field position 3 is
            // past the end and the cursor stays at the start.
            edit->setCursorPosition(3);
            edit->insert(pasted);
        }
        QCOMPARE(edit->text(), shown);
        // The limit counts characters as a reader sees them: 16 letters with a separate accent are
        // 32 units in the string, so its plain length would be the wrong measure.
        QVERIFY(NameInput::charCount(edit->text()) <= NameInput::kMaxChars);
    }

    void startCreatesTheChildAndGoesHome()
    {
        Rig rig;
        auto* screen = rig.screen<OnboardingScreen>();
        // The spaces around the name are dropped and the first letter raised on the way to the
        // profile, so Sara is what gets stored.
        type(child<TextField>(screen, "nameField")->lineEdit(), "  sara  ");
        auto* panda = child<BigCard>(screen, "picture:🐼");
        tap(panda, panda->surfaceRect().center().toPoint());
        // Choosing a picture makes exactly one sound, and none came before it.
        QCOMPARE(rig.sfx->played, QList<Sfx>{Sfx::tap});
        QCOMPARE(panda->borderColor(), std::optional<QColor>(palette::accent));
        QCOMPARE(child<BigCard>(screen, "picture:🦁")->borderColor(), std::nullopt);
        tap(child<ChoiceChip>(screen, "grade:1"));
        QCOMPARE(screen->grade(), 1);
        QVERIFY(!child<ChoiceChip>(screen, "grade:3")->isChecked());

        tap(child<PrimaryButton>(screen, "startButton"));
        QCOMPARE(rig.sfx->played.last(), Sfx::star);
        const ProfilesState state = rig.profiles().state();
        QCOMPARE(state.profiles.size(), 1);
        const Profile& sara = state.profiles.first();
        QCOMPARE(sara.name, QStringLiteral("Sara"));
        QCOMPARE(sara.avatar, QStringLiteral("🐼"));
        QCOMPARE(sara.grade, 1);
        QCOMPARE(state.activeId, sara.id);
        QCOMPARE(rig.store->values.value("activeProfile"), sara.id);
        QCOMPARE(rig.narrator->last(), "ar: " + kWelcomeAr);
        // The form is replaced and not left underneath, so going back from home cannot return to
        // it and add the child again.
        QCOMPARE(rig.router().stack(), QStringList{"/home"});
    }

    // Boy or girl is optional: no choice, or a choice taken back by a second
    // tap, stores no gender; the girl is welcomed as a girl. English has one
    // welcome for both.
    void boyOrGirlIsOptionalAndStored_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("english");
        QTest::newRow("none") << QStringList{} << QString() << false;
        QTest::newRow("girl") << QStringList{"girl"} << "girl" << false;
        QTest::newRow("boy") << QStringList{"boy"} << "boy" << false;
        QTest::newRow("girl taken back") << QStringList{"girl", "girl"} << QString() << false;
        QTest::newRow("boy then girl") << QStringList{"boy", "girl"} << "girl" << false;
        QTest::newRow("girl in English") << QStringList{"girl"} << "girl" << true;
    }
    void boyOrGirlIsOptionalAndStored()
    {
        QFETCH(QStringList, taps);
        QFETCH(QString, stored);
        QFETCH(bool, english);
        Rig rig;
        auto* screen = rig.screen<OnboardingScreen>();
        if (english) {
            chooseLanguage(screen, 1);
            rig.settle();
        }
        auto* choice = child<GenderChoice>(screen, "genderChoice");
        QVERIFY(choice && choice->isVisibleTo(screen));
        QCOMPARE(choice->chip(Gender::boy)->text(), english ? "Boy" : "ولد");
        QCOMPARE(choice->chip(Gender::girl)->text(), english ? "Girl" : "بنت");
        // The chips exclude each other, and a second tap on a chosen one clears it. In the row
        // with boy then girl only the girl may stay checked.
        for (const QString& chip : taps)
            tap(child<ChoiceChip>(screen, "gender:" + chip));
        QCOMPARE(choice->chip(Gender::girl)->isChecked(), stored == "girl");
        QCOMPARE(choice->chip(Gender::boy)->isChecked(), stored == "boy");
        type(child<TextField>(screen, "nameField")->lineEdit(), "Sara");
        tap(child<PrimaryButton>(screen, "startButton"));

        const Profile sara = rig.profiles().state().profiles.first();
        QCOMPARE(sara.gender, genderFromName(stored));
        const QJsonObject record =
            QJsonDocument::fromJson(rig.store->values.value("profiles").toUtf8()).array().at(0).toObject();
        QCOMPARE(record.value("gender").toString(), stored);
        // A missing key and a value that is not a string both read as empty text above, so only
        // this check shows that the key was left out.
        QCOMPARE(record.contains("gender"), !stored.isEmpty());
        const QString welcome = english ? QStringLiteral("en: Hi! I'm Tiko, I'm 8 years old. Let's learn and play together!")
            : stored == "girl"          ? "ar: " + kWelcomeGirlAr
                                        : "ar: " + kWelcomeAr;
        QCOMPARE(rig.narrator->last(), welcome);
    }

    // Tiko's welcome after Start is heard whole: the home screen's greeting
    // waits for it, and no longer than its cap for one that never ends.
    void welcomeIsHeardBeforeTheHomeGreeting_data()
    {
        QTest::addColumn<bool>("welcomeEnds");
        QTest::newRow("welcome said to its end") << true;
        QTest::newRow("welcome never ends") << false;
    }
    void welcomeIsHeardBeforeTheHomeGreeting()
    {
        QFETCH(bool, welcomeEnds);
        Rig rig;
        type(child<TextField>(rig.screen<OnboardingScreen>(), "nameField")->lineEdit(), "Sara");
        tap(child<PrimaryButton>(rig.screen<OnboardingScreen>(), "startButton"));
        QVERIFY(rig.screen<HomeScreen>()); // shown: its first frame is next
        // The first frame of the home screen starts its wait for the welcome; the next step stops
        // one millisecond short of the cap, where the greeting must still be silent.
        rig.clock->advance(0);
        rig.clock->advance(HomeScreen::kSentenceWaitMs - 1);
        QCOMPARE(rig.narrator->last(), "ar: " + kWelcomeAr);
        // Two ways to the same end. When the welcome finishes, the greeting follows at once
        // although the cap is not reached; when it does not, the last millisecond reaches the cap
        // and the greeting comes anyway.
        if (welcomeEnds)
            rig.narrator->finishCurrent();
        else
            rig.clock->advance(1);
        // The form's own greeting is missing from the list because the clock was not advanced
        // before Start, so the form had no frame to greet on.
        QCOMPARE(rig.narrator->spoken, (QStringList{"ar: " + kWelcomeAr, "ar: " + kHomeGreetingAr}));
    }

    void typingStartsInTheNameFieldAndEnterStarts()
    {
        Rig rig;
        auto* screen = rig.screen<OnboardingScreen>();
        // Widgets get keyboard focus only in an active window, so this has to come before the
        // focus check.
        QVERIFY(QTest::qWaitForWindowActive(rig.root.get()));
        QLineEdit* edit = child<TextField>(screen, "nameField")->lineEdit();
        QTRY_VERIFY(edit->hasFocus());
        // Typed into whichever widget has the focus and not into `edit`, so the test fails if the
        // form does not put the cursor in the name field by itself.
        QTest::keyClicks(QApplication::focusWidget(), "omar");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(rig.profiles().state().profiles.size(), 1);
        QCOMPARE(rig.profiles().state().profiles.first().name, QStringLiteral("Omar"));
        QCOMPARE(rig.router().stack(), QStringList{"/home"});
    }

    void enterWithoutANameDoesNothing()
    {
        Rig rig;
        QLineEdit* edit = child<TextField>(rig.screen<OnboardingScreen>(), "nameField")->lineEdit();
        type(edit, "  ");
        // Enter follows the same rule as the Start button: a name made only of spaces neither
        // makes a child nor leaves the form.
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(rig.profiles().state().profiles.isEmpty());
        QCOMPARE(rig.router().stack(), QStringList{"/onboarding"});
    }

    void startTwiceWhileSavingMakesOneChild()
    {
        // A store that finishes its writes only when told to.
        struct SlowStore final : KeyValueStore {
            // Nothing is ever found, so the program opens on the form. Every write and removal
            // shares one promise, and completing it once finishes them all.
            std::optional<QString> read(const QString&) const override { return std::nullopt; }
            Future<void> write(const QString&, const QString&) override { return pending.future(); }
            Future<void> remove(const QString&) override { return pending.future(); }
            Future<void> writeAll(const QList<StoreChange>&) override { return pending.future(); }
            Promise<void> pending;
        };
        auto store = std::make_shared<SlowStore>();
        // Put together by hand because `Rig` always binds the memory store. The bindings are made
        // before the root takes over the container; from then on it is reached through `root`.
        auto container = std::make_unique<ProviderContainer>();
        container->overrideWithValue<KeyValueStore>(storeProvider(), store);
        container->overrideWithValue<Narrator>(narratorProvider(), std::make_shared<test::FakeNarrator>());
        container->overrideWithValue<SoundEffects>(sfxProvider(), std::make_shared<test::FakeSoundEffects>());
        container->overrideWithValue<Scheduler>(schedulerProvider(), std::make_shared<VirtualScheduler>());
        VaredWithTikoApp root(std::move(container));
        root.resize(1280, 720);
        root.show();
        Router& router = root.container().read(routerProvider());
        auto* screen = qobject_cast<OnboardingScreen*>(router.currentScreen());
        type(child<TextField>(screen, "nameField")->lineEdit(), "Omar");
        auto* start = child<PrimaryButton>(screen, "startButton");
        // The first click disables the button while the save is pending, and a disabled button
        // ignores `click()`, so the second one adds nobody.
        start->click();
        start->click();
        QCOMPARE(root.container().read(profilesProvider()).state().profiles.size(), 1);
        QVERIFY(!start->isEnabled());
        // The child is already in the state, but the change of screen waits for the write. When
        // the promise completes the route changes at once, without an event loop turning in
        // between.
        QCOMPARE(router.location(), QStringLiteral("/onboarding"));
        store->pending.complete();
        QCOMPARE(router.location(), QStringLiteral("/home"));
    }

    void languageFlipsTheScreenAndTikoGreetsAgain()
    {
        Rig rig;
        auto* screen = rig.screen<OnboardingScreen>();
        type(child<TextField>(screen, "nameField")->lineEdit(), "Lina");
        tap(child<ChoiceChip>(screen, "grade:2"));
        // Lets the Arabic greeting be spoken now, so the one after the language change can be told
        // apart from it.
        rig.clock->advance(0);
        QWidget* mascot = screen->findChild<TikoCharacter*>();
        QWidget* form = child<QWidget>(screen, "formArea");
        auto* lion = child<BigCard>(screen, "picture:🦁");
        auto* panda = child<BigCard>(screen, "picture:🐼");
        QCOMPARE(screen->layoutDirection(), Qt::RightToLeft);
        // In Arabic the mascot stands right of the form and the lion, the first picture, right of
        // the panda. English turns both around.
        QVERIFY(xIn(screen, mascot) > xIn(screen, form));
        QVERIFY(xIn(screen, lion) > xIn(screen, panda));

        // The screen object survives the change and only its texts and direction are renewed, so
        // the pointers taken above stay valid.
        chooseLanguage(screen, 1);
        rig.settle();
        QCOMPARE(storedSettings(*rig.store).value("lang").toString(), QStringLiteral("en"));
        // The setting for Arabic digits is left on, yet the chip below reads Grade 2: the setting
        // has no effect on English text.
        QCOMPARE(storedSettings(*rig.store).value("arabicDigits").toBool(), true);
        QCOMPARE(screen->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(child<QLabel>(screen, "title")->text(), QStringLiteral("Let's meet you!"));
        QCOMPARE(child<ChoiceChip>(screen, "grade:2")->text(), QStringLiteral("Grade 2"));
        QCOMPARE(child<PrimaryButton>(screen, "startButton")->text(), QStringLiteral("Start"));
        QVERIFY(xIn(screen, mascot) < xIn(screen, form));
        QVERIFY(xIn(screen, lion) < xIn(screen, panda));
        // The greeting follows on the next frame, in the new language.
        QCOMPARE(rig.narrator->spoken.size(), 1);
        rig.clock->advance(0);
        QCOMPARE(rig.narrator->last(), "en: " + kGreetingEn);
        QCOMPARE(child<SpeechBubble>(screen, "greetingBubble")->text(), kGreetingEn);
        // What was typed and chosen stays.
        QCOMPARE(screen->name(), QStringLiteral("Lina"));
        QCOMPARE(screen->grade(), 2);

        chooseLanguage(screen, 0);
        rig.settle();
        rig.clock->advance(0);
        QCOMPARE(screen->layoutDirection(), Qt::RightToLeft);
        QVERIFY(xIn(screen, mascot) > xIn(screen, form));
        QCOMPARE(child<ChoiceChip>(screen, "grade:2")->text(), QStringLiteral("الصف ٢"));
        QCOMPARE(rig.narrator->last(), "ar: " + kGreetingAr);
    }

    void mascotSizes_data()
    {
        QTest::addColumn<double>("column");
        QTest::addColumn<bool>("withBack");
        QTest::addColumn<double>("size"); // 0 for none
        QTest::newRow("tall, largest") << 672.0 << false << 160.0;
        QTest::newRow("tall with back") << 672.0 << true << 160.0;
        // The height left after 68 is divided by 1.25: (150 - 68) / 1.25 = 65.6. The tall column
        // would give 483.2 that way and is held at 160.
        QTest::newRow("low") << 150.0 << false << (150.0 - 68) / 1.25;
        // The back button takes height of its own, so a column that has room for Tiko without it
        // has none with it.
        QTest::newRow("low with back, none") << 150.0 << true << 0.0;
        // Below 60 he is left out: 142 gives 74 / 1.25 = 59.2, while 143 gives exactly 60 and is
        // enough.
        QTest::newRow("just too low") << 142.0 << false << 0.0;
        QTest::newRow("just enough") << 143.0 << false << 60.0;
    }

    void mascotSizes()
    {
        QFETCH(double, column);
        QFETCH(bool, withBack);
        QFETCH(double, size);
        // A result of none is turned into 0, so one number column can serve both cases.
        QCOMPARE(OnboardingScreen::mascotSizeFor(column, withBack).value_or(0.0), size);
    }

    void aLowWindowKeepsTheBubbleWithoutTiko()
    {
        Rig rig({}, QSize(1280, 180));
        auto* screen = rig.screen<OnboardingScreen>();
        QVERIFY(screen->findChild<TikoCharacter*>()->isHidden());
        QVERIFY(child<SpeechBubble>(screen, "greetingBubble")->isVisible());
        // Hiding must not be final: growing the same window brings Tiko back at full size.
        rig.root->resize(1280, 720);
        rig.settle();
        auto* tiko = screen->findChild<TikoCharacter*>();
        QVERIFY(tiko->isVisible());
        QCOMPARE(tiko->mascotSize(), 160.0);
        QCOMPARE(tiko->mood(), TikoMood::talking);
    }

    void addingFromThePickerAndGoingBack()
    {
        Rig rig({storedProfile("1", "Omar")});
        auto* picker = rig.screen<ProfilesScreen>();
        QVERIFY(picker);
        // Here the form is pushed on top of the picker, unlike on a first start, and that is why
        // its back button shows.
        tap(child<ProfileTile>(picker, "addTile"));
        QCOMPARE(rig.router().stack(), (QStringList{"/profiles", "/onboarding"}));
        auto* screen = rig.screen<OnboardingScreen>();
        auto* back = child<RoundIconButton>(screen, "backButton");
        QVERIFY(back->isVisible());
        // Typed but not started: going back adds nobody.
        type(child<TextField>(screen, "nameField")->lineEdit(), "Nour");
        tap(back, back->circleRect().center().toPoint());
        QCOMPARE(rig.router().stack(), QStringList{"/profiles"});
        QCOMPARE(rig.profiles().state().profiles.size(), 1);

        tap(child<ProfileTile>(rig.screen<ProfilesScreen>(), "addTile"));
        // A new form was made for the second visit, and the pointer to the first one must not be
        // used any more.
        screen = rig.screen<OnboardingScreen>();
        type(child<TextField>(screen, "nameField")->lineEdit(), "Nour");
        tap(child<PrimaryButton>(screen, "startButton"));
        QCOMPARE(rig.profiles().state().profiles.size(), 2);
        QCOMPARE(rig.profiles().state().active()->name, QStringLiteral("Nour"));
        // Start clears the whole stack, so the picker below the form goes as well.
        QCOMPARE(rig.router().stack(), QStringList{"/home"});
    }

    void pickerShowsEachChild()
    {
        // One name looks like markup and the other is too long for a tile, to test how both are
        // shown. The first child has 3 + 2 + 1 = 6 stars.
        Rig rig({storedProfile("1", "<b>x</b>", {3, 2, 1}), storedProfile("2", "Abdelrahman Mohammed")});
        auto* picker = rig.screen<ProfilesScreen>();
        QCOMPARE(child<QLabel>(picker, "title")->text(), QStringLiteral("مين هيلعب النهارده؟"));
        QCOMPARE(child<RoundIconButton>(picker, "parentsButton")->toolTip(), QStringLiteral("ركن الأهل"));
        QCOMPARE(picker->findChild<TikoCharacter*>()->mood(), TikoMood::happy);
        QList<ProfileTile*> tiles = picker->tiles();
        // Two children and the tile for a new one, which comes last.
        QCOMPARE(tiles.size(), 3);
        QCOMPARE(tiles[0]->label(), QStringLiteral("<b>x</b>"));
        auto* name = child<QLabel>(tiles[0], "tileLabel");
        // With plain text the label shows the tags as typed; automatic detection would take the
        // name for rich text.
        QCOMPARE(name->textFormat(), Qt::PlainText);
        QCOMPARE(name->text(), QStringLiteral("<b>x</b>"));
        QCOMPARE(tiles[0]->stars(), QStringLiteral("٦"));
        QCOMPARE(tiles[1]->stars(), QStringLiteral("٠"));
        // The name is cut to fit the tile, and the tooltip keeps it whole.
        QVERIFY(tiles[1]->shownLabel().endsWith(QStringLiteral("…")));
        QCOMPARE(child<QLabel>(tiles[1], "tileLabel")->toolTip(), QStringLiteral("Abdelrahman Mohammed"));
        QCOMPARE(tiles[2], child<ProfileTile>(picker, "addTile"));
        QCOMPARE(tiles[2]->label(), QStringLiteral("طفل جديد"));
        QCOMPARE(tiles[2]->stars(), std::nullopt);
        // The tiles are in reading order and every tile is the same width.
        QVERIFY(xIn(picker, tiles[0]) > xIn(picker, tiles[1]));
        QCOMPARE(tiles[0]->surfaceRect().width(), double(ProfileTile::kWidth));

        // Changes the language while the picker is open. Its tiles are asked for again below,
        // since the old list may no longer hold after the change.
        rig.container().read(settingsProvider()).update([](const AppSettings& s) { return s.copyWith(AppLang::en); });
        rig.settle();
        QCOMPARE(child<QLabel>(picker, "title")->text(), QStringLiteral("Who is playing today?"));
        QCOMPARE(child<RoundIconButton>(picker, "parentsButton")->toolTip(), QStringLiteral("Parents"));
        tiles = picker->tiles();
        QCOMPARE(tiles[0]->stars(), QStringLiteral("6"));
        QCOMPARE(tiles[2]->label(), QStringLiteral("New child"));
        QVERIFY(xIn(picker, tiles[0]) < xIn(picker, tiles[1]));
    }

    void addTileOnlyBelowFourChildren()
    {
        Rig rig({storedProfile("1", "A"), storedProfile("2", "B"), storedProfile("3", "C"), storedProfile("4", "D")});
        auto* picker = rig.screen<ProfilesScreen>();
        QCOMPARE(picker->tiles().size(), 4);
        QVERIFY(!picker->showsAddTile());
        rig.profiles().remove("3");
        rig.settle();
        // Three children and the add tile make four again, so the count alone does not show the
        // difference; the next check does. D has moved up into the gap.
        QCOMPARE(picker->tiles().size(), 4);
        QVERIFY(picker->showsAddTile());
        QCOMPARE(picker->tiles()[2]->label(), QStringLiteral("D"));
    }

    void choosingAChildGoesHomeAndParentsArePushed()
    {
        Rig rig({storedProfile("1", "Omar"), storedProfile("2", "Mona", {2})});
        auto* picker = rig.screen<ProfilesScreen>();
        auto* parents = child<RoundIconButton>(picker, "parentsButton");
        tap(parents, parents->circleRect().center().toPoint());
        QCOMPARE(rig.router().stack(), (QStringList{"/profiles", "/parents"}));
        // Parents was pushed above the picker, so one pop returns to it.
        rig.router().pop();
        picker = rig.screen<ProfilesScreen>();

        ProfileTile* mona = picker->tiles()[1];
        tap(mona, mona->surfaceRect().center().toPoint());
        // One sound over both taps: opening the parents' corner made none, choosing the child made
        // this one.
        QCOMPARE(rig.sfx->played, QList<Sfx>{Sfx::tap});
        QCOMPARE(rig.profiles().state().activeId, QStringLiteral("2"));
        QCOMPARE(rig.store->values.value("activeProfile"), QStringLiteral("2"));
        QCOMPARE(rig.router().stack(), QStringList{"/home"});
        // Lets the replaced picker be deleted while the program is still whole, before the rig is
        // taken down.
        rig.settle();
    }
};

// Widgets need a full `QApplication`, which this macro sets up before it runs the tests.
QTEST_MAIN(TestOnboarding)
#include "test_onboarding.moc"
