#pragma once

#include <QWidget>

namespace tiko {

// The child's star total in a white pill: "⭐ 12", the star at the reading
// start. The number comes formatted (digits of the child's language).
class StarPill final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFontPx = 22;
    static constexpr int kPadH = 14;
    static constexpr int kPadV = 2;

    explicit StarPill(QWidget* parent = nullptr);

    // `formatted` is drawn after the star; `spoken` ("12 stars") is what a
    // screen reader hears.
    void setCount(const QString& formatted, const QString& spoken);
    QString text() const { return m_text; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont font() const;

    QString m_text;
};

} // namespace tiko
