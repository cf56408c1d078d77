#pragma once

#include <QHash>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace tiko {

// Emoji drawn every frame (the mascot's decorations) come from pictures
// made once: shaping and scaling a colour glyph costs far more than copying
// a small pixmap. Each owner keeps its own cache.
class EmojiCache {
public:
    void paint(QPainter& p, const QString& emoji, const QPointF& topLeft, double pixelSize, double opacity = 1.0);
    void paintRightAligned(QPainter& p, const QString& emoji, const QPointF& topRight, double pixelSize);
    void paintCentered(QPainter& p, const QString& emoji, const QRectF& rect, double pixelSize);
    // Where paint() and paintRightAligned() would draw (what a repaint must cover).
    static QRectF rectAt(const QPointF& topLeft, double pixelSize);
    QRectF rightAlignedRect(const QString& emoji, const QPointF& topRight, double pixelSize, qreal dpr);
    void clear() { m_pictures.clear(); }

private:
    struct Picture {
        QPixmap pixmap; // the emoji's box at `pixelSize`, top-left aligned
        double pixelSize = 0;
        double inkRight = 0; // where its glyph ends, as a share of the box
        double lineHeight = 0; // the emoji font's line at `pixelSize`
    };
    const Picture& pictureFor(const QString& emoji, double pixelSize, qreal dpr);
    // Draws the picture with the top-left of its box where `place` puts it.
    void paintPlaced(QPainter& p, const QString& emoji, double pixelSize, double opacity,
                     const std::function<QPointF(const QSizeF& box, const QSizeF& glyph)>& place);

    QHash<QString, Picture> m_pictures;
};

} // namespace tiko
