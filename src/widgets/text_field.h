#pragma once

#include "platform/animation/animated_value.h"

#include <QWidget>

class QLineEdit;

namespace tiko {

// A text field (a child's name, the gate answer): white, rounded 18, large
// Cairo text, an outline that turns purple while it has focus. The text runs
// in the widget's reading direction. Validators and input hints go on
// lineEdit().
class TextField : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;
    static constexpr double kRadius = 18;
    static constexpr int kFontPx = 22;
    static constexpr int kPadH = 18;
    static constexpr int kGlideMs = 200;

    TextField(FrameClock& clock, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void setPlaceholder(const QString& text);
    void setMaxLength(int length);
    QLineEdit* lineEdit() const { return m_edit; }
    QColor shownOutline() const { return m_outline.value(); }

    QSize sizeHint() const override { return QSize(320, kHeight); }
    QSize minimumSizeHint() const override { return QSize(120, kHeight); }

signals:
    void textChanged(const QString& text);
    void returnPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit;
    AnimatedValue<QColor> m_outline;
};

} // namespace tiko
