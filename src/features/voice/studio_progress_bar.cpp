/*
 * Paints a rounded track and, over it, a fill for the current fraction. setFraction() clamps the
 * value to 0 to 1 and repaints only when it changes.
 */
#include "features/voice/studio_progress_bar.h"

#include "core/theme.h"

#include <QPainter>

#include <algorithm>

namespace tiko {

StudioProgressBar::StudioProgressBar(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StudioProgressBar::setFraction(double fraction)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fraction == m_fraction)
        return;
    m_fraction = fraction;
    update();
}

void StudioProgressBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF track(0, (height() - kHeight) / 2.0, width(), kHeight);
    p.setBrush(palette::progressTrack);
    p.drawRoundedRect(track, kRadius, kRadius);
    // Nothing is filled at 0; the minimum width below would otherwise show a dot.
    if (m_fraction <= 0)
        return;
    // Filled from the leading edge: the right one in Arabic.
    const double w = std::max(kHeight * 1.0, track.width() * m_fraction);
    QRectF fill(track.left(), track.top(), w, kHeight);
    if (layoutDirection() == Qt::RightToLeft)
        fill.moveRight(track.right());
    p.setBrush(palette::success);
    p.drawRoundedRect(fill, kRadius, kRadius);
}

} // namespace tiko
