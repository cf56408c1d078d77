#pragma once

#include "models/app_lang.h"

#include <QWidget>

#include <functional>

namespace tiko {

// The big round purple speaker button of a listening question. A screen
// reader hears it as a button named in the lesson's language.
class ListenButton final : public QWidget {
    Q_OBJECT
public:
    explicit ListenButton(std::function<void()> onTap, QWidget* parent = nullptr);

    // Its accessible name, in `lang`.
    void setLang(AppLang lang);

    QSize sizeHint() const override { return {142, 142}; }
    QSize minimumSizeHint() const override { return {48, 48}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF circle() const;

    std::function<void()> m_onTap;
    bool m_pressed = false;
};

} // namespace tiko
