#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace tiko {

// Emoji come from the system's colour emoji font (Segoe UI Emoji on Windows,
// Noto Color Emoji on Linux), never from Cairo, which has no emoji and would
// leave the fallback to chance.
QFont emojiFont(double pixelSize);

// Draws `emoji` with its box's top-left corner at `topLeft`.
void paintEmoji(QPainter& p, const QString& emoji, const QPointF& topLeft, double pixelSize, double opacity = 1.0);

} // namespace tiko
