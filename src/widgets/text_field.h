#pragma once

#include "core/app_api.h"
#include "platform/animation/animated_value.h"

#include <QWidget>

class QLineEdit;
class QPainter;

namespace tiko {

// A text field (a child's name, the gate answer): white, rounded 18, large
// Cairo text, an outline that turns purple while it has focus. The text runs
// in the widget's reading direction. Validators and input hints go on
// lineEdit().
//
// Its label (setLabel) never disappears: it sits inside the empty
// field like a hint and glides up above the text, smaller, as soon as the
// field has focus or text, so a child who types still sees what is asked.
class TIKO_APP_API TextField : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;
    static constexpr double kRadius = 18;
    static constexpr int kFontPx = 22;
    static constexpr int kPadH = 18;
    static constexpr int kGlideMs = 200;
    static constexpr int kLabelledHeight = 78; // room for the label above the text
    static constexpr int kLabelPx = 14;

    TextField(FrameClock& clock, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    // The field's label; empty: none.
    void setLabel(const QString& text);
    QString label() const { return m_label; }
    // Whether the label is (or is gliding) above the text.
    bool labelAbove() const { return m_labelUp.target() > 0.5; }
    void setMaxLength(int length);
    QLineEdit* lineEdit() const { return m_edit; }
    QColor shownOutline() const { return m_outline.value(); }

    QSize sizeHint() const override { return QSize(320, fieldHeight()); }
    QSize minimumSizeHint() const override { return QSize(120, fieldHeight()); }

signals:
    void textChanged(const QString& text);
    void returnPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int fieldHeight() const { return m_label.isEmpty() ? kHeight : kLabelledHeight; }
    void followLabel();
    void paintLabel(QPainter& p);

    QLineEdit* m_edit;
    AnimatedValue<QColor> m_outline;
    QString m_label;
    AnimatedValue<double> m_labelUp; // 0: inside the empty field, 1: above the text
};

} // namespace tiko
