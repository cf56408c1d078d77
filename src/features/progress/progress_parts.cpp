/*
 * Supplies building blocks of the progress page: a widget that leaves its painting to a stored
 * function, a card and a caption over a figure. The card and the tile are made without a parent,
 * so the caller has to place them in a layout or otherwise own them.
 */
#include "features/progress/progress_parts.h"

#include "core/theme.h"
#include "widgets/big_card.h"
#include "widgets/paint_helpers.h"
#include "widgets/plain_label.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr int kCardPadding = 16;
constexpr double kCardRadius = 24;
} // namespace

ChartView::ChartView(int minimumHeight, Paint paint, QWidget* parent) : QWidget(parent), m_paint(std::move(paint))
{
    setMinimumHeight(minimumHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ChartView::setPaint(Paint paint)
{
    m_paint = std::move(paint);
    update();
}

QSize ChartView::sizeHint() const
{
    // The width is a preference; the height hint repeats the minimum given at construction.
    return QSize(600, minimumHeight());
}

void ChartView::paintEvent(QPaintEvent*)
{
    // Calling an empty std::function would throw, and the page creates its charts with an empty
    // one.
    if (!m_paint)
        return;
    QPainter p(this);
    m_paint(p, QRectF(rect()));
}

BigCard* progressCard(FrameClock& clock, QWidget* content)
{
    auto* card = new BigCard(clock);
    card->setColor(palette::surface);
    card->setRadius(kCardRadius);
    card->setPadding(kCardPadding);
    card->setContent(content);
    return card;
}

FigureTile figureTile()
{
    auto* widget = new QWidget;
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QLabel* caption = plainLabel(cairoFont(15, 700), palette::inkSubtitle);
    QLabel* value = plainLabel(cairoFont(24, 900), palette::ink);
    column->addWidget(caption);
    column->addWidget(value);
    // The layout makes both labels children of `widget`, so they are destroyed with it and these
    // pointers must not outlive it.
    return {widget, caption, value};
}

} // namespace tiko
