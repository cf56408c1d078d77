#pragma once

#include "widgets/emoji_cache.h"

#include <QWidget>

namespace tiko {

// One emoji, centred in its box, as large as the emoji font would show it;
// laying it out measures nothing, and its picture renders once per size.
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
