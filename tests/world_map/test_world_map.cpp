/*
 * Checks the lesson map from its rules up to the whole screen: which stops are open, how they
 * look, how mouse, wheel, touch and keys move along them, and what shows while content loads or
 * fails. The rule tests call stopOffset and mapUnits directly. The others build their own Rig,
 * which puts a made-up curriculum behind the content repository and adds a grade 1 child, then act
 * through the profile store, the router or input events and read the effect from widgets, route
 * and recorded sounds. Stars recorded before screen() test the first layout, later ones the live
 * update.
 */
#include "core/providers/providers.h"
#include "core/router/redirect.h"
#include "routes.h"
#include "core/theme.h"
#include "core/voice_providers.h"
#include "fake_narrator.h"
#include "features/home/home_screen.h"
#include "features/world_map/lesson_node.h"
#include "features/world_map/map_stops.h"
#include "features/world_map/unit_panel.h"
#include "features/world_map/world_map.h"
#include "features/world_map/world_map_screen.h"
#include "memory_store.h"
#include "screen_rig.h"
#include "core/animation_providers.h"
#include "widgets/accessibility.h"
#include "widgets/flat_icon_button.h"
#include "widgets/paint_helpers.h"
#include "widgets/round_icon_button.h"
#include "widgets/speech_bubble.h"
#include "widgets/spinner.h"
#include "widgets/star_row.h"

#include <QAccessible>
#include <QJsonDocument>
#include <QLabel>
#include <QPointingDevice>
#include <QScrollBar>
#include <QtTest>

using namespace tiko;

namespace {

// Units of 3, 2, 5 and 4 lessons: "u1l1" ... "u4l4". Wider than any window.
QString curriculum()
{
    // The sizes differ so that a mistake in counting across units shows: unit 3 starts at index 3
    // + 2 = 5, and there are 14 lessons in all.
    QStringList units;
    const QList<int> sizes{3, 2, 5, 4};
    for (int u = 1; u <= sizes.size(); ++u) {
        QStringList lessons;
        for (int l = 1; l <= sizes[u - 1]; ++l)
            lessons.append(QStringLiteral(R"({"id":"u%1l%2","title":{"ar":"درس %2","en":"Lesson %2 of unit %1"},)"
                                          R"("emoji":"🍎","activities":[{"type":"multipleChoice","pool":[{"options":[1,2],"answer":0}]}]})")
                               .arg(u)
                               .arg(l));
        // Unit 2 goes without an emoji to exercise the fallback picture. The fragment carries its
        // own trailing comma, so leaving it out still gives valid JSON.
        const QString emoji = u == 2 ? QString() : QStringLiteral(R"("emoji":"➕",)");
        // The emoji and the lessons go in with one two-argument arg(), which fills %2 and %3 in a
        // single pass and does not search the inserted text for more placeholders.
        units.append(QStringLiteral(R"({"id":"u%1",%2"title":{"ar":"الوحدة رقم %1","en":"Numbers %1"},"lessons":[%3]})")
                         .arg(u)
                         .arg(emoji, lessons.join(',')));
    }
    return QStringLiteral(R"({"grade":1,"subject":"math","units":[%1]})").arg(units.join(','));
}

// The three subjects stand for the three ways loading can go: math loads, english arrives but does
// not parse, and science stays pending until a test completes the promise. A path found in neither
// place fails.
struct Rig : test::ScreenRig {
    std::optional<test::DirectionFollowsLanguage> direction; // set once the store is bound
    QHash<QString, QString> files{{QStringLiteral("assets/content/grade1/math.json"), curriculum()},
                                  {QStringLiteral("assets/content/grade1/english.json"), QStringLiteral("{ broken")}};
    Promise<QString> science; // grade 1 science arrives when the test says

    Rig()
    {
        // The lambdas read files and science through this, so the rig must stay alive and in place
        // while the repository is in use.
        container.overrideWith(contentRepositoryProvider(), [this](ProviderContainer&) {
            return std::make_shared<ContentRepository>([this](const QString& path) {
                if (path == QStringLiteral("assets/content/grade1/science.json"))
                    return science.future();
                // The message ends in the path asked for, which lets failuresSayWhy tell from the
                // error text that grade 2 was requested.
                if (!files.contains(path))
                    return Future<QString>::failedWith(ArgumentError("Unable to load asset: " + path));
                return Future<QString>::ready(files.value(path));
            });
        });
        test::routeToStandIns(container,
                              {"/", "/profiles", "/onboarding", "/home", "/subject/:subject", "/lesson/:subject/:lessonId"});
        direction.emplace(container);
        // The child is in grade 1 because the content paths above are for grade 1. Without an
        // active child the screen shows no map.
        container.read(profilesProvider()).add(QStringLiteral("Salma"), QStringLiteral("🐱"), 1);
        router().go(QStringLiteral("/subject/math"));
    }

    // The caller owns the screen and declares it after the rig, so it is destroyed first, while
    // the container it uses still exists.
    std::unique_ptr<WorldMapScreen> screen(Subject subject = Subject::math, QSize size = {1280, 720})
    {
        auto s = std::make_unique<WorldMapScreen>(container, subject);
        s->resize(size);
        s->show();
        // Pending layout and paint events run here, so callers can read positions and sizes at
        // once.
        QCoreApplication::processEvents();
        return s;
    }
};

void tap(QWidget* w)
{
    // The click lands in the middle of the widget in its own coordinates, wherever the widget is
    // on the screen.
    QTest::mouseClick(w, Qt::LeftButton, {}, QRect(QPoint(), w->size()).center());
}

// Which stops are open, as "1" and "0", and where the highlight is.
QString openPattern(const QList<MapUnit>& units)
{
    // One character per stop and a bar after each unit. The highlight is tested first because such
    // a stop is open too and would otherwise print as 1; a new child gives "*00|00|00000|0000|".
    QString out;
    for (const MapUnit& u : units) {
        for (const MapStop& s : u.stops)
            out += s.isNext() ? QLatin1Char('*') : s.unlocked ? QLatin1Char('1') : QLatin1Char('0');
        out += QLatin1Char('|');
    }
    return out;
}

bool wholeInView(const WorldMap& map, const LessonNode& node)
{
    // The node's rectangle is moved into viewport coordinates and must fit completely; a stop cut
    // off at an edge counts as out of view. The node has to be a descendant of the viewport for
    // mapTo to work.
    return map.viewport()->rect().contains(QRect(node.mapTo(map.viewport(), QPoint()), node.size()));
}

} // namespace

// Qt Test runs each private slot as a test, once per row when a slot of the same name ending in
// _data supplies rows. initTestCase runs once before them all.
class TestWorldMap : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode sends the standard paths to separate test locations, so a run does not touch
        // the user's own files. It has to be on before anything asks for a path.
        QStandardPaths::setTestModeEnabled(true);
        loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts"));
    }

    void offsetsZigZag_data()
    {
        // Offsets are signed: a positive one puts the stop below the middle of the row, a negative
        // one above it. The fourth stop is the first to go above.
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("offset");
        QTest::newRow("first") << 0 << 0.0;
        QTest::newRow("second") << 1 << 0.4818;
        QTest::newRow("third") << 2 << 0.2578;
        QTest::newRow("fourth") << 3 << -0.3439;
    }

    void offsetsZigZag()
    {
        QFETCH(int, index);
        QFETCH(double, offset);
        // The expected values are rounded to four decimals, which can be off by 0.00005, so the
        // tolerance is just above that.
        QVERIFY(qAbs(stopOffset(index) - offset) < 1e-4);
    }

    void lessonsOpenOneAfterAnother_data()
    {
        QTest::addColumn<QStringList>("results"); // "id=stars"
        QTest::addColumn<QString>("pattern");
        // A stop is open when it has stars, when the lesson before it has stars, or when it is the
        // very first. The star marks every open stop without stars, so there may be several.
        QTest::newRow("new child") << QStringList{} << "*00|00|00000|0000|";
        QTest::newRow("one star") << QStringList{"u1l1=1"} << "1*0|00|00000|0000|";
        QTest::newRow("across units") << QStringList{"u1l1=3", "u1l2=2", "u1l3=1"} << "111|*0|00000|0000|";
        // Stars kept from before the curriculum changed (a lesson put in
        // before the played ones): what was earned stays open, the lesson
        // after it opens, and every open lesson without stars stands out.
        QTest::newRow("gap") << QStringList{"u1l2=2"} << "*1*|00|00000|0000|";
        // Only the third lesson of unit 4 has stars: it stays open, the fourth opens after it, and
        // the first lesson of all is open regardless. The lessons between stay locked.
        QTest::newRow("last") << QStringList{"u4l3=1"} << "*00|00|00000|001*|";
        QTest::newRow("new lessons among played ones")
            << QStringList{"u1l1=3", "u1l3=2", "u2l1=1", "u2l2=3", "u3l2=1"} << "1*1|11|*1*00|0000|";
    }

    void lessonsOpenOneAfterAnother()
    {
        QFETCH(QStringList, results);
        QFETCH(QString, pattern);
        // The rule runs on parsed content alone, with no screen or container.
        const SubjectContent content
            = SubjectContent::fromJson(QJsonDocument::fromJson(curriculum().toUtf8()).object());
        Profile p;
        // Each entry is split at the equals sign, so "u1l2=2" gives the id u1l2 and 2 stars. The
        // result is assigned back to p, so the entries of a row add up.
        for (const QString& r : results)
            p = p.withResult(r.section('=', 0, 0), 1, r.section('=', 1).toInt(), 1);
        const QList<MapUnit> units = mapUnits(content, p);
        QCOMPARE(openPattern(units), pattern);
        // The index runs on across units and starts at 0, while the unit's number starts at 1.
        // Unit 2 has no emoji in the curriculum and gets the book.
        QCOMPARE(units[2].stops[0].index, 5);
        QCOMPARE(units[2].number, 3);
        QCOMPARE(units[1].emoji, QStringLiteral("📘"));
    }

    void newChildSeesOneOpenStop()
    {
        Rig rig;
        auto screen = rig.screen();
        WorldMap* map = screen->map();
        QVERIFY(map);
        const QList<LessonNode*> nodes = map->nodes();
        QCOMPARE(nodes.size(), 14);
        const QColor mathBlue = QColor::fromRgba(color(Subject::math));
        // The first stop is the one to play next, so it is larger than the others (96 against 84)
        // and has a gold border.
        QCOMPARE(nodes[0]->diameter(), 96.0);
        QCOMPARE(nodes[0]->borderWidth(), 6.0);
        QCOMPARE(nodes[0]->borderColor(), palette::gold);
        QCOMPARE(nodes[0]->fillColor(), mathBlue);
        QCOMPARE(nodes[0]->titleColor(), palette::ink);
        for (int i = 1; i < nodes.size(); ++i) {
            QCOMPARE(nodes[i]->diameter(), 84.0);
            QCOMPARE(nodes[i]->borderColor(), QColor(Qt::white));
            QCOMPARE(nodes[i]->fillColor(), palette::lockedNode);
            QCOMPARE(nodes[i]->titleColor(), palette::muted);
            QCOMPARE(nodes[i]->starRow()->stars(), 0);
        }
        // A white lock in the grey badge, not the lesson's picture.
        auto whiteInTheMiddle = [](LessonNode* node) {
            // Counts pure white pixels in the 36 by 36 square around the circle's centre. The
            // circle is in widget units and the image in pixels, so this counts on a device pixel
            // ratio of 1.
            const QImage image = node->grab().toImage();
            const QPoint mid = node->circleRect().center().toPoint();
            int white = 0;
            for (int y = -18; y < 18; ++y)
                for (int x = -18; x < 18; ++x)
                    white += image.pixelColor(mid + QPoint(x, y)).rgb() == QColor(Qt::white).rgb();
            return white;
        };
        // The lock must cover more than 150 of the 1296 pixels. The open stop must have none,
        // which shows that its picture is drawn instead of a lock.
        QVERIFY(whiteInTheMiddle(nodes[1]) > 150);
        QCOMPARE(whiteInTheMiddle(nodes[0]), 0);
        const QImage locked = nodes[1]->grab().toImage();
        // In a circle 84 across, 20 in and 20 down from the corner is about 31 from the centre:
        // inside the radius of 42, yet outside the middle square where the lock was counted.
        QCOMPARE(locked.pixelColor(nodes[1]->circleRect().topLeft().toPoint() + QPoint(20, 20)).rgb(),
                 palette::lockedNode.rgb());

        QCOMPARE(screen->background(), mixed(mathBlue, Qt::white, 0.85));
        // The bottom left corner is read from a real grab, so the colour must be painted and not
        // just reported.
        QCOMPARE(screen->grab().toImage().pixelColor(2, screen->height() - 2).rgb(),
                 screen->background().rgb());
        QCOMPARE(screen->findChild<SpeechBubble*>()->text(), QStringLiteral("اختار درس من الخريطة!"));
        QCOMPARE(screen->findChild<SpeechBubble*>()->maxLines(), 1);
        QVERIFY(!screen->findChild<SpeechBubble*>()->speakerButton()->isVisible());
        QVERIFY(rig.narrator->spoken.isEmpty());
    }

    void starsOpenTheNextStopInPlace()
    {
        Rig rig;
        auto screen = rig.screen();
        // The list is taken before any result is recorded. Comparing it later compares pointers,
        // so rebuilding the nodes would fail even if they looked the same.
        const QList<LessonNode*> nodes = screen->map()->nodes();
        rig.profiles().recordResult(QStringLiteral("u1l1"), 2, 1, 4);
        QCOMPARE(screen->map()->nodes(), nodes); // the same stops, updated
        QCOMPARE(nodes[0]->starRow()->stars(), 1);
        // The highlight moves on: the played stop shrinks to the common size and its neighbour
        // takes over the larger circle and the gold border.
        QCOMPARE(nodes[0]->diameter(), 84.0);
        QCOMPARE(nodes[1]->diameter(), 96.0);
        QCOMPARE(nodes[1]->borderColor(), palette::gold);
        QCOMPARE(nodes[2]->fillColor(), palette::lockedNode);

        // The last lesson of unit 1 opens the first of unit 2.
        rig.profiles().recordResult(QStringLiteral("u1l2"), 4, 3, 4);
        rig.profiles().recordResult(QStringLiteral("u1l3"), 4, 3, 4);
        // Unit 1 holds indexes 0 to 2, so index 3 is the first stop of unit 2.
        QVERIFY(nodes[3]->stop().isNext());
        QCOMPARE(nodes[3]->stop().lesson.id, QStringLiteral("u2l1"));
        // A poorer replay keeps the better stars.
        rig.profiles().recordResult(QStringLiteral("u1l2"), 1, 1, 4);
        QCOMPARE(nodes[1]->starRow()->stars(), 3);
    }

    void tapsOpenLessonsAndLocksSayNo()
    {
        Rig rig;
        auto screen = rig.screen();
        const QList<LessonNode*> nodes = screen->map()->nodes();
        // Only the first lesson is open for a new child, so this one is locked: it plays the wrong
        // sound and the route stays.
        tap(nodes[1]);
        QCOMPARE(rig.sfx->played, QList<Sfx>{Sfx::wrong});
        QCOMPARE(rig.router().location(), QStringLiteral("/subject/math"));
        tap(nodes[0]);
        QCOMPARE(rig.sfx->played, (QList<Sfx>{Sfx::wrong, Sfx::tap}));
        // The lesson is pushed on top of the map, so that going back returns to it. The home
        // button further down replaces the whole stack instead.
        QCOMPARE(rig.router().stack(), (QStringList{QStringLiteral("/subject/math"), QStringLiteral("/lesson/math/u1l1")}));

        rig.router().pop();
        tap(screen->findChild<RoundIconButton*>(QStringLiteral("homeButton")));
        QCOMPARE(rig.router().stack(), QStringList{QStringLiteral("/home")});
    }

    void unitHeadingsAndTitles_data()
    {
        QTest::addColumn<AppLang>("lang");
        QTest::addColumn<bool>("arabicDigits");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("stop");
        // The digits setting changes the heading's number, which the program writes, but not the
        // titles, which come from the content with their own digits.
        QTest::newRow("arabic") << AppLang::ar << true << QStringLiteral("📘 الوحدة ٢") << QStringLiteral("الوحدة رقم 2")
                                << QStringLiteral("درس 1");
        QTest::newRow("western") << AppLang::ar << false << QStringLiteral("📘 الوحدة 2")
                                 << QStringLiteral("الوحدة رقم 2") << QStringLiteral("درس 1");
        // Arabic digits are switched on here too and must have no effect in English.
        QTest::newRow("english") << AppLang::en << true << QStringLiteral("📘 Unit 2") << QStringLiteral("Numbers 2")
                                 << QStringLiteral("Lesson 1 of unit 2");
    }

    void unitHeadingsAndTitles()
    {
        QFETCH(AppLang, lang);
        QFETCH(bool, arabicDigits);
        QFETCH(QString, heading);
        QFETCH(QString, title);
        QFETCH(QString, stop);
        Rig rig;
        auto screen = rig.screen();
        QCOMPARE(screen->map()->panels()[0]->headingText(), QStringLiteral("➕ الوحدة ١"));
        // The language changes while the screen is open, so the existing map has to show the new
        // texts.
        rig.setLang(lang, arabicDigits);
        const UnitPanel* second = screen->map()->panels()[1];
        QCOMPARE(second->headingText(), heading);
        QCOMPARE(second->titleText(), title);
        QCOMPARE(second->nodes()[0]->titleText(), stop);
        QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("subjectLabel"))->text(),
                 lang == AppLang::en ? QStringLiteral("Math") : QStringLiteral("الرياضيات"));
    }

    void stopsFollowThePath()
    {
        Rig rig;
        auto screen = rig.screen();
        const UnitPanel* first = screen->map()->panels()[0];
        const QList<LessonNode*> nodes = first->nodes();
        // Offset 0 is the middle of the row, 0.48 far below it, 0.26 between.
        QVERIFY(nodes[1]->y() > nodes[2]->y());
        QVERIFY(nodes[2]->y() > nodes[0]->y());
        const int rowBottom = first->height() - UnitPanel::kPadV;
        // Even the lowest stop, with its title and stars, must end above the panel's lower
        // padding.
        QVERIFY(nodes[1]->geometry().bottom() < rowBottom);
        // Arabic: the path starts at the right.
        QVERIFY(nodes[0]->x() > nodes[1]->x());
        QVERIFY(screen->map()->panels()[0]->x() > screen->map()->panels()[1]->x());
        QCOMPARE(nodes[0]->width(), LessonNode::kWidth);
    }

    void scrolling_data()
    {
        QTest::addColumn<AppLang>("lang");
        QTest::newRow("arabic") << AppLang::ar;
        QTest::newRow("english") << AppLang::en;
    }

    void scrolling()
    {
        QFETCH(AppLang, lang);
        Rig rig;
        rig.setLang(lang);
        auto screen = rig.screen();
        WorldMap* map = screen->map();
        QWidget* viewport = map->viewport();
        // The path must be longer than the view by more than the 200 pixels dragged below, or the
        // scroll would stop at its end.
        QVERIFY(map->horizontalScrollBar()->maximum() > 300);
        // scrolled() measures from the start of the path, so the same numbers hold for Arabic,
        // where the start is at the right, and for English.
        QCOMPARE(map->scrolled(), 0);
        LessonNode* first = map->nodes()[0];
        QVERIFY(viewport->rect().contains(first->mapTo(viewport, QPoint())));

        // A drag that starts on an open stop moves the map and taps nothing.
        // The pointer's places are fixed on the window; the stop moves away
        // under it.
        QWidget* window = screen->window();
        // The Arabic path runs to the left, so the pointer has to move right to bring later stops
        // into view; in English it moves left.
        const int toward = lang == AppLang::ar ? 1 : -1; // pulling the path forward
        const QPoint at = first->mapTo(window, first->rect().center());
        // Events go to the window and not to the stop, so Qt delivers them as it would real ones.
        // Sent to the stop, their positions would shift as it scrolls away.
        QWindow* handle = window->windowHandle();
        QTest::mousePress(handle, Qt::LeftButton, {}, at);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(handle, at + QPoint(toward * 20 * step, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at + QPoint(toward * 200, 0));
        // Ten moves of 20 pixels make 200, and the map must follow the pointer one to one.
        QCOMPARE(map->scrolled(), 200);
        // The press began on an open stop, so a sound or a new route here would mean that the drag
        // also counted as a tap.
        QVERIFY(rig.sfx->played.isEmpty());
        QCOMPARE(rig.router().location(), QStringLiteral("/subject/math"));
        QVERIFY(!map->isDragging());

        // The wheel, down or sideways, goes on along the path.
        QWheelEvent down(QPointF(200, 200), viewport->mapToGlobal(QPointF(200, 200)), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &down);
        QCOMPARE(map->scrolled(), 200 + WorldMap::kWheelStepPx);
        QWheelEvent up(QPointF(200, 200), viewport->mapToGlobal(QPointF(200, 200)), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &up);
        QCOMPARE(map->scrolled(), 200);

        // A finger pulls it back; a plain tap on a stop still taps.
        static QPointingDevice* finger = QTest::createTouchDevice();
        const QPoint start = viewport->mapTo(window, viewport->rect().center());
        // A touch sequence is sent when its temporary object dies at the end of the statement, so
        // press, moves and release arrive as separate events.
        QTest::touchEvent(window, finger).press(0, start, window);
        for (int step = 1; step <= 5; ++step)
            QTest::touchEvent(window, finger).move(0, start - QPoint(toward * 20 * step, 0), window);
        QTest::touchEvent(window, finger).release(0, start - QPoint(toward * 100, 0), window);
        // Five moves of 20 against the path take 100 off the 200 reached before.
        QCOMPARE(map->scrolled(), 100);
        tap(map->nodes()[2]);
        // This is the only sound so far, so neither the mouse drag nor the finger set off a tap,
        // and tapping works again afterwards.
        QCOMPARE(rig.sfx->played, QList<Sfx>{Sfx::wrong});
    }

    void theNextLessonIsInView_data() { scrolling_data(); }

    void theNextLessonIsInView()
    {
        QFETCH(AppLang, lang);
        Rig rig;
        rig.setLang(lang);
        // Eight lessons played: the next, the fourth of unit 3, lies beyond
        // the first view of a small window.
        const QStringList played{"u1l1", "u1l2", "u1l3", "u2l1", "u2l2", "u3l1", "u3l2", "u3l3"};
        // The stars are recorded before the screen exists, so it is the first layout that has to
        // scroll to the next lesson.
        for (const QString& id : played)
            rig.profiles().recordResult(id, 1, 1, 1);
        auto screen = rig.screen(Subject::math, QSize(800, 600));
        WorldMap* map = screen->map();
        const auto inView = [map](const LessonNode* node) { return wholeInView(*map, *node); };
        QCOMPARE(map->nextNode()->stop().lesson.id, QStringLiteral("u3l4"));
        QVERIFY(map->scrolled() > 0);
        QVERIFY(inView(map->nextNode()));
        // The first stop must be out of view; otherwise the window would be wide enough to show
        // both and the test would prove nothing.
        QVERIFY(!inView(map->nodes().first()));

        // Back from lessons with their stars: the map follows the highlight.
        for (const char* id : {"u3l4", "u3l5", "u4l1", "u4l2"})
            rig.profiles().recordResult(id, 1, 1, 1);
        // Twelve lessons are now played, which leaves the thirteenth of 14 as next. The screen
        // stayed open meanwhile, so the map had to scroll by itself.
        QCOMPARE(map->nextNode()->stop().lesson.id, QStringLiteral("u4l3"));
        QVERIFY(inView(map->nextNode()));

        // Once the child moves the map, a new layout leaves it where it is.
        QWheelEvent back(QPointF(200, 200), map->viewport()->mapToGlobal(QPointF(200, 200)), QPoint(),
                         QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // The wheel turns back towards the start, away from the highlight. If the resize below
        // centred the highlight again, the position would change.
        QApplication::sendEvent(map->viewport(), &back);
        const int moved = map->scrolled();
        screen->resize(760, 600);
        QCoreApplication::processEvents();
        QCOMPARE(map->scrolled(), moved);
    }

    void keyboardFocusBringsTheStopIntoView_data() { scrolling_data(); }

    void keyboardFocusBringsTheStopIntoView()
    {
        QFETCH(AppLang, lang);
        Rig rig;
        rig.setLang(lang);
        auto screen = rig.screen(Subject::math, QSize(800, 600));
        WorldMap* map = screen->map();
        const auto inView = [map](const LessonNode* node) { return wholeInView(*map, *node); };
        // The order makes each step a long jump: to the end, back to the start, then to index 8,
        // the fourth lesson of unit 3, which is beyond the first view.
        for (LessonNode* node : {map->nodes().last(), map->nodes().first(), map->nodes().at(8)}) {
            node->setFocus(Qt::TabFocusReason);
            QVERIFY2(inView(node), qPrintable(node->stop().lesson.id));
        }
        QVERIFY(map->scrolled() > 0);
    }

    // The arrows walk the stops in path order, Home and End go to its ends,
    // Enter opens an open stop and a locked one says so; each stop is named
    // with its stars or its lock, and the home button with its place.
    void arrowsWalkTheStopsAndNameThem_data()
    {
        QTest::addColumn<AppLang>("lang");
        QTest::addColumn<QStringList>("names"); // of the first three stops, after two stars on the first
        QTest::addColumn<QString>("locked");
        QTest::addColumn<QString>("home");
        QTest::newRow("arabic") << AppLang::ar << QStringList{"درس ١، ٢ من ٣ نجوم", "درس ٢، ٠ من ٣ نجوم", "درس ٣، مقفول"}
                                << QStringLiteral("الدرس ده لسه مقفول: خلّص اللي قبله الأول")
                                << QStringLiteral("الصفحة الرئيسية");
        QTest::newRow("english") << AppLang::en
                                 << QStringList{"Lesson 1 of unit 1, 2 of 3 stars", "Lesson 2 of unit 1, 0 of 3 stars",
                                                "Lesson 3 of unit 1, locked"}
                                 << QStringLiteral("This lesson is locked: finish the one before it first")
                                 << QStringLiteral("Home");
    }

    void arrowsWalkTheStopsAndNameThem()
    {
        QFETCH(AppLang, lang);
        QFETCH(QStringList, names);
        QFETCH(QString, locked);
        QFETCH(QString, home);
        Rig rig;
        rig.setLang(lang);
        // Two stars on the first lesson give the three cases for a name: open with stars, open
        // without, and locked.
        rig.profiles().recordResult(QStringLiteral("u1l1"), 3, 2, 4);
        auto screen = rig.screen(Subject::math, QSize(800, 600));
        // QApplication::focusWidget() reports a widget only in the active window, so the screen
        // has to be activated before keys are sent.
        QApplication::setActiveWindow(screen.get());
        const QList<LessonNode*> nodes = screen->map()->nodes();
        for (int i = 0; i < names.size(); ++i) {
            QAccessibleInterface* stop = QAccessible::queryAccessibleInterface(nodes[i]);
            QCOMPARE(stop->role(), QAccessible::Button);
            QCOMPARE(stop->text(QAccessible::Name), names[i]);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(screen->findChild<RoundIconButton*>("homeButton"))
                     ->text(QAccessible::Name),
                 home);

        // The arrow keys follow what the eye sees: in Arabic the path goes left, so the left arrow
        // moves on.
        const Qt::Key forward = lang == AppLang::ar ? Qt::Key_Left : Qt::Key_Right;
        const Qt::Key back = lang == AppLang::ar ? Qt::Key_Right : Qt::Key_Left;
        // The focused widget is looked up at each press, so every key goes to the stop the last
        // one reached.
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        nodes[0]->setFocus(Qt::TabFocusReason);
        press(back); // nothing before the first stop
        QCOMPARE(QApplication::focusWidget(), nodes[0]);
        press(forward);
        QCOMPARE(QApplication::focusWidget(), nodes[1]);
        press(Qt::Key_End);
        QCOMPARE(QApplication::focusWidget(), nodes.last());
        QVERIFY(wholeInView(*screen->map(), *nodes.last()));
        press(Qt::Key_Home);
        QCOMPARE(QApplication::focusWidget(), nodes[0]);
        press(forward);
        press(forward);
        QCOMPARE(QApplication::focusWidget(), nodes[2]);
        press(Qt::Key_Return);
        // The second lesson has no stars yet, so the third is locked: Enter must say why and play
        // the wrong sound, and the route must not change.
        QCOMPARE(lastAnnouncement(screen.get()), locked);
        QCOMPARE(rig.sfx->played, QList<Sfx>{Sfx::wrong});
        QCOMPARE(rig.router().location(), QStringLiteral("/subject/math"));
        press(back);
        // One step back is the second lesson, open because the first has stars. Space must open it
        // just as Enter would.
        press(Qt::Key_Space);
        QCOMPARE(rig.router().location(), QStringLiteral("/lesson/math/u1l2"));
    }

    void loadingThenMap()
    {
        Rig rig;
        auto screen = rig.screen(Subject::science);
        QVERIFY(screen->isLoading());
        QVERIFY(!screen->map());
        QVERIFY(screen->findChild<Spinner*>());
        // No events are processed after this, so the screen has to swap the spinner for the map as
        // soon as the promise completes.
        rig.science.complete(curriculum());
        QVERIFY(!screen->isLoading());
        QVERIFY(screen->map());
        QCOMPARE(screen->map()->nodes().size(), 14);
        QCOMPARE(screen->background(), mixed(QColor::fromRgba(color(Subject::science)), Qt::white, 0.85));
    }

    void failuresSayWhy_data()
    {
        QTest::addColumn<Subject>("subject");
        QTest::addColumn<AppLang>("lang");
        // Only the start of the message is compared, since a parse error may add details after it.
        QTest::addColumn<QString>("start");
        QTest::newRow("broken, arabic") << Subject::english << AppLang::ar
                                        << QStringLiteral("حدث خطأ في تحميل الدروس\nInvalid JSON");
        QTest::newRow("missing, english")
            << Subject::math << AppLang::en
            << QStringLiteral("Couldn't load the lessons\nUnable to load asset: assets/content/grade2/math.json");
    }

    void failuresSayWhy()
    {
        QFETCH(Subject, subject);
        QFETCH(AppLang, lang);
        QFETCH(QString, start);
        Rig rig;
        rig.setLang(lang);
        // The grade changes before the screen is built, so the first load already asks for the
        // grade 2 path, which files does not hold.
        if (subject == Subject::math)
            rig.profiles().replace(rig.profiles().state().active()->copyWith(2)); // no grade 2 files here
        auto screen = rig.screen(subject);
        QVERIFY(!screen->map());
        QVERIFY2(screen->errorText().startsWith(start), qPrintable(screen->errorText()));
        // The label shows text from the error itself, so it must be plain text; otherwise Qt could
        // read parts of it as markup.
        QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("mapError"))->textFormat(), Qt::PlainText);
        tap(screen->findChild<RoundIconButton*>(QStringLiteral("homeButton")));
        QCOMPARE(rig.router().location(), QStringLiteral("/home"));
    }

    void withoutAChildThePageIsEmpty()
    {
        Rig rig;
        auto screen = rig.screen();
        QVERIFY(screen->map());
        // Deselecting the child while the map is open has to remove it without an error text. The
        // test does not navigate: the router leaves for the profiles page by itself.
        rig.profiles().select(std::nullopt);
        QVERIFY(!screen->map());
        QVERIFY(screen->errorText().isEmpty());
        QVERIFY(!screen->findChild<RoundIconButton*>(QStringLiteral("homeButton"))->isVisible());
        QCOMPARE(rig.router().location(), QStringLiteral("/profiles"));
    }

    void routesBuildTheScreens()
    {
        Rig rig;
        const QList<Route> routes = appRoutes(rig.container);
        auto build = [&](const QString& location) -> QWidget* {
            for (const Route& r : routes)
                if (const auto m = Router::match(r.pattern, location))
                    return r.build(*m);
            return nullptr;
        };
        std::unique_ptr<QWidget> science(build(QStringLiteral("/subject/science")));
        std::unique_ptr<QWidget> unknown(build(QStringLiteral("/subject/history")));
        std::unique_ptr<QWidget> home(build(QStringLiteral("/home")));
        QCOMPARE(qobject_cast<WorldMapScreen*>(science.get())->subject(), Subject::science);
        // A subject name that is not known falls back to math instead of failing.
        QCOMPARE(qobject_cast<WorldMapScreen*>(unknown.get())->subject(), Subject::math);
        QVERIFY(qobject_cast<HomeScreen*>(home.get()));
    }
};

// Supplies main() with the application object. The moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestWorldMap)
#include "test_world_map.moc"
