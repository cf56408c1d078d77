#pragma once

#include <QWidget>

namespace tiko {

// One emoji as a picture: drawn at its size, or smaller when its space is
// too small, and centred in that space.
class BigEmoji final : public QWidget {
    Q_OBJECT
public:
    BigEmoji(QString emoji, double size, QWidget* parent = nullptr);

    const QString& emoji() const { return m_emoji; }
    // The size it is drawn at in the current space.
    double shownSize() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont fontAt(double size) const;
    QSizeF boxAt(double size) const;

    QString m_emoji;
    double m_size;
    bool m_plain; // no emoji in it: drawn in the text font
};

} // namespace tiko
