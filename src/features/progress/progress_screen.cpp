/*
 * Shows one child's progress, offers to save it as a report and starts lessons that need practice.
 * The constructor builds the widgets once, with texts and painters still empty; then retranslate()
 * fills in the wording, and refresh() recomputes the figures and hands them to the labels, charts
 * and practice list. Changes of language, digits, play history, profiles, measure or loading
 * lesson content lead back to refresh(). The last figures stay in a member that the saved report
 * uses as well, so it matches the page.
 */
#include "features/progress/progress_screen.h"

#include "core/animation_providers.h"
#include "core/providers/providers.h"
#include "core/router/paths.h"
#include "core/theme.h"
#include "features/progress/progress_parts.h"
#include "features/progress/progress_report.h"
#include "features/progress/progress_texts.h"
#include "features/progress/report_file.h"
#include "l10n/counted_texts.h"
#include "widgets/bare_scroll_area.h"
#include "widgets/big_card.h"
#include "widgets/elided_label.h"
#include "widgets/emoji.h"
#include "widgets/language_watch.h"
#include "widgets/paint_helpers.h"
#include "widgets/plain_label.h"
#include "widgets/primary_button.h"
#include "widgets/round_icon_button.h"
#include "widgets/segmented_selector.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace tiko {

namespace {
constexpr int kPadH = 16;
constexpr int kPadV = 10;
constexpr int kTitlePx = 24;
constexpr int kHeadingPx = 19;
constexpr int kGap = 12;
constexpr int kBarsHeight = 230;
constexpr int kLinesHeight = 190;
constexpr int kLegendHeight = 24;
constexpr int kLessonPx = 16;
constexpr int kButtonPx = 16;
constexpr int kEmojiPx = 24;
// A card's column: its heading, then what follows.
QVBoxLayout* sectionColumn(QWidget* widget, int spacing)
{
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

QLabel* heading()
{
    QLabel* label = plainLabel(cairoFont(kHeadingPx, 800));
    label->setWordWrap(true);
    return label;
}

} // namespace

ProgressScreen::ProgressScreen(ProviderContainer& container, QString childId, QWidget* parent)
    : QWidget(parent), m_container(container), m_childId(std::move(childId))
{
    setObjectName(QStringLiteral("ProgressScreen"));
    FrameClock& clock = container.read(frameClockProvider());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadH, kPadV, kPadH, kPadV);
    column->setSpacing(kGap);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    m_back = new RoundIconButton(clock, Icon::back);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setOnTap([this] { m_container.read(routerProvider()).pop(); });
    top->addWidget(m_back);
    m_title = new ElidedLabel(cairoFont(kTitlePx, 900), palette::ink);
    m_title->setObjectName(QStringLiteral("title"));
    top->addWidget(m_title, 1);
    m_save = new PrimaryButton(clock, QString());
    m_save->setObjectName(QStringLiteral("saveReport"));
    m_save->setFont(cairoFont(kButtonPx + 2, 800));
    connect(m_save, &QAbstractButton::clicked, this, [this] { saveReport(); });
    top->addWidget(m_save);
    column->addLayout(top);

    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 8);
    bodyColumn->setSpacing(kGap);
    // The body has to exist before anything below runs, since retranslate() and refresh() write
    // straight into its widgets without checking the pointers.
    buildBody(bodyColumn);
    column->addWidget(bareScrollArea(body), 1);

    // Both are needed: retranslate() sets the fixed wording, while figures, charts and practice
    // rows carry the language and digits they were last refreshed with.
    followLanguageAndDigits(container, this, [this] {
        retranslate();
        refresh();
    });
    connect(&container.read(playHistoryProvider()), &NotifierBase::changed, this, &ProgressScreen::refresh);
    // The child's grade may have changed with the profile, so the content of the current grade is
    // watched before the figures are computed anew.
    connect(&container.read(profilesProvider()), &NotifierBase::changed, this, [this] {
        watchContent();
        refresh();
    });
    watchContent();
    retranslate();
    refresh();
}

void ProgressScreen::buildBody(QVBoxLayout* column)
{
    FrameClock& clock = m_container.read(frameClockProvider());
    m_status = plainLabel(cairoFont(15, 700), palette::inkSubtitle);
    m_status->setObjectName(QStringLiteral("reportStatus"));
    m_status->setWordWrap(true);
    // Hidden until the first attempt to save; statusText() relies on this to report an empty text
    // before then.
    m_status->hide();
    column->addWidget(m_status);
    column->addWidget(progressCard(clock, buildSummary()));
    column->addWidget(progressCard(clock, buildWeekChart()));
    column->addWidget(progressCard(clock, buildAccuracyChart()));
    column->addWidget(progressCard(clock, buildPractice()));
    column->addStretch(1);
}

QWidget* ProgressScreen::buildSummary()
{
    auto* widget = new QWidget;
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    const FigureTile today = figureTile();
    const FigureTile week = figureTile();
    m_todayCaption = today.caption;
    m_todayValue = today.value;
    m_todayValue->setObjectName(QStringLiteral("todayMinutes"));
    m_weekCaption = week.caption;
    m_weekValue = week.value;
    m_weekValue->setObjectName(QStringLiteral("weekMinutes"));
    row->addWidget(today.widget);
    row->addWidget(week.widget);
    row->addStretch(1);
    return widget;
}

QWidget* ProgressScreen::buildWeekChart()
{
    auto* widget = new QWidget;
    QVBoxLayout* column = sectionColumn(widget, 6);
    auto* head = new QHBoxLayout;
    m_weekChartTitle = heading();
    head->addWidget(m_weekChartTitle, 1);
    // The two options get their texts in retranslate(), so they start empty.
    m_measure = new SegmentedSelector(m_container.read(frameClockProvider()), QString(), QString());
    m_measure->setObjectName(QStringLiteral("measureChoice"));
    // The chart's heading and accessible name depend on the measure, hence retranslate(); the
    // bars' painter holds the measure it was made with, hence refresh().
    connect(m_measure, &PairSelector::currentIndexChanged, this, [this] {
        retranslate();
        refresh();
    });
    head->addWidget(m_measure);
    column->addLayout(head);
    // This chart and the others are created with an empty painter and draw nothing until refresh()
    // sets one.
    m_legend = new ChartView(kLegendHeight, {});
    column->addWidget(m_legend);
    m_bars = new ChartView(kBarsHeight, {});
    m_bars->setObjectName(QStringLiteral("weekBars"));
    column->addWidget(m_bars);
    m_noPlay = plainLabel(cairoFont(14, 600), palette::inkSoft);
    column->addWidget(m_noPlay);
    return widget;
}

QWidget* ProgressScreen::buildAccuracyChart()
{
    auto* widget = new QWidget;
    QVBoxLayout* column = sectionColumn(widget, 6);
    m_accuracyTitle = heading();
    column->addWidget(m_accuracyTitle);
    m_accuracyLegend = new ChartView(kLegendHeight, {});
    column->addWidget(m_accuracyLegend);
    m_lines = new ChartView(kLinesHeight, {});
    m_lines->setObjectName(QStringLiteral("accuracyLines"));
    column->addWidget(m_lines);
    return widget;
}

QWidget* ProgressScreen::buildPractice()
{
    auto* widget = new QWidget;
    QVBoxLayout* column = sectionColumn(widget, 8);
    m_practiceTitle = heading();
    column->addWidget(m_practiceTitle);
    m_nothingToPractise = plainLabel(cairoFont(15, 600), palette::inkSoft);
    m_nothingToPractise->setObjectName(QStringLiteral("nothingToPractise"));
    column->addWidget(m_nothingToPractise);
    m_practiceRows = new QVBoxLayout;
    m_practiceRows->setSpacing(6);
    column->addLayout(m_practiceRows);
    return widget;
}

// Looks the child up by id at each call, so callers see the current name and grade. The result is
// a copy, and it is empty once no profile has this id; callers must handle that.
std::optional<Profile> ProgressScreen::child() const
{
    for (const Profile& p : m_container.read(profilesProvider()).state().profiles)
        if (p.id == m_childId)
            return p;
    return std::nullopt;
}

NumFmt ProgressScreen::fmt() const
{
    const AppLang lang = m_container.read(uiLangProvider()).value();
    return m_container.read(numFmtProvider(), lang).value();
}

ChartStyle ProgressScreen::style() const
{
    return ChartStyle{fmt(), 13};
}

WeekMeasure ProgressScreen::measure() const
{
    // Index 0 must stay the option that retranslate() labels with the minutes text.
    return m_measure->currentIndex() == 0 ? WeekMeasure::minutes : WeekMeasure::stars;
}

// The lessons of the child's grade come as their files load; each load
// refreshes the list of what needs practice.
void ProgressScreen::watchContent()
{
    const std::optional<Profile> c = child();
    if (!c)
        return;
    for (Subject subject : allSubjects()) {
        AsyncValue<SubjectContent>& content
            = m_container.read(subjectContentProvider(), GradeSubject{c->grade, subject});
        // This method runs again at each profile change. UniqueConnection keeps a subject that is
        // still loading from being connected twice, and it works because the slot is a member
        // function; Qt cannot compare lambdas.
        if (content.isLoading())
            connect(&content, &NotifierBase::changed, this, &ProgressScreen::refresh, Qt::UniqueConnection);
    }
}

void ProgressScreen::retranslate()
{
    const NumFmt f = fmt();
    const ProgressTexts& t = ProgressTexts::of(f.lang);
    const std::optional<Profile> c = child();
    m_title->setText(t.pageTitle(c ? c->name : QString()));
    m_back->setTooltip(t.back);
    m_save->setText(t.saveReport);
    m_todayCaption->setText(t.today);
    m_weekCaption->setText(t.thisWeek);
    m_measure->setAccessibleName(t.measureChoice);
    m_measure->setOptionText(0, t.minutesChoice);
    m_measure->setOptionText(1, t.starsChoice);
    // Reads the selector, so this has to run again after its choice changes. The bars' accessible
    // name below is copied from this heading and must be set after it.
    m_weekChartTitle->setText(measure() == WeekMeasure::minutes ? t.minutesChart : t.starsChart);
    m_noPlay->setText(t.noPlayYet);
    m_accuracyTitle->setText(t.accuracyChart);
    m_bars->setAccessibleName(m_weekChartTitle->text());
    m_lines->setAccessibleName(t.accuracyChart);
    m_practiceTitle->setText(t.needsPractice);
    m_nothingToPractise->setText(t.nothingToPractise);
}

void ProgressScreen::refresh()
{
    const std::optional<Profile> c = child();
    // Without the child the page keeps what it last showed, and m_figures stays as it was.
    if (!c)
        return;
    QMap<Subject, QList<Lesson>> lessons;
    for (Subject subject : allSubjects()) {
        AsyncValue<SubjectContent>& content
            = m_container.read(subjectContentProvider(), GradeSubject{c->grade, subject});
        // A subject still loading is left out for now. The connection made in watchContent() calls
        // this method again when its content changes, and the figures are then computed with its
        // lessons.
        if (content.hasValue())
            lessons.insert(subject, content.value().allLessons());
    }
    PlayHistoryNotifier& history = m_container.read(playHistoryProvider());
    m_figures = ProgressFigures::of(history.of(m_childId), *c, history.today(), lessons);

    const NumFmt f = fmt();
    m_todayValue->setText(minutesCount(f, m_figures.todayPlay.minutes()));
    m_weekValue->setText(minutesCount(f, m_figures.thisWeek.minutes()));
    const ChartStyle s = style();
    // The painters run later, at paint time, so they capture this copy, the style and the measure
    // by value. Each chart thus keeps drawing one consistent set until the next refresh replaces
    // its painter.
    const ProgressFigures figures = m_figures;
    const WeekMeasure shown = measure();
    m_legend->setPaint([s](QPainter& p, const QRectF& box) { paintSubjectLegend(p, box, s); });
    m_accuracyLegend->setPaint([s](QPainter& p, const QRectF& box) { paintSubjectLegend(p, box, s); });
    m_bars->setPaint(
        [s, figures, shown](QPainter& p, const QRectF& box) { paintWeekBars(p, box, figures, shown, s); });
    m_lines->setPaint([s, figures](QPainter& p, const QRectF& box) { paintAccuracyLines(p, box, figures, s); });
    bool anyPlay = false;
    // Follows the measure on show: weeks with minutes but no stars bring up the note in the stars
    // view and not in the minutes view.
    for (const WeekFigures& week : m_figures.weeks)
        anyPlay = anyPlay || weekValue(week, shown) > 0;
    m_noPlay->setVisible(!anyPlay);
    rebuildPractice();
}

// Replaces the practice list with rows built from m_figures, so refresh() has to set the figures
// first. Old rows are taken out, new ones are added, and the note for an empty list is switched at
// the end.
void ProgressScreen::rebuildPractice()
{
    // A row's button may be what led here; rows go on the next turn.
    for (const QPointer<QWidget>& row : std::as_const(m_rowWidgets)) {
        if (!row)
            continue;
        // deleteLater() leaves the row alive until control returns to the event loop. Taking it
        // out of the layout and hiding it now keeps it from standing among the new rows in the
        // meantime.
        m_practiceRows->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    m_rowWidgets.clear();
    m_practiceButtons.clear();
    const NumFmt f = fmt();
    const ProgressTexts& t = ProgressTexts::of(f.lang);
    FrameClock& clock = m_container.read(frameClockProvider());
    for (const PracticeLesson& lesson : std::as_const(m_figures.needsPractice)) {
        auto* line = new QWidget;
        line->setObjectName(QStringLiteral("practice:") + lesson.lessonId);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        row->addWidget(plainLabel(lesson.emoji, emojiFont(kEmojiPx)));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* title = new ElidedLabel(cairoFont(kLessonPx, 800), palette::ink);
        title->setText(f.text(lesson.title));
        texts->addWidget(title);
        // The share runs from 0 to 1, so 0.666 reads as 67 percent. The report rounds in the same
        // way, which keeps both lists equal.
        const int percent = int(std::lround(lesson.firstTryShare * 100));
        texts->addWidget(plainLabel(label(lesson.subject).display(f.lang) + t.separator() + t.firstTryLine(f, percent),
                                    cairoFont(14, 600), subjectColor(lesson.subject).darker(140)));
        row->addLayout(texts, 1);
        auto* start = new PrimaryButton(clock, t.startLesson);
        start->setObjectName(QStringLiteral("startLesson"));
        start->setFont(cairoFont(kButtonPx, 800));
        start->setLeadingIcon(Icon::play);
        // Every row's button reads the same; a screen reader names the lesson too.
        start->setAccessibleName(t.startLesson + QStringLiteral(": ") + f.text(lesson.title));
        // The click handler needs copies: `lesson` refers into m_figures, which the next refresh
        // overwrites.
        const Subject subject = lesson.subject;
        const QString id = lesson.lessonId;
        connect(start, &QAbstractButton::clicked, this, [this, subject, id] { startLesson(subject, id); });
        row->addWidget(start);
        m_practiceRows->addWidget(line);
        // Both lists hold guarded pointers, which turn null when the widget is destroyed; that is
        // why their readers test each entry.
        m_rowWidgets.append(line);
        m_practiceButtons.append(start);
    }
    m_nothingToPractise->setVisible(m_figures.needsPractice.isEmpty());
}

QString ProgressScreen::title() const
{
    return m_title->text();
}

QList<PrimaryButton*> ProgressScreen::practiceButtons() const
{
    QList<PrimaryButton*> out;
    for (const QPointer<PrimaryButton>& b : m_practiceButtons)
        if (b)
            out.append(b);
    return out;
}

QString ProgressScreen::statusText() const
{
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false while
    // the screen is not on display, and the text would be lost to the caller.
    return m_status->isHidden() ? QString() : m_status->text();
}

QString ProgressScreen::todayText() const
{
    return m_todayValue->text();
}

QString ProgressScreen::weekText() const
{
    return m_weekValue->text();
}

// Writes the report from the figures last computed, not from new ones, and tells the outcome in
// the status line. Returns the path when the file was written, and nothing when the child is gone
// or writing failed.
std::optional<QString> ProgressScreen::saveReport()
{
    const std::optional<Profile> c = child();
    if (!c)
        return std::nullopt;
    const NumFmt f = fmt();
    const ProgressTexts& t = ProgressTexts::of(f.lang);
    const ReportPlatform& platform = m_container.read(reportPlatformProvider());
    const QString folder = platform.folder();
    const QString path = QDir(folder).filePath(reportFileName(c->name, m_figures.today));
    m_status->show();
    // The folder is created first, with its missing parents; an existing folder counts as success.
    // If that fails, the report is not attempted.
    if (!QDir().mkpath(folder) || !writeProgressReport(path, *c, m_figures, f)) {
        m_status->setText(t.saveFailed);
        return std::nullopt;
    }
    const QString shown = QDir::toNativeSeparators(path);
    // Opening the file is an extra: if it fails, the message changes, but the report is saved and
    // its path is still returned.
    m_status->setText(platform.open(path) ? t.saved(shown) : t.savedNotShown(shown));
    return path;
}

void ProgressScreen::startLesson(Subject subject, const QString& lessonId)
{
    ProfilesNotifier& profiles = m_container.read(profilesProvider());
    // The page may show a child who is not the active one. That child is selected before the
    // router moves, so the lesson opens with them active.
    if (profiles.state().activeId != m_childId)
        profiles.select(m_childId);
    Router& router = m_container.read(routerProvider());
    // Home comes first and the lesson is pushed after it, so the order of these two calls matters.
    router.go(paths::home());
    router.push(paths::lesson(subject, lessonId));
}

} // namespace tiko
