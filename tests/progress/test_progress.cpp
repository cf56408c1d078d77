/*
 * Checks the progress page of one child, its weekly figures and its PDF report against numbers
 * worked out by hand. The rigs put profiles, play history and lesson files in place first, then
 * open() routes to the page; a test reads the figures and labels from it, or calls saveReport()
 * and reads the PDF back as text. Pure helpers such as axisTop and reportFileName are tested by
 * tables of rows, without a rig. What a rig's viewer, report folder and store hold must be set
 * before the step that uses them, since the page acts on what it finds at that moment.
 */
#include "core/providers/providers.h"
#include "core/router/paths.h"
#include "core/theme.h"
#include "features/progress/progress_report.h"
#include "features/progress/progress_screen.h"
#include "features/progress/report_file.h"
#include "l10n/counted_texts.h"
#include "models/progress_figures.h"
#include "models/scoring.h"
#include "platform/asset_bundle.h"
#include "screen_rig.h"
#include "widgets/elided_label.h"
#include "widgets/pair_selector.h"
#include "widgets/primary_button.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace tiko;

namespace {

// Today in the rigs is Monday 4 January 2027: its week began on Saturday the 2nd.
const QDate kToday(2027, 1, 4);

// Three lessons of grade 1 mathematics and one of science.
const QString kGrade1Math = QStringLiteral(R"({"grade":1,"subject":"math","units":[
  {"id":"u1","lessons":[
    {"id":"m1","title":{"ar":"نعدّ لحد ١٠","en":"Count to 10"},"emoji":"🔢","activities":[{"type":"multipleChoice","count":1,"pool":[{"options":[1,2],"answer":0}]}]},
    {"id":"m2","title":{"ar":"الجمع","en":"Adding"},"activities":[{"type":"multipleChoice","count":1,"pool":[{"options":[1,2],"answer":0}]}]},
    {"id":"m3","title":{"ar":"الطرح","en":"Taking away"},"activities":[{"type":"multipleChoice","count":1,"pool":[{"options":[1,2],"answer":0}]}]}]}]})");
const QString kGrade1Science = QStringLiteral(R"({"grade":1,"subject":"science","units":[
  {"id":"u1","lessons":[
    {"id":"s1","title":{"ar":"النباتات","en":"Plants"},"activities":[{"type":"multipleChoice","count":1,"pool":[{"options":[1,2],"answer":0}]}]}]}]})");
// No lessons at all, although the seeded history has English play: time played in a subject must
// count even where there is nothing to practise.
const QString kGrade1English = QStringLiteral(R"({"grade":1,"subject":"english","units":[]})");

// Stars and plays are fixed at 1, as the order of weakness rests on firstTry over answered alone:
// lessonRecord(10, 4) is a lesson at 0.4.
QJsonObject lessonRecord(int answered, int firstTry)
{
    return {{"stars", 1}, {"correct", firstTry}, {"total", answered}, {"plays", 1},
            {"answered", answered}, {"firstTry", firstTry}};
}

// Takes minutes for easy sums and stores seconds, so play(12, ...) holds 720. Each entry counts as
// one lesson, so two entries of a subject in a week add up to two lessons.
QJsonObject play(int minutes, int answered, int firstTry, int stars)
{
    return {{"seconds", minutes * 60}, {"lessons", 1}, {"answered", answered}, {"firstTry", firstTry},
            {"stars", stars}};
}

QJsonObject day(const QDate& date, const QJsonObject& subjects)
{
    return {{"date", date.toString(Qt::ISODate)}, {"subjects", subjects}};
}

// The progress route over stand-ins for the other screens, reports going
// to a folder of the test's own and a viewer that notes what it opens.
struct ProgressRig : test::ScreenRig {
    // Removed from disk with the rig, so whatever is to be kept of a report has to be copied out
    // before the test ends.
    QTemporaryDir reports;
    // Gets a path even when viewerStarts is false: it tells that the viewer was asked, not that it
    // opened something.
    QStringList opened;
    // Read at the moment the viewer is called, so a test may change it after the rig is built, as
    // long as it does so before saveReport().
    bool viewerStarts = true;
    // Made by the first open() and used again by later ones, so a test can show the page in one
    // language and then in the other.
    std::unique_ptr<QStackedWidget> view;

    ProgressRig()
    {
        // Both functions capture this rig by pointer, so it has to stay where it was built. The
        // "reports" folder inside the temporary one is not made here, which lets a test put a
        // plain file in its place to make saving fail.
        container.overrideWithValue(reportPlatformProvider(), std::make_shared<ReportPlatform>(ReportPlatform{
            [this] { return reports.filePath(QStringLiteral("reports")); },
            [this](const QString& file) {
                opened.append(file);
                return viewerStarts;
            }}));
        test::routeToStandIns(container, {"/", "/profiles", "/onboarding", "/home", "/parents",
                                          "/lesson/:subject/:lessonId"},
                              [](ProviderContainer& c) {
                                  // Only this route builds the real page. The child comes from the
                                  // path, not from the active profile, so one child's progress can
                                  // be shown while another is playing.
                                  return QList<Route>{{QStringLiteral("/progress/:childId"), [&c](const RouteMatch& m) {
                                                           return new ProgressScreen(c, m.params.value("childId"));
                                                       }}};
                              });
    }

    // The page is built with a reference to the base rig's container, and base members are
    // destroyed after this body has run, so the widgets go first.
    ~ProgressRig() { view.reset(); }

    // The page of `childId` over the parents' area, once its lessons loaded.
    ProgressScreen* open(AppLang lang, QSize size = QSize(800, 600), const QString& childId = QStringLiteral("1"))
    {
        setLang(lang);
        if (!view)
            view.reset(router().view());
        view->resize(size);
        view->show();
        // Home, the parents' area and the progress page are stacked in this order, so a test can
        // check what is left below when the page leads elsewhere: starting a lesson must leave
        // just home and the lesson.
        router().go(paths::home());
        router().push(paths::parents());
        router().push(paths::progress(childId));
        settle();
        // Null when the router ended on some other screen; a QVERIFY on the result then stops the
        // test before the pointer is used.
        auto* screen = qobject_cast<ProgressScreen*>(router().currentScreen());
        if (screen)
            QTest::qWait(1); // the lessons' files load on the event loop
        settle();
        return screen;
    }
};

// Salma played today, on Saturday (this week) and twice three weeks ago;
// m2 is her weakest lesson, then s1, then m1; m3 was always right.
struct Rig : ProgressRig {
    // Asset path to JSON text; filled in the constructor before it is handed to serveContent.
    QHash<QString, QString> files;

    // By default Omar, "2", is the active child while open() shows "1", so the page is tested for
    // a child who is not playing. Tests that record new play pass "1" instead.
    explicit Rig(const QString& activeId = QStringLiteral("2"), const QString& name = QStringLiteral("سلمى"))
    {
        files.insert(QStringLiteral("assets/content/grade1/math.json"), kGrade1Math);
        files.insert(QStringLiteral("assets/content/grade1/science.json"), kGrade1Science);
        files.insert(QStringLiteral("assets/content/grade1/english.json"), kGrade1English);
        // First-try shares are m1 0.8, m2 0.4, m3 1.0 and s1 0.5. "gone" is in none of the content
        // files: at 0 of 10 it would head the weakest lessons if records without a lesson were not
        // left out.
        const QJsonObject progress{{"m1", lessonRecord(10, 8)}, {"m2", lessonRecord(10, 4)},
                                   {"m3", lessonRecord(5, 5)}, {"s1", lessonRecord(4, 2)},
                                   {"gone", lessonRecord(10, 0)}};
        const QJsonArray profiles{
            QJsonObject{{"id", "1"}, {"name", name}, {"avatar", "🐱"}, {"grade", 1}, {"progress", progress}},
            QJsonObject{{"id", "2"}, {"name", "Omar"}, {"avatar", "🦁"}, {"grade", 1}, {"progress", QJsonObject()}}};
        store->values.insert(QStringLiteral("profiles"), QString::fromUtf8(QJsonDocument(profiles).toJson()));
        store->values.insert(QStringLiteral("activeProfile"), activeId);
        // The week of 2 January adds up to 12 + 20 + 8 = 40 minutes and 2 + 3 + 1 = 6 stars. The
        // two December days fall in one week, with 15 + 5 = 20 minutes.
        const QJsonArray salma{
            day(kToday, {{"math", play(12, 10, 7, 2)}}),
            day(QDate(2027, 1, 2), {{"math", play(20, 10, 9, 3)}, {"science", play(8, 5, 2, 1)}}),
            day(QDate(2026, 12, 14), {{"english", play(15, 8, 8, 3)}}),
            day(QDate(2026, 12, 13), {{"math", play(5, 4, 2, 1)}}),
        };
        // History is keyed by child id and has an entry for "1" alone, so Omar is a child with no
        // play at all.
        store->values.insert(QStringLiteral("playHistory"),
                             QString::fromUtf8(QJsonDocument(QJsonObject{{"1", salma}}).toJson()));
        test::serveContent(container, files);
    }
};

// Text made comparable with what pdftotext gives of Arabic: it comes out
// in its shaped forms, between direction marks, broken by spaces where a
// word's glyphs join and with a shadda moved, so the forms are folded back
// and the marks, the vowel signs and all white space dropped.
QString comparable(const QString& text)
{
    static const QRegularExpression dropped(
        QStringLiteral("[\\s\\x{064B}-\\x{0652}\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    // Normalizing has to come first: it turns shaped letters into plain ones, and a shaped vowel
    // sign standing alone into a space and the sign, which the pattern then removes. Both sides of
    // a comparison must pass through here, as "2 Jan" becomes "2Jan".
    return text.normalized(QString::NormalizationForm_KC).remove(dropped);
}

// The "-" makes pdftotext write to standard output. A program that does not start, takes over 20
// seconds or fails gives an empty string, so the caller's search for a text fails instead of
// hanging. The result is already folded by comparable().
QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QString();
    return comparable(QString::fromUtf8(p.readAllStandardOutput()));
}

// "٨٠٪" as pdftotext may give it from right-to-left text: "٪٨٠".
QString percentFirst(const QString& text)
{
    // U+066A is the Arabic percent sign. Text that does not end in it comes back unchanged, and so
    // does "80%", whose sign is another character.
    return text.endsWith(QChar(0x066A)) ? QChar(0x066A) + text.chopped(1) : text;
}

// Looks for pdftotext alone; pdffonts, which one test also runs, comes from the same
// poppler-utils.
bool havePdfTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// Keeps a picture of `widget` where TIKO_PROGRESS_SHOTS names a folder.
void keepShot(QWidget* widget, const QString& name)
{
    // A variable that is unset and one that is empty both give an empty string, so an ordinary run
    // writes no pictures.
    const QString folder = qEnvironmentVariable("TIKO_PROGRESS_SHOTS");
    if (!folder.isEmpty())
        widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

// QtTest runs each private slot as a test, once for each row where a slot of the same name ending
// in _data gives rows. Tests that need the page build a rig of their own, so no profile, history
// or report passes from one to the next.
class TestProgress : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests, and if it fails they are not run. Test mode moves the
    // standard paths away from the user's own folders; the fonts have to be loaded before a page
    // is laid out or a report is checked for Cairo.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts")) >= 1);
    }

    // The edges of the week: Saturday is its own start, Friday goes back six days, and 1 January
    // 2027 belongs to a week that began in the old year.
    void weeksStartOnSaturday_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QDate>("start");
        QTest::newRow("saturday") << QDate(2027, 1, 2) << QDate(2027, 1, 2);
        QTest::newRow("sunday") << QDate(2027, 1, 3) << QDate(2027, 1, 2);
        QTest::newRow("friday") << QDate(2027, 1, 8) << QDate(2027, 1, 2);
        QTest::newRow("across the year") << QDate(2027, 1, 1) << QDate(2026, 12, 26);
    }
    void weeksStartOnSaturday()
    {
        QFETCH(QDate, day);
        QFETCH(QDate, start);
        QCOMPARE(weekStart(day), start);
    }

    // Eight weeks ending with today's; days outside them are left out, and
    // the lessons that need practice are those of the content given, the
    // weakest first, never one that was always right.
    void figuresOfEightWeeksAndWeakestLessons()
    {
        Rig rig;
        ProgressFigures f;
        {
            ProgressScreen* screen = rig.open(AppLang::en);
            QVERIFY(screen);
            f = screen->figures();
        }
        // Weeks run from oldest to newest: 14 November plus seven weeks, 49 days, is 2 January.
        QCOMPARE(f.weeks.size(), ProgressFigures::kWeeks);
        QCOMPARE(f.weeks.last().first, QDate(2027, 1, 2));
        QCOMPARE(f.weeks.first().first, QDate(2026, 11, 14));
        QCOMPARE(f.todayPlay.minutes(), 12);
        QCOMPARE(f.thisWeek.minutes(), 40);
        QCOMPARE(f.thisWeek.stars, 6);
        // Fields are seconds, lessons, answered, firstTry and stars. Today and Saturday give 12 +
        // 20 = 32 minutes, two lessons, 20 answers, 7 + 9 = 16 right at first try and 2 + 3 = 5
        // stars; Saturday's science stays out.
        QCOMPARE(f.weeks.last().of(Subject::math), (SubjectPlay{32 * 60, 2, 20, 16, 5}));
        // Sunday 13 and Monday 14 December: one week, from Saturday the 12th.
        const WeekFigures& december = f.weeks.at(ProgressFigures::kWeeks - 4);
        // Index 4 of the eight weeks: 14 November plus 28 days.
        QCOMPARE(december.first, QDate(2026, 12, 12));
        QCOMPARE(december.total().minutes(), 20);
        // Mathematics had 2 of 4 right that week, hence 50. Science was not played, which must
        // give no percentage, as 0 would read as all answers wrong.
        QCOMPARE(firstTryPercent(december.of(Subject::math)), std::optional<int>(50));
        QCOMPARE(firstTryPercent(december.of(Subject::science)), std::nullopt);
        QStringList weakest;
        for (const PracticeLesson& l : f.needsPractice)
            weakest.append(l.lessonId);
        // m2 at 0.4, s1 at 0.5, m1 at 0.8. The subjects are mixed in one list, and both m3 and
        // "gone" are missing from it.
        QCOMPARE(weakest, (QStringList{"m2", "s1", "m1"}));
        QCOMPARE(f.needsPractice.first().subject, Subject::math);
        QCOMPARE(f.needsPractice.first().firstTryShare, 0.4);

        // At most five, even with more lessons to practise.
        Profile many;
        QMap<Subject, QList<Lesson>> lessons;
        for (int i = 0; i < 8; ++i) {
            const QString id = QStringLiteral("l%1").arg(i);
            // withResult returns the changed profile, so it has to be assigned back. Lesson l0
            // gets 0 of 10, l1 gets 1 of 10 and so on up to l7 with 7, which makes l0 to l4 the
            // five weakest.
            many = many.withResult(id, i, 1, 10);
            lessons[Subject::english].append(Lesson{id, LocalizedText::both(id), {}, {}, {}});
        }
        // The history is empty here: the lessons to practise come from the profile's results and
        // the content, not from the days played.
        const ProgressFigures most = ProgressFigures::of({}, many, kToday, lessons);
        QCOMPARE(most.needsPractice.size(), ProgressFigures::kPracticeLessons);
        QCOMPARE(most.needsPractice.first().lessonId, QStringLiteral("l0"));
        QCOMPARE(most.needsPractice.last().lessonId, QStringLiteral("l4"));
    }

    // Nothing played still gives an axis, up to 4. A value that is itself a top keeps it, 40 for
    // 40, and one more moves to the next, 80 for 41. The tops in these rows are all multiples of
    // four.
    void axisTopsAreRound_data()
    {
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("top");
        QTest::newRow("nothing") << 0 << 4;
        QTest::newRow("3") << 3 << 4;
        QTest::newRow("5") << 5 << 8;
        QTest::newRow("9") << 9 << 20;
        QTest::newRow("40") << 40 << 40;
        QTest::newRow("41") << 41 << 80;
        QTest::newRow("94") << 94 << 100;
        QTest::newRow("101") << 101 << 200;
        QTest::newRow("1900") << 1900 << 2000;
    }
    void axisTopsAreRound()
    {
        QFETCH(int, highest);
        QFETCH(int, top);
        QCOMPARE(axisTop(highest), top);
    }

    // Arabic changes the noun with the number: one and two are words without a digit, 3 takes the
    // plural, 12 the singular again, and 0 goes with the plural. English needs only the split
    // between 1 and the rest.
    void countedMinutesAndStars_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("stars");
        QTest::addColumn<QString>("english");
        QTest::newRow("1") << 1 << "دقيقة واحدة" << "نجمة واحدة" << "1 minute";
        QTest::newRow("2") << 2 << "دقيقتين" << "نجمتين" << "2 minutes";
        QTest::newRow("3") << 3 << "٣ دقايق" << "٣ نجوم" << "3 minutes";
        QTest::newRow("12") << 12 << "١٢ دقيقة" << "١٢ نجمة" << "12 minutes";
        QTest::newRow("0") << 0 << "٠ دقايق" << "٠ نجوم" << "0 minutes";
    }
    void countedMinutesAndStars()
    {
        QFETCH(int, n);
        QFETCH(QString, minutes);
        QFETCH(QString, stars);
        QFETCH(QString, english);
        QCOMPARE(minutesCount(NumFmt{AppLang::ar, true}, n), minutes);
        QCOMPARE(starsCount(NumFmt{AppLang::ar, true}, n), stars);
        QCOMPARE(minutesCount(NumFmt{AppLang::en, false}, n), english);
    }

    // Each forbidden character becomes one underscore, and dots and spaces go from the ends:
    // "../../etc/passwd" turns into ".._.._etc_passwd" and then loses its first two dots. Windows
    // device names get an underscore in front, also with an ending after them, and a name with
    // nothing left becomes "child". The limit kMaxStem counts the name without its date.
    void reportNamesAreSafeEverywhere_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("arabic") << "سلمى" << "سلمى-2027-01-04.pdf";
        QTest::newRow("path") << "../../etc/passwd" << "_.._etc_passwd-2027-01-04.pdf";
        QTest::newRow("windows signs") << "a<b>:c\"d|e?f*g\\h" << "a_b__c_d_e_f_g_h-2027-01-04.pdf";
        QTest::newRow("control") << "tab\there\nnew" << "tab_here_new-2027-01-04.pdf";
        QTest::newRow("dots and spaces") << " .Mona. " << "Mona-2027-01-04.pdf";
        QTest::newRow("device") << "con" << "_con-2027-01-04.pdf";
        QTest::newRow("device with dot") << "LPT1.txt" << "_LPT1.txt-2027-01-04.pdf";
        QTest::newRow("empty") << "..." << "child-2027-01-04.pdf";
        QTest::newRow("long") << QString(70, QLatin1Char('x')) << QString(kMaxStem, QLatin1Char('x')) + "-2027-01-04.pdf";
        // Cut before a character of two halves, never between them.
        QTest::newRow("emoji at the cut") << QString(kMaxStem - 1, QLatin1Char('x')) + "🐱"
                                          << QString(kMaxStem - 1, QLatin1Char('x')) + "-2027-01-04.pdf";
    }
    void reportNamesAreSafeEverywhere()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(reportFileName(name, kToday), file);
    }

    // The page in both languages and directions, at the smallest window and
    // a large one: everything fits across, and the title is whole.
    void pageShowsTheFiguresInBothLanguages_data()
    {
        // The English rows keep the Arabic name, so the title mixes both directions in one line.
        QTest::addColumn<AppLang>("lang");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("week");
        QTest::newRow("ar 800") << AppLang::ar << QSize(800, 600) << "تقدّم سلمى" << "١٢ دقيقة" << "٤٠ دقيقة";
        QTest::newRow("en 800") << AppLang::en << QSize(800, 600) << "Progress of سلمى" << "12 minutes"
                                << "40 minutes";
        QTest::newRow("ar 1920") << AppLang::ar << QSize(1920, 1080) << "تقدّم سلمى" << "١٢ دقيقة" << "٤٠ دقيقة";
        QTest::newRow("en 1920") << AppLang::en << QSize(1920, 1080) << "Progress of سلمى" << "12 minutes"
                                 << "40 minutes";
    }
    void pageShowsTheFiguresInBothLanguages()
    {
        QFETCH(AppLang, lang);
        QFETCH(QSize, size);
        QFETCH(QString, title);
        QFETCH(QString, today);
        QFETCH(QString, week);
        Rig rig;
        // A named object, so it lives to the end of the test and not just to the end of the
        // statement.
        test::DirectionFollowsLanguage direction(rig.container);
        ProgressScreen* screen = rig.open(lang, size);
        QVERIFY(screen);
        QCOMPARE(screen->title(), title);
        QCOMPARE(screen->findChild<ElidedLabel*>("title")->shownText(), title);
        QCOMPARE(screen->todayText(), today);
        QCOMPARE(screen->weekText(), week);
        QCOMPARE(screen->layoutDirection(), isRightToLeft(lang) ? Qt::RightToLeft : Qt::LeftToRight);
        // One button for each of m2, s1 and m1.
        QCOMPARE(screen->practiceButtons().size(), 3);
        auto* scroll = screen->findChild<QScrollArea*>();
        QVERIFY(scroll->widget()->width() <= scroll->viewport()->width());
        for (QWidget* w : scroll->widget()->findChildren<QWidget*>()) {
            // Hidden widgets may hold a position that no layout has set, so only those that show
            // are measured.
            if (!w->isVisibleTo(screen))
                continue;
            // A widget's own position is relative to its parent, which may be nested deep, so it
            // is mapped to the scrolled body before the two are compared.
            const QRect inBody(w->mapTo(scroll->widget(), QPoint()), w->size());
            QVERIFY2(scroll->widget()->rect().contains(inBody), qPrintable(w->objectName()));
        }
        QVERIFY(screen->findChild<QWidget*>("weekBars")->width() >= 600);
        keepShot(rig.view.get(), QStringLiteral("progress-%1-%2").arg(name(lang)).arg(size.width()));
        // Grabbing the scrolled body draws the page at its full height, with the parts that are
        // scrolled out of the window.
        keepShot(scroll->widget(), QStringLiteral("progress-%1-%2-whole").arg(name(lang)).arg(size.width()));
        // Index 1 is the stars. The bars' accessible name has to change with the measure, or a
        // screen reader would still announce minutes.
        screen->measureChoice()->setCurrentIndex(1);
        QCOMPARE(screen->measure(), WeekMeasure::stars);
        QCOMPARE(screen->findChild<QWidget*>("weekBars")->accessibleName(),
                 lang == AppLang::en ? QStringLiteral("Stars won each week") : QStringLiteral("النجوم كل أسبوع"));
        if (size.width() == 800)
            keepShot(rig.view.get(), QStringLiteral("progress-%1-stars").arg(name(lang)));
    }

    // A lesson finished while the page is open (the child played in the
    // meantime) shows at once, in the week's time and the weakest lessons.
    void pageFollowsNewPlay()
    {
        // recordResult below takes no child id, so Salma has to be the active child for the result
        // to land on the page that is open.
        Rig rig(QStringLiteral("1"));
        ProgressScreen* screen = rig.open(AppLang::en);
        QVERIFY(screen);
        LessonPlay played{Subject::math, {}};
        // Ten more minutes with ten answers, none right at first try: today goes from 12 to 22
        // minutes and the week from 40 to 50.
        played.add(kToday, SubjectPlay{600, 1, 10, 0, 0});
        rig.profiles().recordResult(QStringLiteral("m3"), 0, 0, 10, played);
        rig.settle();
        QCOMPARE(screen->todayText(), QStringLiteral("22 minutes"));
        QCOMPARE(screen->weekText(), QStringLiteral("50 minutes"));
        // m3 was 5 of 5, now 5 of 15: the weakest.
        QCOMPARE(screen->figures().needsPractice.first().lessonId, QStringLiteral("m3"));
        // m3 was left out while it was always right; at a third it joins the other three.
        QCOMPARE(screen->practiceButtons().size(), 4);
    }

    // Omar is playing; the parent starts Salma's weakest lesson for her.
    void needsPracticeStartsTheLessonForThatChild()
    {
        Rig rig(QStringLiteral("2"));
        ProgressScreen* screen = rig.open(AppLang::en);
        QVERIFY(screen);
        // Index 1 is s1, after m2. It is a science lesson, so the route checked below shows that
        // the subject goes with the lesson chosen.
        QTest::mouseClick(screen->practiceButtons().at(1), Qt::LeftButton);
        rig.settle();
        // The active child must change both in the state and in the store, otherwise the lesson's
        // result would count for Omar, or Omar would be back at the next start.
        QCOMPARE(rig.profiles().state().activeId, std::optional<QString>(QStringLiteral("1")));
        QCOMPARE(rig.router().stack(), (QStringList{paths::home(), paths::lesson(Subject::science, "s1")}));
        QVERIFY(rig.store->values.value(QStringLiteral("activeProfile")) == QStringLiteral("1"));
    }

    // The report holds the page's figures in the page's language; Cairo is
    // embedded, and the viewer is asked to show the file.
    void reportHoldsTheFiguresInBothLanguages_data()
    {
        // From the seeded history: 32 minutes of mathematics, 40 in all, 16 of 20 or 80% right at
        // first try, and the weakest lesson, "Adding". The dates are the Saturdays that begin the
        // weeks, written without a space in the Arabic row, as comparable() drops it anyway.
        QTest::addColumn<AppLang>("lang");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ar") << AppLang::ar
                            << QStringList{"سلمى", "تقرير", "٢يناير", "١٢ديسمبر", "٣٢", "٤٠", "٨٠٪", "الجمع", "دقايق اللعب"};
        QTest::newRow("en") << AppLang::en
                            << QStringList{"سلمى", "Progress report", "2 Jan", "12 Dec", "32", "40", "12 minutes",
                                           "80%", "Adding", "Minutes played each week"};
    }
    void reportHoldsTheFiguresInBothLanguages()
    {
        QFETCH(AppLang, lang);
        QFETCH(QStringList, expected);
        if (!havePdfTools())
            QSKIP("no pdftotext on the PATH (tools/dev.sh installs poppler-utils; Windows has none)");
        Rig rig;
        ProgressScreen* screen = rig.open(lang);
        QVERIFY(screen);
        const std::optional<QString> path = screen->saveReport();
        QVERIFY(path);
        QCOMPARE(QFileInfo(*path).fileName(), QStringLiteral("سلمى-2027-01-04.pdf"));
        QCOMPARE(QFileInfo(*path).absolutePath(), QFileInfo(rig.reports.filePath("reports")).absoluteFilePath());
        // Compared as a whole list, so the viewer must have been asked exactly once, and for this
        // file.
        QCOMPARE(rig.opened, QStringList{*path});
        QVERIFY(screen->statusText().contains(QStringLiteral("سلمى-2027-01-04.pdf")));
        const QString shots = qEnvironmentVariable("TIKO_PROGRESS_SHOTS");
        if (!shots.isEmpty())
            QFile::copy(*path, QDir(shots).filePath(QStringLiteral("report-%1.pdf").arg(name(lang))));
        const QString text = pdfText(*path);
        // Each part is looked for as written and with its percent sign moved to the front, since
        // the order in right-to-left text may be either.
        for (const QString& part : expected)
            QVERIFY2(text.contains(comparable(part)) || text.contains(percentFirst(comparable(part))), qPrintable(part + QStringLiteral(" not in:\n") + text));
        // pdffonts lists the fonts of the file with yes or no columns, one of them telling whether
        // a font is embedded.
        QProcess fonts;
        fonts.start(QStringLiteral("pdffonts"), {*path});
        QVERIFY(fonts.waitForFinished(20000));
        const QString list = QString::fromUtf8(fonts.readAllStandardOutput());
        QVERIFY2(list.contains(QStringLiteral("Cairo")) && list.contains(QStringLiteral("yes")), qPrintable(list));
    }

    // Saved, but nothing to show it with: the parent learns where it is.
    void reportWithNoViewerSaysWhereItIs()
    {
        Rig rig;
        rig.viewerStarts = false;
        ProgressScreen* screen = rig.open(AppLang::en);
        const std::optional<QString> path = screen->saveReport();
        // A viewer that does not start is no failure to save: the path still comes back and the
        // file is there.
        QVERIFY(path && QFile::exists(*path));
        QCOMPARE(rig.opened, QStringList{*path});
        QVERIFY2(screen->statusText().startsWith("Saved as " + QDir::toNativeSeparators(*path) + ". No program"),
                 qPrintable(screen->statusText()));
    }

    void reportThatCannotBeWrittenSaysSo()
    {
        Rig rig;
        QFile blocker(rig.reports.filePath("reports"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        ProgressScreen* screen = rig.open(AppLang::en);
        QVERIFY(!screen->saveReport());
        QCOMPARE(screen->statusText(), QStringLiteral("The report could not be saved."));
        // The viewer must not be asked to show a report that was never written.
        QVERIFY(rig.opened.isEmpty());
    }

    // A week of play on the shipped lessons of grade 2, saved as the lesson
    // screen saves it (result and play in one save), and a day in each of
    // the two weeks before; the page and the report show what was played.
    // TIKO_PROGRESS_SHOTS keeps the pictures and both reports.
    void aScriptedWeekOnTheShippedLessons()
    {
        ProgressRig rig;
        const QDate friday(2027, 1, 8);
        // Twenty days before that Friday is Saturday 19 December, so the child exists before the
        // first day of play, the 25th.
        rig.wallClock->setStart(QDateTime(friday.addDays(-20), QTime(17, 0)));
        const QString id = rig.profiles().add(QStringLiteral("Salma"), QStringLiteral("🐱"), 2, Gender::girl).value().id;
        QMap<Subject, QList<Lesson>> lessons;
        for (Subject subject : allSubjects()) {
            // Held by reference, so the wait below sees the value change from loading to loaded
            // while QTRY_VERIFY runs the event loop. The grade, 2, is the one the child was added
            // with.
            AsyncValue<SubjectContent>& content = rig.container.read(subjectContentProvider(), GradeSubject{2, subject});
            QTRY_VERIFY(!content.isLoading());
            QVERIFY(content.hasValue());
            lessons.insert(subject, content.value().allLessons());
            // Lessons are picked below by an index modulo 3, so three of them keep at() within
            // range.
            QVERIFY(lessons[subject].size() >= 3);
        }
        // Nine days in rising order: 25 December, 1 January, then Saturday the 2nd to Friday the
        // 8th. Indexes 0 and 1 are thus the earlier weeks.
        QList<QDate> days{friday.addDays(-14), friday.addDays(-7)};
        for (int i = 6; i >= 0; --i)
            days.append(friday.addDays(-i));
        int weekSeconds = 0;
        int weekStars = 0;
        for (int d = 0; d < days.size(); ++d) {
            rig.wallClock->setStart(QDateTime(days[d], QTime(17, 0)));
            for (int s = 0; s < 3; ++s) {
                // Drops one of the three subjects each day, leaving two lessons a day. The lesson
                // index uses the same sum, so only the first two lessons of each subject are
                // played.
                if ((d + s) % 3 == 2)
                    continue; // not every subject every day
                const Subject subject = allSubjects().at(s);
                const Lesson& lesson = lessons[subject].at((d + s) % 3);
                const int total = 8;
                // Between 3 and 8 right of 8, in 240 to 540 seconds. For d = 2 and s = 1 that is 3
                // + 8 % 6 = 5 right and 240 + 75 * 4 = 540 seconds.
                const int right = 3 + (d * 3 + s * 2) % 6;
                const int stars = scoreStars(right, total);
                const int seconds = 240 + 75 * ((d + 2 * s) % 5);
                LessonPlay played{subject, {}};
                played.add(days[d], SubjectPlay{seconds, 1, total, right, stars});
                rig.profiles().recordResult(lesson.id, right, stars, total, played);
                // Sums only the days from 2 January on, apart from the code under test, to compare
                // with thisWeek. The clock stays on Friday the 8th after the loop, so that is the
                // page's current week.
                if (d >= 2) {
                    weekSeconds += seconds;
                    weekStars += stars;
                }
            }
        }
        const QString shots = qEnvironmentVariable("TIKO_PROGRESS_SHOTS");
        for (AppLang lang : {AppLang::ar, AppLang::en}) {
            test::DirectionFollowsLanguage direction(rig.container);
            ProgressScreen* screen = rig.open(lang, QSize(800, 600), id);
            QVERIFY(screen);
            const ProgressFigures& f = screen->figures();
            QCOMPARE(f.thisWeek.seconds, weekSeconds);
            QCOMPARE(f.thisWeek.stars, weekStars);
            // The seconds need not make whole minutes, so the expected text takes the same
            // minutes() as the page for its rounding.
            QCOMPARE(screen->weekText(), minutesCount(rig.container.read(numFmtProvider(), lang).value(),
                                                      SubjectPlay{weekSeconds}.minutes()));
            QCOMPARE(f.needsPractice.size(), ProgressFigures::kPracticeLessons);
            keepShot(rig.view.get(), QStringLiteral("week-%1").arg(name(lang)));
            keepShot(screen->findChild<QWidget*>("weekBars"), QStringLiteral("week-bars-%1").arg(name(lang)));
            const std::optional<QString> path = screen->saveReport();
            QVERIFY(path);
            if (!shots.isEmpty())
                QFile::copy(*path, QDir(shots).filePath(QStringLiteral("week-report-%1.pdf").arg(name(lang))));
            // Without the tools the page and the saving are still checked in both languages; only
            // reading the text back is left out.
            if (!havePdfTools())
                continue;
            const NumFmt fmt = rig.container.read(numFmtProvider(), lang).value();
            const QString text = pdfText(*path);
            const QString weakest = fmt.text(f.needsPractice.first().title);
            for (const QString& part : {QStringLiteral("Salma"), fmt.n(SubjectPlay{weekSeconds}.minutes()),
                                        fmt.n(weekStars), weakest})
                QVERIFY2(text.contains(comparable(part)), qPrintable(part + QStringLiteral(" not in ") + *path));
            // Both languages give the same file name, made of the child and the date, so this
            // report goes before the next one is saved.
            QFile::remove(*path);
        }
    }
};

// Supplies main() with an application object. The moc file is included because the Q_OBJECT class
// is defined in a source file, not in a header.
QTEST_MAIN(TestProgress)
#include "test_progress.moc"
