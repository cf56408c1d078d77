#pragma once

#include "core/number_format.h"
#include "models/question.h"
#include "platform/animation/animated_value.h"

#include <QWidget>

#include <functional>

namespace tiko {

class BigCard;
class FrameClock;
class OptionLabel;
class Shake;

// One answer button: a card holding the option's label, which shakes on a
// wrong answer and grows a little when it is the right one.
class OptionButton final : public QWidget {
    Q_OBJECT
public:
    enum class Look { normal, correct, wrong, revealed };

    OptionButton(FrameClock& clock, const ChoiceOption& option, const NumFmt& fmt, double labelSize,
                 std::function<void()> onTap, QWidget* parent = nullptr);

    void setLook(Look look);
    Look look() const { return m_look; }
    void setShakeTrigger(int trigger);
    void setFmt(const NumFmt& fmt);
    // Taps as if the child pressed it.
    void click();
    double scale() const { return m_scale.value(); }
    BigCard* card() const { return m_card; }
    OptionLabel* label() const { return m_label; }

    bool hasHeightForWidth() const override { return true; }
    // Tall enough for the label wrapped at the width it gets, with room
    // to grow when right.
    int heightForWidth(int width) const override;
    // The same with the label at another size.
    int heightFor(int width, double labelSize) const;
    // The label's box when the button is `size` large, and its width for a
    // button `width` wide.
    QSizeF labelBoxFor(const QSize& size) const;
    int labelWidthFor(int width) const;
    // The button's height around a label `labelHeight` high.
    int heightAround(int labelHeight) const;
    Shake* shake() const { return m_shake; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCard();

    Shake* m_shake = nullptr;
    QWidget* m_box = nullptr; // inside the shake; the card grows within it
    BigCard* m_card = nullptr;
    OptionLabel* m_label = nullptr;
    std::function<void()> m_onTap;
    Look m_look = Look::normal;
    AnimatedValue<double> m_scale;
};

} // namespace tiko
