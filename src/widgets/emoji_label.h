#pragma once

#include <QLabel>

namespace tiko {

// A plain-text label whose emoji come from the emoji set, so they look the
// same with or without an emoji font; text without emoji is QLabel's own.
class EmojiLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tiko
