/*
 * Paints one icon over the whole of a fixed square, following the layout direction, and lets mouse
 * events through to the widget beneath.
 */
#include "features/parents/icon_view.h"

#include <QPainter>

namespace tiko {

IconView::IconView(Icon icon, const QColor& color, int side, QWidget* parent)
    : QWidget(parent), m_icon(icon), m_color(color), m_side(side)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintIcon(p, m_icon, QRectF(rect()), m_color, layoutDirection());
}

} // namespace tiko
