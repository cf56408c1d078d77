#pragma once

#include "widgets/icons.h"

#include <QWidget>

namespace tiko {

// One of the application's icons as a picture in a layout (not a button).
class IconView final : public QWidget {
    Q_OBJECT
public:
    IconView(Icon icon, const QColor& color, int side, QWidget* parent = nullptr);

    Icon icon() const { return m_icon; }
    QSize sizeHint() const override { return QSize(m_side, m_side); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Icon m_icon;
    QColor m_color;
    int m_side;
};

} // namespace tiko
