/*
 * Measures and paints one wrapped, centred sentence. heightForWidth() and paintEvent() both go
 * through layOut(), so the height asked for and the lines drawn come from the same wrapping.
 */
#include "features/voice/line_text_view.h"

#include "core/theme.h"
#include "widgets/paint_helpers.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace tiko {

LineTextView::LineTextView(QWidget* parent) : QWidget(parent), m_font(cairoFont(kFontPx, kWeight))
{
    setLayoutDirection(Qt::RightToLeft);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LineTextView::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    // A new text can wrap into another number of lines, so the parent layout has to ask for the
    // height again.
    updateGeometry();
    update();
}

double LineTextView::layOut(QTextLayout& layout, double width) const
{
    QTextOption option(Qt::AlignHCenter);
    option.setTextDirection(Qt::RightToLeft);
    // A word wider than the line is broken instead of running out of the widget.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(m_font);
    const double step = kFontPx * kLineHeight;
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes first: it fills the line with text, and only then is its height known
        // for the centring. The step is 30 * 1.5 = 45, so three lines make 135.
        line.setLineWidth(width);
        // Each line centred in a band of the line height.
        line.setPosition(QPointF(0, y + (step - line.height()) / 2));
        y += step;
    }
    layout.endLayout();
    return y;
}

int LineTextView::heightForWidth(int width) const
{
    QTextLayout layout(m_text);
    return int(std::ceil(layOut(layout, std::max(1, width))));
}

QSize LineTextView::sizeHint() const
{
    const int w = 480;
    return {w, heightForWidth(w)};
}

QSize LineTextView::minimumSizeHint() const
{
    return {120, int(std::ceil(kFontPx * kLineHeight))};
}

void LineTextView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(palette::ink);
    QTextLayout layout(m_text);
    const double h = layOut(layout, width());
    // Text 90 high in a widget of 200 starts at 55; text taller than the widget starts at 0, so
    // its first line stays in view.
    layout.draw(&p, QPointF(0, std::max(0.0, (height() - h) / 2)));
}

} // namespace tiko
