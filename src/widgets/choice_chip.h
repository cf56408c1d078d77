#pragma once

#include "platform/animation/animated_value.h"

#include <QAbstractButton>

namespace tiko {

// A selectable chip (grades, the voice studio's filter): a white pill with a
// light outline, purple with white text and a check mark when selected.
// Checkable; in a QButtonGroup it behaves as one choice among several.
class ChoiceChip : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kHeight = 48;
    static constexpr int kPadH = 20;
    static constexpr int kFontPx = 18;
    static constexpr int kCheckSize = 20;
    static constexpr int kGlideMs = 200;

    ChoiceChip(FrameClock& clock, const QString& text, QWidget* parent = nullptr);

    QColor shownFill() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Programmatic changes come through checkStateSet, clicks through
    // nextCheckState (Qt skips the former while a click is handled).
    void checkStateSet() override;
    void nextCheckState() override;

private:
    AnimatedValue<double> m_selected; // 0 plain, 1 selected
};

} // namespace tiko
