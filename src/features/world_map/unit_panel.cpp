/*
 * Draws a translucent rounded panel and places a heading, a wrapping title and a row of lesson
 * stops in it by hand, without a layout. The width follows from the number of stops, while the
 * height comes from the parent, and its surplus is what lets stops sit at different heights. Both
 * labels stay without text until setLang runs. Resizing, a language change and a flip of the
 * layout direction each run the placement again.
 */
#include "features/world_map/unit_panel.h"

#include "widgets/plain_label.h"
#include "core/theme.h"
#include "features/world_map/lesson_node.h"
#include "widgets/paint_helpers.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace tiko {

namespace {
constexpr double kPanelOpacity = 0.75;
constexpr int kTitleGap = 2;
constexpr int kRowGap = 4;
// One centred line; a tap goes through to the panel.
const PlainLabelStyle kCentred{Qt::AlignCenter, false, true};
} // namespace

UnitPanel::UnitPanel(FrameClock& clock, QColor subjectColor, const MapUnit& unit, QWidget* parent)
    : QWidget(parent), m_unit(unit)
{
    setObjectName(QStringLiteral("unit:") + QString::number(unit.number));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_heading = plainLabel(cairoFont(kHeadingPx, 800), subjectColor, kCentred);
    m_heading->setObjectName(QStringLiteral("unitHeading"));
    m_heading->setParent(this);
    m_title = plainLabel(cairoFont(kTitlePx, 900), palette::ink, kCentred);
    m_title->setObjectName(QStringLiteral("unitTitle"));
    m_title->setWordWrap(true);
    m_title->setParent(this);
    for (const MapStop& stop : unit.stops)
        m_nodes.append(new LessonNode(clock, subjectColor, stop, this));
}

void UnitPanel::setUnit(const MapUnit& unit)
{
    // Only the stops are replaced; number, emoji and title stay as constructed. Nodes are neither
    // added nor removed, so the loop ends with the shorter list.
    m_unit.stops = unit.stops;
    for (int i = 0; i < m_nodes.size() && i < unit.stops.size(); ++i)
        m_nodes[i]->setStop(unit.stops[i]);
}

void UnitPanel::setLang(AppLang lang, const NumFmt& fmt)
{
    const QString word = lang == AppLang::en ? QStringLiteral("Unit ") : QStringLiteral("الوحدة ");
    m_heading->setText(m_unit.emoji + QLatin1Char(' ') + word + fmt.digits(QString::number(m_unit.number)));
    m_title->setText(m_unit.title.display(lang));
    // New text can change the title's line count, so the parent layout must ask for the size hint
    // again.
    updateGeometry();
    for (LessonNode* node : std::as_const(m_nodes))
        node->setLang(lang, fmt);
    // The parent may keep the same size, and then no resize event would move the stops below a
    // taller or shorter title.
    placeNodes();
}

QString UnitPanel::headingText() const
{
    return m_heading->text();
}

QString UnitPanel::titleText() const
{
    return m_title->text();
}

QSize UnitPanel::sizeHint() const
{
    return minimumSizeHint();
}

QSize UnitPanel::minimumSizeHint() const
{
    return QSize(panelWidth(), rowTop() + LessonNode::stopHeight() + kPadV);
}

int UnitPanel::panelWidth() const
{
    return 2 * kPadH + int(m_nodes.size()) * LessonNode::kWidth;
}

int UnitPanel::rowTop() const
{
    const int inner = panelWidth() - 2 * kPadH;
    // Repeats the vertical stack of placeNodes, so change both together. With a heading 20 high
    // and a title 30 high the row starts at 6 + 20 + 2 + 30 + 4 = 62.
    return kPadV + m_heading->sizeHint().height() + kTitleGap + m_title->heightForWidth(inner) + kRowGap;
}

void UnitPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeNodes();
}

void UnitPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        placeNodes();
}

void UnitPanel::placeNodes()
{
    const int inner = panelWidth() - 2 * kPadH;
    const int headingH = m_heading->sizeHint().height();
    m_heading->setGeometry(kPadH, kPadV, inner, headingH);
    m_title->setGeometry(kPadH, kPadV + headingH + kTitleGap, inner, m_title->heightForWidth(inner));
    const int top = rowTop();
    const int rowHeight = height() - kPadV - top;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < m_nodes.size(); ++i) {
        LessonNode* node = m_nodes[i];
        const QSize size = node->sizeHint();
        // Offset -1 puts the stop at the top of the row, +1 at its bottom.
        const double free = std::max(0, rowHeight - size.height());
        // With top 62 and 100 pixels free, offset 0 gives 62 + 50 = 112 and offset -0.5 gives 62 +
        // 25 = 87.
        const int y = top + int(std::lround(free * (node->stop().offset + 1) / 2));
        const int slot = kPadH + i * LessonNode::kWidth;
        // Right-to-left mirrors the slot, so the first stop ends kPadH short of the panel's right
        // edge.
        const int x = rtl ? width() - slot - LessonNode::kWidth : slot;
        node->setGeometry(x, y, size.width(), size.height());
    }
}

void UnitPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(Qt::white, kPanelOpacity));
    p.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

} // namespace tiko
