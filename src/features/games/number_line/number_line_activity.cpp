/*
 * Runs one number line question: it lays out the prompt, the boxed target and the line, and judges
 * each tapped value. Taps arrive in tapValue, which records them in m_solved and m_wrong;
 * tickState derives a tick's look from those two, and refreshTicks hands the looks to the line.
 * The line is built from m_ticks, so an index means the same tick in both.
 */
#include "features/games/number_line/number_line_activity.h"

#include "features/games/common/activity_host.h"
#include "widgets/prompt_text.h"
#include "features/games/number_line/number_box.h"

#include <QEvent>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr double kPromptSize = 22;
constexpr int kBoxGap = 6;
constexpr int kMinLineHeight = 96;
} // namespace

// The question is kept by reference, so it has to outlive this widget.
NumberLineActivity::NumberLineActivity(ActivityHost& host, const NumberLineQuestion& question, OnDone onDone,
                                       QWidget* parent)
    : ActivityBase(host, std::move(onDone), parent), m_question(question),
      m_ticks(tickValues(question.min, question.max, question.step))
{
    setObjectName(QStringLiteral("NumberLineActivity"));
    build();
}

void NumberLineActivity::announce()
{
    host().ask(m_question.prompt);
}

QList<int> NumberLineActivity::tickValues(int min, int max, int step)
{
    QList<int> values{min};
    // A step below 1 would never reach the end; such a line is its first tick.
    if (step < 1)
        return values;
    // For 0, 10 and 3 the ticks are 0, 3, 6, 9: max is a tick only when the steps land on it. The
    // 64-bit counter lets the last addition pass the int range without overflow.
    for (qint64 v = qint64(min) + step; v <= max; v += step)
        values.append(int(v));
    return values;
}

QList<int> NumberLineActivity::labelledValues(const QList<int>& ticks)
{
    QList<int> out;
    // Eleven ticks give the indexes 0, 5 and 10. Two ticks give 0, 1 and 1, where the repeat is
    // dropped, and an empty list gives 0, 0 and -1, which the range test rejects.
    for (qsizetype i : {qsizetype(0), ticks.size() / 2, ticks.size() - 1})
        if (i >= 0 && i < ticks.size() && !out.contains(ticks[i]))
            out.append(ticks[i]);
    return out;
}

void NumberLineActivity::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_prompt = new PromptText;
    m_prompt->setStyle(kPromptSize, 1.3, 2);
    column->addWidget(m_prompt);
    column->addSpacing(kBoxGap);
    m_box = new NumberBox;
    column->addWidget(m_box, 0, Qt::AlignHCenter);
    m_lineArea = new QWidget;
    m_lineArea->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lineArea->setMinimumHeight(kMinLineHeight);
    // The layout can move or resize this area while the view keeps its own size, for example when
    // the prompt grows, so its events are watched too.
    m_lineArea->installEventFilter(this);
    column->addWidget(m_lineArea, 1);
    // Laid over the whole view, so the pin above a tick is never cut off.
    m_line = new NumberLineView(host().clock(), m_ticks, host().fmt(), [this](int v) { tapValue(v); }, this);
    m_line->setObjectName(QStringLiteral("numberLine"));
    m_line->raise();
    // Comes last because it writes to the prompt, the box and the line.
    refreshTexts();
}

void NumberLineActivity::placeLine()
{
    m_line->setGeometry(rect());
    m_line->setLineRect(QRectF(m_lineArea->geometry()));
}

void NumberLineActivity::resizeEvent(QResizeEvent*)
{
    placeLine();
}

bool NumberLineActivity::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lineArea && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeLine();
    return QWidget::eventFilter(watched, event);
}

void NumberLineActivity::refreshTexts()
{
    const NumFmt fmt = host().fmt();
    m_prompt->setText(fmt.text(m_question.prompt), host().lang());
    m_box->setText(fmt.n(m_question.target));
    m_line->setFmt(fmt);
}

// The order of the tests matters: a solved target is correct even after two mistakes. With target
// 5 and wrong taps on 3 and 4, tick 5 is revealed, then correct once tapped.
NumberLineActivity::TickState NumberLineActivity::tickState(int value) const
{
    const bool isTarget = value == m_question.target;
    if (m_solved && isTarget)
        return TickState::correct;
    if (m_wrong.contains(value))
        return TickState::wrong;
    if (m_wrong.size() >= 2 && isTarget)
        return TickState::revealed;
    return TickState::normal;
}

void NumberLineActivity::refreshTicks()
{
    for (int i = 0; i < int(m_ticks.size()); ++i)
        m_line->setState(i, tickState(m_ticks[i]));
}

void NumberLineActivity::tapValue(int value)
{
    // A second tap on a wrong value is no new mistake, and nothing counts after the solution.
    if (m_solved || m_wrong.contains(value))
        return;
    if (value == m_question.target) {
        m_solved = true;
        refreshTicks();
        finish();
        return;
    }
    // Stored before the ticks are refreshed and the mistakes are counted below, since both read
    // the set.
    m_wrong.insert(value);
    countMistake();
    refreshTicks();
    if (m_wrong.size() < 2)
        host().wrong(m_question.hint);
    else
        host().revealAnswer();
}

} // namespace tiko
