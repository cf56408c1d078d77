/*
 * Draws a word's slots from a single number, the count of letters filled so far. Changing that
 * count gives the animated colours new targets; their frame callbacks request repaints, and
 * painting reads the colours' current values. Size and position come from one shared scale, so
 * slotRect agrees with what is painted.
 */
#include "features/games/spell/letter_slots.h"

#include "core/theme.h"
#include "widgets/accessibility.h"
#include "widgets/paint_helpers.h"

#include <QPainter>

namespace tiko {

namespace {
constexpr double kRadius = 14;
constexpr double kBorder = 3;
constexpr double kLetterSize = 34;
} // namespace

LetterSlots::LetterSlots(FrameClock& clock, QStringList letters, QWidget* parent)
    : QWidget(parent), m_letters(std::move(letters))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleRole(this, QAccessible::StaticText);
    // The fixed vertical policy holds the row in a layout to the hinted height of 62 + 2 * 4 = 70,
    // even when the slots shrink.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_colors.reserve(m_letters.size());
    for (qsizetype i = 0; i < m_letters.size(); ++i) {
        SlotColors c{std::make_unique<AnimatedValue<QColor>>(clock, kChangeMs, QColor(Qt::white)),
                     std::make_unique<AnimatedValue<QColor>>(clock, kChangeMs, palette::lavender)};
        c.fill->setOnFrame([this] { update(); });
        c.border->setOnFrame([this] { update(); });
        m_colors.push_back(std::move(c));
    }
    applyLooks();
    // The first slot starts out as the next one, without a glide.
    for (qsizetype i = 0; i < m_letters.size(); ++i) {
        m_colors[i].fill->jumpTo(m_colors[i].fill->target());
        m_colors[i].border->jumpTo(m_colors[i].border->target());
    }
}

void LetterSlots::setFilled(int filled)
{
    if (filled == m_filled)
        return;
    m_filled = filled;
    applyLooks();
    // The letter's visibility follows the count and not the colour, so it needs its own repaint
    // and shows while the green is still gliding in.
    update();
}

LetterSlots::Look LetterSlots::look(int index) const
{
    if (index < m_filled)
        return Look::filled;
    // Once the count reaches the number of letters, no index equals it and no slot is marked as
    // next.
    return index == m_filled ? Look::next : Look::empty;
}

void LetterSlots::applyLooks()
{
    for (int i = 0; i < int(m_colors.size()); ++i) {
        const Look l = look(i);
        m_colors[i].fill->setTarget(l == Look::filled ? palette::success : QColor(Qt::white));
        m_colors[i].border->setTarget(l == Look::filled ? palette::success
                                      : l == Look::next ? palette::accent
                                                        : palette::lavender);
    }
}

double LetterSlots::fullWidth() const
{
    // Each slot brings its gap on both sides, 54 + 8 = 62, so five letters take 310 and
    // neighbouring slots stand 8 apart.
    return m_letters.size() * (kSlotWidth + 2 * kGap);
}

double LetterSlots::scale() const
{
    const double full = fullWidth();
    // The row shrinks but does not grow: 310 in a width of 155 gives 0.5, and in 400 gives 1. An
    // empty word also gives 1.
    return full > width() && full > 0 ? width() / full : 1.0;
}

QRectF LetterSlots::slotRect(int index) const
{
    const double s = scale();
    const double pitch = (kSlotWidth + 2 * kGap) * s;
    const double left = (width() - fullWidth() * s) / 2;
    const double top = (height() - kSlotHeight * s) / 2;
    // At scale 0.5 in a width of 155 the pitch is 31 and left is 0, so slot 1 starts at 31 + 2 =
    // 33 and is 27 wide.
    return {left + index * pitch + kGap * s, top, kSlotWidth * s, kSlotHeight * s};
}

QSize LetterSlots::sizeHint() const
{
    return QSizeF(fullWidth(), kSlotHeight + 2 * kGap).toSize();
}

QSize LetterSlots::minimumSizeHint() const
{
    // One slot's width is enough as a minimum because the row scales down to fit.
    return QSizeF(kSlotWidth, kSlotHeight + 2 * kGap).toSize();
}

void LetterSlots::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double s = scale();
    p.setFont(cairoFont(kLetterSize * s, 900));
    for (int i = 0; i < int(m_colors.size()); ++i) {
        const QRectF box = slotRect(i);
        // The pen is centred on its path, so half its width is taken off to keep the border inside
        // the box: at full scale the inset is 1.5 and the radius 12.5.
        const double inset = kBorder * s / 2;
        p.setPen(QPen(m_colors[i].border->value(), kBorder * s));
        p.setBrush(m_colors[i].fill->value());
        p.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), kRadius * s - inset, kRadius * s - inset);
        if (look(i) == Look::filled) {
            p.setPen(Qt::white);
            p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, m_letters[i]);
        }
    }
}

} // namespace tiko
