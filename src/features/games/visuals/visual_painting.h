#pragma once

// Drawing helpers shared by the question pictures.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace tiko::painting {

inline const QColor kNavy{0x2B, 0x2D, 0x42};
inline const QColor kViolet{0x7B, 0x5C, 0xFA};
inline const QColor kPink{0xFF, 0x6F, 0xA5};
inline const QColor kGreen{0x34, 0xC7, 0x7B};
inline const QColor kGold{0xFF, 0xC5, 0x3D};
inline const QColor kGrey{0x9A, 0x9C, 0xB0};
inline const QColor kSky{0x4C, 0xC9, 0xF0};

QColor withAlpha(QColor color, double opacity);

// Cairo at a pixel size (rounded, at least 1), with the colour emoji fonts
// behind it for any emoji inside the text.
QFont textFont(double pixelSize, int weight);
// A colour emoji font first, so that an emoji-only line takes the emoji's
// own height rather than the taller line of the text font.
QFont emojiFont(double pixelSize);

// The line box of a one-line text: its advance and the font's line height.
QSizeF textSize(const QString& text, const QFont& font);

// One line of text centred on `anchor`: half its width to the left and half
// its height above.
void drawCentred(QPainter& painter, const QString& text, const QFont& font, const QColor& color,
                 QPointF anchor, Qt::LayoutDirection direction);
// One line of text centred in `rect`, never wrapped.
void drawInRect(QPainter& painter, const QString& text, const QFont& font, const QColor& color,
                const QRectF& rect, Qt::LayoutDirection direction);

} // namespace tiko::painting
