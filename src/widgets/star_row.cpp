/*
 * Paints a row of three star icons from a count and a star size. The setters store the new value
 * and then ask for what depends on it: a repaint, a layout pass or a new accessible name.
 */
#include "widgets/star_row.h"

#include "core/theme.h"
#include "widgets/icons.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tiko {

StarRow::StarRow(int stars, double size, QWidget* parent) : QWidget(parent), m_stars(stars), m_size(std::max(1.0, size))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateAccessibleName();
}

void StarRow::setStars(int stars)
{
    if (stars == m_stars)
        return;
    m_stars = stars;
    updateAccessibleName();
    update();
}

void StarRow::setStarSize(double size)
{
    m_size = std::max(1.0, size);
    updateGeometry();
    update();
}

QSize StarRow::sizeHint() const
{
    return QSize(int(std::ceil(3 * m_size)), int(std::ceil(m_size)));
}

QRectF StarRow::starRect(int k) const
{
    // Right to left, star 0 takes the rightmost slot: at size 28 its box starts at x = 56.
    const int slot = layoutDirection() == Qt::RightToLeft ? 2 - k : k;
    return QRectF(slot * m_size, 0, m_size, m_size);
}

void StarRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int k = 0; k < 3; ++k) {
        const bool earned = k < m_stars;
        paintIcon(p, earned ? Icon::star : Icon::starOutline, starRect(k), earned ? palette::gold : palette::muted);
    }
}

void StarRow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        update();
    QWidget::changeEvent(event);
}

void StarRow::updateAccessibleName()
{
    // m_stars is kept as given, so the clamp is needed here: 5 reads as "3/3" and -1 as "0/3".
    setAccessibleName(QStringLiteral("%1/3").arg(std::clamp(m_stars, 0, 3)));
}

} // namespace tiko
