/*
 * Nests a label in a card, the card in a plain box and the box in a Shake, so that shaking and
 * growing do not disturb each other. setLook() sets the colours and the target scale; each frame
 * of that scale, and each resize of the box, ends in placeCard(), which alone sets the card's
 * geometry. The measuring methods run the same sums in both directions, so that a height worked
 * out for a label leaves it enough room.
 */
#include "features/games/common/option_button.h"

#include "core/theme.h"
#include "features/games/common/option_label.h"
#include "widgets/big_card.h"
#include "widgets/shake.h"

#include <QEvent>
#include <QLayout>

#include <cmath>
#include <QVBoxLayout>

namespace tiko {

namespace {

constexpr double kCorrectScale = 1.08;
constexpr int kScaleMs = 200;
// The card's border is 4 wide: the label keeps clear of it and of the
// rounded corners.
const QMargins kCardPadding(12, 12, 12, 12);

struct LookColors {
    QColor background;
    QColor border;
    QColor label;
    double labelOpacity;
};

LookColors colorsFor(OptionButton::Look look)
{
    switch (look) {
    case OptionButton::Look::correct: return {palette::success, palette::success, Qt::white, 1.0};
    case OptionButton::Look::wrong: return {palette::errorLight, palette::error, palette::ink, 0.5};
    case OptionButton::Look::revealed: return {palette::successLight, palette::success, palette::ink, 1.0};
    // Leaves the switch for the return below, which also covers a value outside the enum.
    case OptionButton::Look::normal: break;
    }
    return {Qt::white, palette::lavender, palette::ink, 1.0};
}

// Keeps the card placed when the box inside the shake is resized.
class ResizeWatcher : public QObject {
public:
    ResizeWatcher(QObject* parent, std::function<void()> onResize) : QObject(parent), m_onResize(std::move(onResize)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            m_onResize();
        // Only watches: the box still gets its own resize event.
        return false;
    }

private:
    std::function<void()> m_onResize;
};

} // namespace

OptionButton::OptionButton(FrameClock& clock, const ChoiceOption& option, const NumFmt& fmt, double labelSize,
                           std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_onTap(std::move(onTap)), m_scale(clock, kScaleMs, 1.0)
{
    m_shake = new Shake(clock, this);
    m_box = new QWidget;
    m_shake->setChild(m_box);
    m_card = new BigCard(clock, m_box);
    m_card->setRadius(20);
    m_card->setPadding(kCardPadding);
    m_label = new OptionLabel(option, fmt, labelSize, palette::ink);
    m_card->setContent(m_label);
    m_card->setOnTap([this] { click(); });
    m_card->setAccessibleName(OptionLabel::textOf(option, fmt));
    // The box's size changes inside the shake, not through this widget's own layout, so its resize
    // events are what tell when to place the card again.
    m_box->installEventFilter(new ResizeWatcher(this, [this] { placeCard(); }));
    m_scale.setOnFrame([this] { placeCard(); });
    // Comes last, as it uses the card, the label and the box made above.
    setLook(Look::normal);
}

void OptionButton::click()
{
    if (m_onTap)
        m_onTap();
}

void OptionButton::setLook(Look look)
{
    m_look = look;
    const LookColors c = colorsFor(look);
    m_card->setColor(c.background);
    m_card->setBorderColor(c.border);
    m_label->setColor(c.label);
    m_label->setOpacity(c.labelOpacity);
    // Only the right answer grows; any other look brings the scale back to 1.
    m_scale.setTarget(look == Look::correct ? kCorrectScale : 1.0);
    placeCard();
}

void OptionButton::setShakeTrigger(int trigger)
{
    m_shake->setTrigger(trigger);
}

void OptionButton::setFmt(const NumFmt& fmt)
{
    m_label->setFmt(fmt);
    // The name is text made from the option, so it has to be built again along with the label's
    // own.
    m_card->setAccessibleName(OptionLabel::textOf(m_label->option(), fmt));
}

QSizeF OptionButton::labelBoxFor(const QSize& size) const
{
    const QMargins m = m_card->layout()->contentsMargins();
    // Width also gives up the jolt on both sides, as the shake moves sideways; height does not.
    // Both are divided by 1.08 because that is the card's size at rest.
    const QSizeF card(std::max(0.0, size.width() - 2 * Shake::kJolt) / kCorrectScale, size.height() / kCorrectScale);
    // A pixel less than the card will give it, whichever way its edges round.
    return {std::max(0.0, std::floor(card.width()) - m.left() - m.right() - 1),
            std::max(0.0, std::floor(card.height()) - m.top() - m.bottom() - 1)};
}

int OptionButton::heightForWidth(int width) const
{
    return heightFor(width, m_label->askedSize());
}

int OptionButton::heightFor(int width, double labelSize) const
{
    // From the button's width to the label's, from there to the label's wrapped height, and back
    // out to the button's height.
    return heightAround(m_label->heightAt(labelSize, labelWidthFor(width)));
}

int OptionButton::labelWidthFor(int width) const
{
    // The height of 0 is a filler: it is clamped on its own and has no effect on the width.
    return int(labelBoxFor(QSize(width, 0)).width());
}

int OptionButton::heightAround(int labelHeight) const
{
    const QMargins m = m_card->layout()->contentsMargins();
    // Two pixels more than the label needs: what labelBoxFor keeps back.
    const double card = labelHeight + m.top() + m.bottom() + 2;
    // Rounded up so labelBoxFor() never gives back less. With margins of 12, a label 75 high needs
    // 101 * 1.08 = 109.08, so 110; back again, 110 / 1.08 is floored to 101, less 25 leaves 76.
    return int(std::ceil(card * kCorrectScale));
}

void OptionButton::resizeEvent(QResizeEvent*)
{
    m_shake->setGeometry(rect());
    placeCard();
}

void OptionButton::placeCard()
{
    // At scale 1 the card leaves room to grow to 1.08 without being cut.
    const QRectF box = m_box->rect();
    // The share of the box the card fills: in a box 108 wide it is 100 wide at scale 1, with 4
    // free on each side, and the full 108 at scale 1.08.
    const double s = m_scale.value() / kCorrectScale;
    const QSizeF size(box.width() * s, box.height() * s);
    m_card->setGeometry(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size).toRect());
}

} // namespace tiko
