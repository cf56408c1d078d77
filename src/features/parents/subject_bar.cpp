/*
 * Paints a horizontal bar whose filled share follows a value between 0 and 1. Painting takes the
 * fill from the same rectangle that callers can query.
 */
#include "features/parents/subject_bar.h"

#include "core/theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tiko {

SubjectBar::SubjectBar(const QColor& color, QWidget* parent) : QWidget(parent), m_color(color)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
}

void SubjectBar::setValue(double value)
{
    const double v = std::clamp(value, 0.0, 1.0);
    // Compared after clamping, so going from 1.0 to 1.3 causes no repaint.
    if (v == m_value)
        return;
    m_value = v;
    update();
}

QRectF SubjectBar::filledRect() const
{
    const QRectF track(rect());
    const double w = track.width() * m_value;
    // The fill hangs on the right edge here: at width 160 and value 0.25 it runs from 120 to 160.
    if (layoutDirection() == Qt::RightToLeft)
        return QRectF(track.right() - w, track.top(), w, track.height());
    return QRectF(track.left(), track.top(), w, track.height());
}

void SubjectBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF track(rect());
    // Half the height caps the radius: at height 10 it is 5, not 6.
    const double r = std::min(kRadius, track.height() / 2);
    p.setBrush(palette::barTrack);
    p.drawRoundedRect(track, r, r);
    if (m_value <= 0)
        return;
    // The fill is cut by the track's rounding, so a short fill keeps the
    // round start instead of becoming a blob.
    QPainterPath clip;
    clip.addRoundedRect(track, r, r);
    p.setClipPath(clip);
    p.setBrush(m_color);
    p.drawRoundedRect(filledRect(), r, r);
}

} // namespace tiko
