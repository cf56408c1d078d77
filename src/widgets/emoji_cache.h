#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace tiko {

// Emoji drawn every frame (the mascot's decorations), placed by their glyph
// room. The pictures themselves come from the emoji set's renders, made once
// per size and shared, so a frame only copies a small pixmap.
class EmojiCache {
public:
    void paint(QPainter& p, const QString& emoji, const QPointF& topLeft, double pixelSize, double opacity = 1.0);
    void paintRightAligned(QPainter& p, const QString& emoji, const QPointF& topRight, double pixelSize);
    void paintCentered(QPainter& p, const QString& emoji, const QRectF& rect, double pixelSize);
    // Where paint() and paintRightAligned() would draw (what a repaint must cover).
    static QRectF rectAt(const QPointF& topLeft, double pixelSize);
    QRectF rightAlignedRect(const QString& emoji, const QPointF& topRight, double pixelSize, qreal dpr);
};

} // namespace tiko
