#pragma once

#include <QHash>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace tiko {

// Emoji drawn every frame (the mascot's decorations) come from pictures
// made once: shaping and scaling a colour glyph costs far more than copying
// a small pixmap. Each owner keeps its own cache.
class EmojiCache {
public:
    void paint(QPainter& p, const QString& emoji, const QPointF& topLeft, double pixelSize, double opacity = 1.0);
    void paintRightAligned(QPainter& p, const QString& emoji, const QPointF& topRight, double pixelSize);
    // Where paint() and paintRightAligned() would draw (what a repaint must cover).
    static QRectF rectAt(const QPointF& topLeft, double pixelSize);
    QRectF rightAlignedRect(const QString& emoji, const QPointF& topRight, double pixelSize, qreal dpr);
    void clear() { m_pictures.clear(); }

private:
    struct Picture {
        QPixmap pixmap; // the emoji's box at `pixelSize`, top-left aligned
        double pixelSize = 0;
        double inkRight = 0; // where its glyph ends, as a share of the box
    };
    const Picture& pictureFor(const QString& emoji, double pixelSize, qreal dpr);

    QHash<QString, Picture> m_pictures;
};

} // namespace tiko
