#pragma once

#include "widgets/emoji_cache.h"

#include <QWidget>

namespace tiko {

// One emoji, centred in its box. Its size comes from the emoji font's own
// metrics, so laying it out never touches the glyph: measuring a colour
// glyph decodes its bitmap anew each time, and layouts measure often. The
// glyph is drawn once per size and kept.
class EmojiView final : public QWidget {
public:
    EmojiView(QString emoji, double pixelSize, QWidget* parent = nullptr);

    QString emoji() const { return m_emoji; }
    void setEmoji(const QString& emoji);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_emoji;
    double m_pixelSize;
    EmojiCache m_cache;
};

} // namespace tiko
