/*
 * Draws a two-option pill in three layers: an outlined track, the marker, then both labels on top.
 * The base class supplies the option and marker rectangles and the marker's position, while
 * optionArea() tells it which part of the widget to use.
 */
#include "widgets/segmented_selector.h"

#include "core/theme.h"
#include "widgets/emoji.h"
#include "widgets/focus_ring.h"
#include "widgets/paint_helpers.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tiko {

namespace {
constexpr double kInset = 4;
constexpr int kSegmentPad = 24;
} // namespace

SegmentedSelector::SegmentedSelector(FrameClock& clock, const QString& first, const QString& second, QWidget* parent)
    : PairSelector(clock, first, second, parent)
{
    setFont(cairoFont(kFontPx, 700));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SegmentedSelector::sizeHint() const
{
    const QFontMetricsF fm(font());
    const double widest = std::max(fm.horizontalAdvance(optionText(0)), fm.horizontalAdvance(optionText(1)));
    // Both segments get the wider label's width, so they can be equal: a widest label of 60 gives
    // 2 * (60 + 48) + 8 = 224.
    return QSize(int(std::ceil(2 * (widest + 2 * kSegmentPad) + 2 * kInset)), kHeight);
}

QRectF SegmentedSelector::optionArea() const
{
    return QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
}

void SegmentedSelector::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 2 px pen is centred on the path, so without this inset its outer half would fall outside
    // the widget.
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double r = track.height() / 2;
    p.setPen(QPen(palette::outline, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(track, r, r);

    const QRectF marker = markerRect();
    p.setPen(Qt::NoPen);
    p.setBrush(palette::accent);
    p.drawRoundedRect(marker, marker.height() / 2, marker.height() / 2);

    p.setFont(font());
    for (int i = 0; i < 2; ++i) {
        // Text over the marker turns white as the marker arrives.
        const double cover = i == 1 ? markerPosition() : 1 - markerPosition();
        // With the marker a quarter of the way across, the first label gets a cover of 0.75 and
        // the second 0.25.
        p.setPen(mixed(palette::ink, Qt::white, cover));
        paintEmojiText(p, optionRect(i), Qt::AlignCenter, optionText(i));
    }
    if (showsFocus(this))
        paintFocusRing(p, QRectF(rect()), r);
}

} // namespace tiko
