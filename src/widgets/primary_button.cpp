/*
 * Draws a raised button and sizes it around its shadow. The surface rectangle, the widget minus
 * the shadow margins, is the shared base for painting, hit testing and the ripple. Input handlers
 * start or end the ripple and leave clicking to QAbstractButton, except for Enter, which clicks
 * here. The background colour is animated, and each of its frames asks for a repaint.
 */
#include "widgets/primary_button.h"

#include "core/theme.h"
#include "widgets/emoji.h"
#include "widgets/focus_ring.h"
#include "widgets/paint_helpers.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tiko {

namespace {
constexpr double kElevation = 3;
constexpr double kShadowOpacity = 0.26;
constexpr double kIconGap = 10;
} // namespace

PrimaryButton::PrimaryButton(FrameClock& clock, const QString& text, QWidget* parent)
    : QAbstractButton(parent), m_shadow(SoftShadow::forElevation(kElevation, kShadowOpacity)), m_ripple(clock, this),
      m_background(clock, kChangeMs, palette::accent)
{
    setText(text);
    setFont(cairoFont(kFontPx, kWeight));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint when the pointer enters or leaves, which fillNow needs to show its hover
    // shade.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_background.setOnFrame([this] { update(); });
}

void PrimaryButton::setLeadingIcon(std::optional<Icon> icon)
{
    m_icon = icon;
    updateGeometry();
    update();
}

void PrimaryButton::setColors(const QColor& background, const QColor& foreground)
{
    // The background glides to its new colour while the foreground switches at once; background()
    // reports the target, even during the glide.
    m_background.setTarget(background);
    m_foreground = foreground;
    update();
}

QRectF PrimaryButton::surfaceRect() const
{
    return QRectF(rect()).marginsRemoved(m_shadow.margins());
}

// Adds the margins that surfaceRect takes away again. A 100 px text with an icon needs 100 + 56 +
// 26 + 10 = 192 px of surface width; an icon alone needs no gap and falls back to the 64 px
// minimum only when narrower.
QSize PrimaryButton::sizeHint() const
{
    const QFontMetricsF fm(font());
    double w = fm.horizontalAdvance(text()) + 2 * kPadH;
    if (m_icon)
        w += kIconSize + (text().isEmpty() ? 0 : kIconGap);
    const double h = std::max<double>(kMinSide, fm.height() + 2 * kPadV);
    const QSizeF surface(std::max<double>(kMinSide, std::ceil(w)), h);
    return QRectF(QPointF(), surface).marginsAdded(m_shadow.margins()).size().toSize();
}

// QAbstractButton asks this before it accepts a press, so the shadow margin does not click.
bool PrimaryButton::hitButton(const QPoint& pos) const
{
    return surfaceRect().contains(pos);
}

QColor PrimaryButton::fillNow() const
{
    if (!isEnabled())
        return palette::disabled;
    const QColor base = m_background.value();
    return underMouse() ? base.lighter(108) : base;
}

void PrimaryButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF surface = surfaceRect();
    if (isEnabled())
        m_shadow.paint(p, surface, kRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(fillNow());
    p.drawRoundedRect(surface, kRadius, kRadius);
    QPainterPath shape;
    shape.addRoundedRect(surface, kRadius, kRadius);
    m_ripple.paint(p, shape, m_foreground);

    // Icon and text as one group, centred, the icon first in reading order.
    const QFontMetricsF fm(font());
    const double textW = fm.horizontalAdvance(text());
    const double iconW = m_icon ? kIconSize + (text().isEmpty() ? 0 : kIconGap) : 0;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // With the centre at 100, an 80 px text and 36 px for icon and gap, the group starts at 42.
    // Left to right, the icon sits at 42 and the text at 78; right to left, the text sits at 42
    // and the icon at 132, still 10 px apart.
    const double groupLeft = surface.center().x() - (textW + iconW) / 2;
    const QColor fg = isEnabled() ? m_foreground : palette::disabledText;
    if (m_icon) {
        const double x = rtl ? groupLeft + textW + iconW - kIconSize : groupLeft;
        paintIcon(p, *m_icon, QRectF(x, surface.center().y() - kIconSize / 2.0, kIconSize, kIconSize), fg,
                  layoutDirection());
    }
    p.setPen(fg);
    p.setFont(font());
    const double textX = rtl ? groupLeft : groupLeft + iconW;
    paintEmojiText(p, QRectF(textX, surface.top(), textW + 1, surface.height()), Qt::AlignCenter, text());
    // The ring lies 4 px outside the surface, and its radius grows by the same 4 so the corners
    // stay parallel.
    if (showsFocus(this))
        paintFocusRing(p, surface.adjusted(-4, -4, 4, 4), kRadius + 4);
}

void PrimaryButton::mousePressEvent(QMouseEvent* event)
{
    // Presses on the shadow margin also arrive here, hence the test before a ripple starts.
    if (event->button() == Qt::LeftButton && hitButton(event->position().toPoint()))
        m_ripple.press(event->position());
    QAbstractButton::mousePressEvent(event);
}

void PrimaryButton::mouseReleaseEvent(QMouseEvent* event)
{
    m_ripple.release();
    QAbstractButton::mouseReleaseEvent(event);
}

void PrimaryButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // A held key repeats its event; only the first one makes a ripple.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !event->isAutoRepeat())
        m_ripple.flash(surfaceRect().center());
    // Enter clicks on key down, once per hold, and its repeats are still accepted so they do not
    // reach the parent. Space goes on to the base class, which clicks on release.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PrimaryButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange)
        updateGeometry();
    QAbstractButton::changeEvent(event);
}

} // namespace tiko
