/*
 * Paints a two-option selector as a rounded track with a white marker, an accent bar and two
 * labels. The option texts, rectangles and marker position are inherited; each paint reads them
 * afresh, so the look follows the marker as it moves.
 */
#include "widgets/tab_selector.h"

#include "core/theme.h"
#include "widgets/emoji.h"
#include "widgets/focus_ring.h"
#include "widgets/paint_helpers.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tiko {

namespace {
constexpr double kBar = 5;
constexpr double kRadius = 18;
constexpr int kTabPad = 32;
} // namespace

TabSelector::TabSelector(FrameClock& clock, const QString& first, const QString& second, QWidget* parent)
    : PairSelector(clock, first, second, parent)
{
    setFont(cairoFont(kFontPx, 800));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TabSelector::sizeHint() const
{
    const QFontMetricsF fm(font());
    // Both halves get room for the wider label: widths of 50 and 80 give 2 * (80 + 64) = 288.
    const double widest = std::max(fm.horizontalAdvance(optionText(0)), fm.horizontalAdvance(optionText(1)));
    return QSize(int(std::ceil(2 * (widest + 2 * kTabPad))), kHeight);
}

void TabSelector::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(palette::tabTrack);
    p.drawRoundedRect(area, kRadius, kRadius);

    const QRectF marker = markerRect().adjusted(4, 4, -4, -4);
    p.setBrush(Qt::white);
    p.drawRoundedRect(marker, kRadius - 4, kRadius - 4);
    const double barW = marker.width() * 0.4;
    p.setBrush(palette::accent);
    p.drawRoundedRect(QRectF(marker.center().x() - barW / 2, marker.bottom() - kBar - 4, barW, kBar), kBar / 2,
                      kBar / 2);

    p.setFont(font());
    for (int i = 0; i < 2; ++i) {
        // The marker's share of this tab: at position 0.25 the first label is mixed with 0.75 and
        // the second with 0.25, so both change colour along with the marker.
        const double cover = i == 1 ? markerPosition() : 1 - markerPosition();
        p.setPen(mixed(palette::inkIdle, palette::accent, cover));
        paintEmojiText(p, optionRect(i).adjusted(0, 0, 0, -kBar), Qt::AlignCenter, optionText(i));
    }
    if (showsFocus(this))
        paintFocusRing(p, area, kRadius);
}

} // namespace tiko
