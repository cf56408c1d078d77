#pragma once

// Drawing helpers shared by the question pictures.

#include "core/theme.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace tiko::painting {

// The pictures' colours, from the program's palette.
inline const QColor& kNavy = palette::ink;
inline const QColor& kViolet = palette::accent;
inline const QColor& kPink = palette::pink;
inline const QColor& kGreen = palette::success;
inline const QColor& kGold = palette::gold;
inline const QColor& kGrey = palette::muted;
inline const QColor& kSky = palette::sky;

QColor withAlpha(QColor color, double opacity);

// Cairo at a pixel size (rounded, at least 1), with the colour emoji fonts
// behind it for any emoji inside the text.
QFont textFont(double pixelSize, int weight);
// A colour emoji font first, so that an emoji-only line takes the emoji's
// own height rather than the taller line of the text font.
QFont emojiFont(double pixelSize);

// The line box of a one-line text: its advance and the font's line height.
QSizeF textSize(const QString& text, const QFont& font);

// A disc cut into `parts` equal sectors clockwise from 12 o'clock, the first
// `filled` of them pink; one part is the whole disc.
void paintPie(QPainter& painter, const QRectF& circle, int filled, int parts);

// One line of text centred on `anchor`: half its width to the left and half
// its height above.
void drawCentred(QPainter& painter, const QString& text, const QFont& font, const QColor& color,
                 QPointF anchor, Qt::LayoutDirection direction);
// One line of text centred in `rect`, never wrapped.
void drawInRect(QPainter& painter, const QString& text, const QFont& font, const QColor& color,
                const QRectF& rect, Qt::LayoutDirection direction);

} // namespace tiko::painting
