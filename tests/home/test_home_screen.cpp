#include "core/providers/providers.h"
#include "core/router/redirect.h"
#include "core/theme.h"
#include "core/voice_providers.h"
#include "fake_narrator.h"
#include "features/home/home_screen.h"
#include "features/home/subject_card.h"
#include "features/world_map/world_map_screen.h"
#include "fake_pcm_output.h"
#include "platform/qt_sound_effect_player.h"
#include "memory_store.h"
#include "screen_rig.h"
#include "core/animation_providers.h"
#include "widgets/elided_label.h"
#include "widgets/flat_icon_button.h"
#include "widgets/round_icon_button.h"
#include "widgets/speech_bubble.h"
#include "widgets/tiko_character.h"

#include <QAccessible>
#include <QtTest>

using namespace tiko;

namespace {

// A curriculum of `count` lessons "<prefix>1" ... in units of five.
QString curriculum(const QString& prefix, int count)
{
    QStringList units;
    QStringList lessons;
    for (int i = 1; i <= count; ++i) {
        // The activity is the same in every lesson; only the id differs, and that is what a
        // recorded result is matched by.
        lessons.append(QStringLiteral(R"({"id":"%1%2","activities":[{"type":"multipleChoice","pool":[{"options":[1,2],"answer":0}]}]})")
                           .arg(prefix)
                           .arg(i));
        // The second condition closes a short last unit: 12 lessons give units of 5, 5 and 2.
        // Without it the last two would be lost.
        if (lessons.size() == 5 || i == count) {
            // The size is read before the append, so units are numbered from u0.
            units.append(QStringLiteral(R"({"id":"u%1","lessons":[%2]})").arg(units.size()).arg(lessons.join(',')));
            lessons.clear();
        }
    }
    // Grade and subject are fixed in the text, even for the English and grade 2 files. Their tests
    // still expect separate counts, so the path a text is served under has to tell them apart.
    return QStringLiteral(R"({"grade":1,"subject":"math","units":[%1]})").arg(units.join(','));
}

// Declare the rig before any screen in a test: locals are destroyed in reverse, so the screen goes
// while the container it uses is still alive.
struct Rig : test::ScreenRig {
    std::optional<test::DirectionFollowsLanguage> direction; // set once the store is bound
    // No science file for grade 1: that card has nothing to count.
    QHash<QString, QString> files{
        {QStringLiteral("assets/content/grade1/math.json"), curriculum(QStringLiteral("m"), 12)},
        {QStringLiteral("assets/content/grade1/english.json"), curriculum(QStringLiteral("e"), 2)},
        {QStringLiteral("assets/content/grade2/math.json"), curriculum(QStringLiteral("g2m"), 3)},
    };

    // `rebind` replaces what the rig binds, before anything is read.
    explicit Rig(const std::function<void(ProviderContainer&)>& rebind = {})
    {
        test::serveContent(container, files);
        // The screens on the other side of the buttons are stand-ins here.
        test::routeToStandIns(container, {"/", "/profiles", "/onboarding", "/home", "/rewards", "/parents", "/subject/:subject"});
        // Runs after the default bindings so that it can replace them, and before `direction`,
        // which already needs the container's final bindings. An empty function is skipped.
        if (rebind)
            rebind(container);
        direction.emplace(container);
    }

    void addChild(const QString& name = QStringLiteral("Salma"), int grade = 1)
    {
        profiles().add(name, QStringLiteral("🐱"), grade);
        router().go(QStringLiteral("/home"));
    }

    // Each call makes a new screen that the test owns, and resetting the pointer destroys it at
    // once. It is shown but not yet stepped: the greeting still waits for the clock.
    std::unique_ptr<HomeScreen> screen(QSize size = {1280, 720})
    {
        auto s = std::make_unique<HomeScreen>(container);
        s->resize(size);
        s->show();
        return s;
    }
};

// Null when the screen has no card for the subject; the callers use the result unchecked.
SubjectCard* card(HomeScreen& home, Subject subject)
{
    for (SubjectCard* c : home.cards())
        if (c->subject() == subject)
            return c;
    return nullptr;
}

RoundIconButton* button(HomeScreen& home, const char* name)
{
    return home.findChild<RoundIconButton*>(QString::fromLatin1(name));
}

void tap(QWidget* w)
{
    // The point is in the widget's own coordinates, hence a rectangle at the origin rather than
    // geometry(), which is relative to the parent.
    QTest::mouseClick(w, Qt::LeftButton, {}, QRect(QPoint(), w->size()).center());
}

} // namespace

// Tests that need a screen build their own Rig, so no profile, language or spoken line carries
// over from one to the next. A slot ending in _data supplies the rows for the slot it is named
// after.
class TestHomeScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Points the standard paths at test locations, so a run leaves the user's own settings and
        // data alone.
        QStandardPaths::setTestModeEnabled(true);
        // Loaded before any screen exists, because text widths, and with them the layout and the
        // cut of a long name, depend on the font.
        loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts"));
    }

    void cardsCountTheLessonsOfTheGrade()
    {
        Rig rig;
        rig.addChild();
        rig.setLang(AppLang::en);
        auto home = rig.screen();
        // The pointer is kept through results, grade and language changes below, so the cards must
        // update in place rather than be replaced.
        SubjectCard* math = card(*home, Subject::math);
        QVERIFY(math->showsProgress());
        QCOMPARE(math->countText(), QStringLiteral("0 of 12 lessons"));
        QCOMPARE(math->progress(), 0.0);
        // A missing file: emoji and label, no progress line.
        SubjectCard* science = card(*home, Subject::science);
        QVERIFY(!science->showsProgress());
        QCOMPARE(science->countText(), QString());
        QCOMPARE(science->labelText(), QStringLiteral("Science"));
        QCOMPARE(card(*home, Subject::english)->countText(), QStringLiteral("0 of 2 lessons"));

        // The second number is the stars earned: 2 here and 3 on the next line make the 5 in the
        // pill. m2 and m7 sit in different units, so the count has to run across units.
        rig.profiles().recordResult(QStringLiteral("m2"), 3, 2, 4);
        rig.profiles().recordResult(QStringLiteral("m7"), 4, 3, 4);
        QCOMPARE(math->countText(), QStringLiteral("2 of 12 lessons"));
        QCOMPARE(math->progress(), 2.0 / 12);
        QCOMPARE(home->starText(), QStringLiteral("⭐ 5"));

        // After a grade change the old grade's lessons no longer count on the
        // cards, but their stars stay in the total.
        const Profile p = *rig.profiles().state().active();
        // `p` was read after both results were recorded, so replacing the profile with a copy of
        // it changes the grade and keeps them.
        rig.profiles().replace(p.copyWith(2));
        QCOMPARE(math->countText(), QStringLiteral("0 of 3 lessons"));
        // Grade 2 has only a mathematics file, so English now behaves as science did.
        QVERIFY(!card(*home, Subject::english)->showsProgress());
        QCOMPARE(home->starText(), QStringLiteral("⭐ 5"));

        rig.setLang(AppLang::ar);
        QCOMPARE(math->countText(), QStringLiteral("٠ من ٣ دروس"));
        QCOMPARE(math->labelText(), QStringLiteral("الرياضيات"));
        // Arabic counts 11 and up with the singular, and two with the dual.
        rig.profiles().replace(p.copyWith(1));
        // Back in grade 1 the two earlier results count again.
        QCOMPARE(math->countText(), QStringLiteral("٢ من ١٢ درس"));
        // The dual form already says two, so no numeral stands before the noun.
        QCOMPARE(card(*home, Subject::english)->countText(), QStringLiteral("٠ من درسين"));
    }

    void starTotalDigits_data()
    {
        QTest::addColumn<AppLang>("lang");
        QTest::addColumn<bool>("arabicDigits");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("spoken"); // what a screen reader hears of the pill
        QTest::newRow("arabic digits") << AppLang::ar << true << QStringLiteral("⭐ ١٢") << QStringLiteral("١٢ نجمة");
        QTest::newRow("western digits") << AppLang::ar << false << QStringLiteral("⭐ 12") << QStringLiteral("12 نجمة");
        // The digit flag is on here too, yet western digits are expected: it matters only in
        // Arabic.
        QTest::newRow("english") << AppLang::en << true << QStringLiteral("⭐ 12") << QStringLiteral("12 stars");
    }

    void starTotalDigits()
    {
        QFETCH(AppLang, lang);
        QFETCH(bool, arabicDigits);
        QFETCH(QString, expected);
        QFETCH(QString, spoken);
        Rig rig;
        rig.addChild();
        auto home = rig.screen();
        // Four lessons at 3 stars each make 12, a total of two digits.
        for (int i = 0; i < 4; ++i)
            rig.profiles().recordResult(QStringLiteral("m%1").arg(i + 1), 5, 3, 5);
        // The rig starts in Arabic with Arabic digits, so the first row sets what is already set,
        // and the second changes the digits but not the language.
        QCOMPARE(home->starText(), QStringLiteral("⭐ ١٢"));
        // The digit setting alone redraws the screen.
        rig.setLang(lang, arabicDigits);
        QCOMPARE(home->starText(), expected);
        // The spoken name has to use words for the star emoji and follow the same digit setting as
        // the visible text.
        QAccessibleInterface* pill = QAccessible::queryAccessibleInterface(home->findChild<QWidget*>("starPill"));
        QCOMPARE(pill->role(), QAccessible::StaticText);
        QCOMPARE(pill->text(QAccessible::Name), spoken);
    }

    void greetingOncePerScreenAndOnTheSpeaker()
    {
        Rig rig;
        rig.addChild();
        auto home = rig.screen();
        QVERIFY(rig.narrator->spoken.isEmpty()); // not before the first frame
        // Moves no time, but runs what is already due, which includes the screen's first frame and
        // its greeting.
        rig.clock->advance(0);
        QCOMPARE(rig.narrator->spoken, QStringList{QStringLiteral("ar: تحب نتعلم إيه النهارده؟")});
        QCOMPARE(home->bubble()->text(), QStringLiteral("تحب نتعلم إيه النهارده؟"));

        // Rebuilds and a return to the screen say nothing more.
        rig.profiles().recordResult(QStringLiteral("m1"), 1, 1, 1);
        home->hide();
        home->show();
        rig.clock->advance(100);
        QCOMPARE(rig.narrator->spoken.size(), 1);

        rig.setLang(AppLang::en);
        QCOMPARE(home->bubble()->text(), QStringLiteral("What shall we learn today?"));
        tap(home->bubble()->speakerButton());
        QCOMPARE(rig.narrator->last(), QStringLiteral("en: What shall we learn today?"));
        // Two in all, the first greeting and the speaker's: changing the language rewrote the
        // bubble without speaking.
        QCOMPARE(rig.narrator->spoken.size(), 2);

        // A screen gone before its first frame stays silent.
        auto gone = rig.screen();
        // Destroyed while its greeting is still pending. The clock then runs, so a callback that
        // outlived the screen would show up as a third line.
        gone.reset();
        rig.clock->advance(0);
        QCOMPARE(rig.narrator->spoken.size(), 2);
    }

    void speakerWhileASentenceIsSaidGreetsOnce()
    {
        Rig rig;
        rig.addChild();
        // Spoken before the screen exists and never finished by the test, so the narrator is still
        // busy when the first frame comes.
        rig.narrator->speak(QStringLiteral("Welcome!"), AppLang::en); // still being said
        auto home = rig.screen();
        rig.clock->advance(0);
        QCOMPARE(rig.narrator->spoken.size(), 1); // the greeting waits for it
        tap(home->bubble()->speakerButton()); // the child asks now: it is cut off
        // Runs out the whole wait. If the tap had not cancelled the waiting greeting, it would be
        // said now as a third entry.
        rig.clock->advance(HomeScreen::kSentenceWaitMs);
        QCOMPARE(rig.narrator->spoken, (QStringList{"en: Welcome!", QStringLiteral("ar: تحب نتعلم إيه النهارده؟")}));
    }

    void topRowShowsTheChildAsPlainText()
    {
        Rig rig;
        // Outer spaces are to be trimmed and the tags shown as typed, not as bold. The length is
        // there for the narrow window below.
        rig.addChild(QStringLiteral("  <b>Omar</b> Abdelrahman Mohamed Elsayed Mostafa  "));
        rig.setLang(AppLang::en);
        auto home = rig.screen();
        QCOMPARE(home->nameText(), QStringLiteral("<b>Omar</b> Abdelrahman Mohamed Elsayed Mostafa"));
        QCOMPARE(home->avatarText(), QStringLiteral("🐱"));
        QCOMPARE(home->starText(), QStringLiteral("⭐ 0"));
        QCOMPARE(button(*home, "rewardsButton")->toolTip(), QStringLiteral("My rewards"));
        QCOMPARE(button(*home, "switchChildButton")->toolTip(), QStringLiteral("Switch child"));
        QCOMPARE(button(*home, "parentsButton")->toolTip(), QStringLiteral("Parents"));

        // A narrow window cuts the name; the buttons keep their room.
        home->resize(560, 480);
        // Lets the pending layout run, since the geometry read below would otherwise be that of
        // the old size.
        QCoreApplication::processEvents();
        auto* name = home->findChild<ElidedLabel*>(QStringLiteral("childName"));
        QVERIFY(name->shownText().endsWith(QChar(0x2026)));
        QVERIFY(name->shownText().startsWith(QStringLiteral("<b>Omar")));
        const QRect parents = button(*home, "parentsButton")->geometry();
        // The button's geometry is relative to its parent, so the parent's position is added
        // before comparing with the screen's rectangle.
        QVERIFY(home->rect().contains(parents.translated(button(*home, "parentsButton")->parentWidget()->pos())));
        // Right against left holds because the language is English; in Arabic the row is mirrored.
        QVERIFY(name->geometry().right() < home->findChild<QWidget*>(QStringLiteral("starPill"))->geometry().left());
    }

    // The rows cover a lower limit, the range between and an upper limit. They fit 0.6 of the
    // height held between 90 and 190: 250 gives 150, while 100 would give 60 and 600 would give
    // 360.
    void mascotSize_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("size");
        QTest::newRow("short") << 100.0 << 90.0;
        QTest::newRow("between") << 250.0 << 150.0;
        QTest::newRow("tall") << 600.0 << 190.0;
    }

    void mascotSize()
    {
        QFETCH(double, height);
        QFETCH(double, size);
        QCOMPARE(HomeScreen::mascotSizeFor(height), size);
    }

    void layoutFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<AppLang>("lang");
        QTest::newRow("1280x720 arabic") << QSize(1280, 720) << AppLang::ar;
        QTest::newRow("1280x720 english") << QSize(1280, 720) << AppLang::en;
        QTest::newRow("1920x1080 arabic") << QSize(1920, 1080) << AppLang::ar;
    }

    void layoutFitsTheScreen()
    {
        QFETCH(QSize, size);
        QFETCH(AppLang, lang);
        Rig rig;
        rig.addChild();
        rig.setLang(lang);
        auto home = rig.screen(size);
        QCoreApplication::processEvents();
        // Qt will not make a widget smaller than its minimum size, so an unchanged size shows that
        // the content fits.
        QCOMPARE(home->size(), size);
        // The upper limit from the mascot size test, reached at both screen heights.
        QCOMPARE(home->mascot()->mascotSize(), 190.0);
        // Three cards of one width side by side, inside the screen, beside
        // the mascot's column; mathematics first in reading order.
        const QList<SubjectCard*> cards = home->cards();
        QCOMPARE(cards.size(), 3);
        QCOMPARE(cards[0]->subject(), Subject::math);
        // Mapped into the screen's coordinates, because the mascot and the cards may sit in
        // different containers and could not be compared otherwise.
        const QRect mascot(home->mascot()->mapTo(home.get(), QPoint()), home->mascot()->size());
        QVERIFY(home->rect().contains(mascot));
        for (SubjectCard* c : cards) {
            const QRect g(c->mapTo(home.get(), QPoint()), c->size());
            QVERIFY(home->rect().contains(g));
            // A width that does not divide by three leaves spare pixels, so cards may differ by
            // one.
            QVERIFY(qAbs(c->width() - cards[0]->width()) <= 1);
            QVERIFY(!g.intersects(mascot));
        }
        // Both sides are booleans, so one line checks both languages: the first card is rightmost
        // in Arabic and leftmost in English.
        QCOMPARE(cards[0]->x() > cards[2]->x(), lang == AppLang::ar);
    }

    void subjectCardOpensItsMap()
    {
        Rig rig;
        rig.addChild();
        auto home = rig.screen();
        // Science has no lesson file in this rig, and its card must open all the same.
        tap(card(*home, Subject::science));
        QCOMPARE(rig.sfx->played, QList<Sfx>{Sfx::tap});
        QCOMPARE(rig.router().stack(), (QStringList{QStringLiteral("/home"), QStringLiteral("/subject/science")}));
    }

    // The tap is handed to the speakers on its own thread: the world map,
    // built on the tap's own turn of the UI thread, neither delays nor
    // swallows it. The UI thread turns no more until the sound is out.
    void tapSoundIsOutWhileTheMapIsBuilt()
    {
        // Declared before the rig because the lambdas below hold it by reference, and the sound
        // thread may write to it until the rig is gone.
        test::PcmOutputLog output;
        Rig rig([&output](ProviderContainer& c) {
            // Puts the real player on a real thread in place of the rig's recording one; only the
            // final output is fake. The factory captures the thread by shared pointer, which keeps
            // it alive for the player.
            c.overrideWith(sfxProvider(), [&output](ProviderContainer&) {
                auto thread = std::make_shared<ServiceThread>(QStringLiteral("sound effects"));
                return std::make_shared<AudioSoundEffects>([&output, thread] {
                    return std::make_unique<QtSoundEffectPlayer>(AssetBundle(), Future<void>::ready(), thread,
                                                                 [&output] {
                                                                     return std::make_unique<test::FakePcmOutput>(output);
                                                                 });
                });
            });
            // Replaces the rig's routes so that a subject opens the real world map, the slow work
            // the sound has to get past.
            test::routeToStandIns(c, {"/", "/profiles", "/onboarding", "/home"}, [](ProviderContainer& c) {
                return QList<Route>{{QStringLiteral("/subject/:subject"), [&c](const RouteMatch& m) {
                                         return new WorldMapScreen(c, subjectFromName(m.params.value("subject")));
                                     }}};
            });
        });
        rig.addChild();
        auto home = rig.screen();
        tap(card(*home, Subject::math));
        // Checked straight after the click with no wait between, so the map was built during the
        // tap itself.
        QVERIFY(qobject_cast<WorldMapScreen*>(rig.router().currentScreen())->map());

        QFile file(AssetBundle().filePath(QStringLiteral("assets/audio/sfx/tap.wav")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const PcmSound tapSound = readWav(file.readAll());
        // The bytes in the shortest allowed write, multiplied before dividing so that little is
        // lost to rounding. For example, 88,200 bytes a second and 100 ms would give 8,820.
        const qsizetype least = tapSound.bytesPerSecond() * QtSoundEffectPlayer::kMinWriteMs / 1000;
        // Blocks the UI thread without running its events, so a sound that needed that thread to
        // move on would never arrive.
        QVERIFY(output.waitForWritten(least));
        const test::PcmOutputLog::Seen seen = output.snapshot();
        // Exactly one restart, sized to the padded sound: a second would mean the tap was cut and
        // begun again.
        QCOMPARE(seen.calls.filter("restart"), QStringList{QStringLiteral("restart %1").arg(least)});
        // The whole tap, then silence to fill the output, in one write.
        QCOMPARE(seen.written, tapSound.paddedTo(least));
        // The current thread is the UI thread, and it must not have touched the output at all.
        QVERIFY(!seen.threads.contains(QThread::currentThread()));
    }

    void buttonsGoWhereTheySay()
    {
        Rig rig;
        rig.addChild();
        auto home = rig.screen();
        tap(button(*home, "rewardsButton"));
        QCOMPARE(rig.router().stack(), (QStringList{QStringLiteral("/home"), QStringLiteral("/rewards")}));
        // Back to /home, so that the next expected stack again has just two entries.
        rig.router().pop();
        tap(button(*home, "parentsButton"));
        QCOMPARE(rig.router().stack(), (QStringList{QStringLiteral("/home"), QStringLiteral("/parents")}));
        rig.router().pop();

        tap(button(*home, "switchChildButton"));
        // The stack is replaced rather than added to, so there is no way back to a home screen
        // without a child.
        QCOMPARE(rig.router().stack(), QStringList{QStringLiteral("/profiles")});
        QVERIFY(!rig.profiles().state().activeId);
        // The stored choice goes too, not only the one in memory, while the next line checks that
        // the child's profile itself is kept.
        QVERIFY(!rig.store->values.contains(QStringLiteral("activeProfile")));
        QCOMPARE(rig.profiles().state().profiles.size(), 1);
        // Without a child the screen shows nothing, and says nothing.
        QVERIFY(!home->showsProfile());
        // The clock has not moved since the screen was made, so the first greeting is still
        // pending here and must be dropped now that no child is active.
        rig.clock->advance(0);
        QVERIFY(rig.narrator->spoken.isEmpty());
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include has to follow because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestHomeScreen)
#include "test_home_screen.moc"
