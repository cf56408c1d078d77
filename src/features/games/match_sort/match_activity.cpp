#include "features/games/match_sort/match_activity.h"

#include "core/theme.h"
#include "features/games/common/activity_host.h"
#include "features/games/common/drag_layer.h"
#include "features/games/common/option_label.h"
#include "features/games/common/play_chip.h"
#include "widgets/prompt_text.h"
#include "widgets/shake.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <numeric>

namespace tiko {

namespace {

constexpr int kStripWidth = 36;
constexpr double kSwapIconSize = 32;
constexpr int kCellPadding = 4;
constexpr int kChangeMs = 200;

const PlayChip::Look kPlain{Qt::white, palette::ink, palette::lavender};
const PlayChip::Look kMatched{palette::success, Qt::white, palette::lavender};
const PlayChip::Look kHighlighted{palette::selectedFill, palette::ink, palette::accent};

PlayChip::Style chipStyle()
{
    PlayChip::Style s;
    s.radius = 18;
    s.borderWidth = 3;
    s.padding = QMargins(8, 2, 8, 2);
    s.labelSize = 24;
    // The cell's padding, where the shadow falls.
    s.margin = QMargins(kCellPadding, kCellPadding, kCellPadding, kCellPadding);
    s.changeMs = kChangeMs;
    return s;
}

// Two arrows running opposite ways between the columns: join these.
class SwapIcon final : public QWidget {
public:
    SwapIcon() { setFixedWidth(kStripWidth); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = kSwapIconSize;
        const QRectF box(width() / 2.0 - s / 2, height() / 2.0 - s / 2, s, s);
        QPen pen(palette::muted, s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        const double head = s * 0.2;
        const double left = box.left() + s * 0.14;
        const double right = box.right() - s * 0.14;
        const double top = box.top() + s * 0.34;
        const double bottom = box.top() + s * 0.66;
        QPainterPath path;
        path.moveTo(left, top);
        path.lineTo(right, top);
        path.moveTo(right - head, top - head);
        path.lineTo(right, top);
        path.lineTo(right - head, top + head);
        path.moveTo(right, bottom);
        path.lineTo(left, bottom);
        path.moveTo(left + head, bottom - head);
        path.lineTo(left, bottom);
        path.lineTo(left + head, bottom + head);
        p.drawPath(path);
    }
};

QList<int> shuffledOrder(int count)
{
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // A source of its own: the column order is not part of a lesson's seed.
    QRandomGenerator random = QRandomGenerator::securelySeeded();
    for (int i = count - 1; i > 0; --i)
        std::swap(order[i], order[int(random.bounded(i + 1))]);
    return order;
}

} // namespace

MatchActivity::MatchActivity(ActivityHost& host, const MatchQuestion& question, OnDone onDone, QWidget* parent)
    : ActivityBase(host, std::move(onDone), parent), m_question(question),
      m_rightOrder(shuffledOrder(int(question.pairs.size())))
{
    setObjectName(QStringLiteral("MatchActivity"));
    build();
}

void MatchActivity::announce()
{
    host().ask(m_question.prompt);
}

void MatchActivity::build()
{
    m_drag = new DragLayer(host().clock(), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_prompt = new PromptText;
    m_prompt->setStyle(22, 1.3, 3);
    column->addWidget(m_prompt);
    column->addSpacing(8);
    column->addWidget(buildColumns(), 1);
    refreshTexts();
    refresh();
}

QWidget* MatchActivity::buildColumns()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* first = new QVBoxLayout;
    auto* second = new QVBoxLayout;
    first->setSpacing(0);
    second->setSpacing(0);
    FrameClock& clock = host().clock();
    const int pairs = int(m_question.pairs.size());
    m_right.resize(pairs);
    m_rightShakes.resize(pairs);
    for (int i = 0; i < pairs; ++i) {
        auto* chip = new PlayChip(clock, m_question.pairs[i].a, host().fmt(), chipStyle());
        chip->setObjectName(QStringLiteral("matchFirst%1").arg(i));
        // As wide as the partners, which keep room to shake.
        auto* cell = new QHBoxLayout;
        cell->setContentsMargins(int(Shake::kJolt), 0, int(Shake::kJolt), 0);
        cell->addWidget(chip);
        first->addLayout(cell, 1);
        m_left.append(chip);
    }
    for (int j : std::as_const(m_rightOrder)) {
        auto* shake = new Shake(clock);
        auto* chip = new PlayChip(clock, m_question.pairs[j].b, host().fmt(), chipStyle());
        chip->setObjectName(QStringLiteral("matchSecond%1").arg(j));
        chip->setOnTap([this, j] { tapRight(j); });
        shake->setChild(chip);
        second->addWidget(shake, 1);
        m_right[j] = chip;
        m_rightShakes[j] = shake;
        m_drag->addTarget({chip,
                           [this, j](int) { return !m_solved && !m_matched.contains(j); },
                           [this, j](bool over) {
                               if (over)
                                   m_dragOver = j;
                               else if (m_dragOver == j)
                                   m_dragOver.reset();
                               refresh();
                           },
                           [this, j](int i) { return attempt(i, j); }});
    }
    row->addLayout(first, 1);
    row->addWidget(new SwapIcon);
    row->addLayout(second, 1);
    // Three apples beside six flowers: counts are drawn at one size.
    QList<OptionLabel*> labels;
    for (const QList<PlayChip*>* chips : {&m_left, &m_right})
        for (PlayChip* chip : *chips)
            labels.append(chip->label());
    OptionLabel::drawAtOneSize(labels);
    return area;
}

void MatchActivity::refresh()
{
    for (int i = 0; i < m_left.size(); ++i) {
        PlayChip* chip = m_left[i];
        const bool matched = m_matched.contains(i);
        chip->setLook(matched ? kMatched : (m_selected == i ? kHighlighted : kPlain));
        // A joined first option can be neither dragged nor tapped.
        if (matched) {
            chip->setOnTap(nullptr);
            chip->setDrag(nullptr, i, kImageOpacity);
        } else {
            chip->setOnTap([this, i] { tapLeft(i); });
            chip->setDrag(m_drag, i, kImageOpacity);
        }
    }
    for (int j = 0; j < m_right.size(); ++j) {
        const bool matched = m_matched.contains(j);
        m_right[j]->setLook(matched ? kMatched : (m_dragOver == j ? kHighlighted : kPlain));
        if (matched)
            m_right[j]->setOnTap(nullptr);
    }
    // Only the partner of the last wrong attempt shakes; the others keep still.
    if (m_shakeTarget)
        m_rightShakes[*m_shakeTarget]->setTrigger(mistakes());
}

void MatchActivity::refreshTexts()
{
    m_prompt->setText(host().fmt().text(m_question.prompt), host().lang());
    for (PlayChip* chip : std::as_const(m_left))
        chip->setFmt(host().fmt());
    for (PlayChip* chip : std::as_const(m_right))
        chip->setFmt(host().fmt());
}

void MatchActivity::tapLeft(int pair)
{
    if (m_solved || pair < 0 || pair >= m_left.size() || m_matched.contains(pair))
        return;
    host().tap();
    m_selected = pair;
    refresh();
}

void MatchActivity::tapRight(int pair)
{
    if (m_selected && !m_matched.contains(pair))
        attempt(*m_selected, pair);
}

bool MatchActivity::attempt(int first, int second)
{
    const int pairs = int(m_question.pairs.size());
    // A pair is joined once, and nothing moves after the last join.
    if (m_solved || first < 0 || first >= pairs || second < 0 || second >= pairs || m_matched.contains(first)
        || m_matched.contains(second))
        return false;
    if (first != second) {
        countMistake();
        m_shakeTarget = second;
        m_selected.reset();
        refresh();
        host().wrong(m_question.hint);
        return false;
    }
    m_matched.insert(first);
    m_selected.reset();
    m_shakeTarget.reset();
    refresh();
    if (m_matched.size() < pairs) {
        host().tap();
        return true;
    }
    m_solved = true;
    finish();
    return true;
}

} // namespace tiko
