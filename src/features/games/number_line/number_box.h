#pragma once

#include <QWidget>

namespace tiko {

// The number to place, big in a yellow box.
class NumberBox final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kTextSize = 40;

    explicit NumberBox(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace tiko
