#pragma once

#include "platform/animation/animated_value.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

namespace tiko {

// The row of a word's letter slots: the placed letters in green, the next
// slot outlined in purple, the rest empty. Always left to right; the whole
// row shrinks when the width is too small for it.
class LetterSlots final : public QWidget {
    Q_OBJECT
public:
    enum class Look { empty, next, filled };

    static constexpr double kSlotWidth = 54;
    static constexpr double kSlotHeight = 62;
    static constexpr double kGap = 4; // on each side of a slot
    static constexpr int kChangeMs = 200;

    LetterSlots(FrameClock& clock, QStringList letters, QWidget* parent = nullptr);

    void setFilled(int filled);
    int filled() const { return m_filled; }
    Look look(int index) const;
    // Where slot `index` is drawn, after shrinking.
    QRectF slotRect(int index) const;
    double scale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct SlotColors {
        std::unique_ptr<AnimatedValue<QColor>> fill;
        std::unique_ptr<AnimatedValue<QColor>> border;
    };
    void applyLooks();
    double fullWidth() const;

    QStringList m_letters;
    int m_filled = 0;
    std::vector<SlotColors> m_colors;
};

} // namespace tiko
