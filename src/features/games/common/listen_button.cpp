/*
 * Paints a round button and turns a press and release, or an activating key, into one call of the
 * tap callback. Painting and hit testing both take their shape from circle(), so what reacts is
 * what is drawn, and the widget's corners stay dead.
 */
#include "features/games/common/listen_button.h"

#include "core/theme.h"
#include "widgets/accessibility.h"
#include "widgets/focus_ring.h"
#include "widgets/icons.h"
#include "widgets/tap_gesture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tiko {

namespace {
constexpr double kIcon = 72;
constexpr double kPadding = 28;
constexpr double kShadowDrop = 4;
constexpr double kRingGap = 4;
} // namespace

ListenButton::ListenButton(std::function<void()> onTap, QWidget* parent) : QWidget(parent), m_onTap(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleRole(this, QAccessible::Button);
    // A name from the start; it stays Arabic until the owner calls setLang() with another
    // language.
    setLang(AppLang::ar);
}

void ListenButton::setLang(AppLang lang)
{
    setAccessibleName(lang == AppLang::en ? QStringLiteral("Listen to the word") : QStringLiteral("اسمع الكلمة"));
}

QRectF ListenButton::circle() const
{
    // Shrunk to fit with room for the focus ring round it: never larger than
    // icon and padding, always round.
    const double ring = 2 * (kRingGap + kFocusRingWidth);
    // At most 72 + 2 * 28 = 128 across. The outer max keeps a very small widget from giving a
    // negative diameter.
    const double d = std::max(0.0, std::min({double(width()) - ring, double(height()) - kShadowDrop - ring,
                                             kIcon + 2 * kPadding}));
    // Centred in the height less the shadow's drop, so the circle sits 2 pixels above the middle
    // and the shadow has room below.
    return QRectF(width() / 2.0 - d / 2, (height() - kShadowDrop) / 2.0 - d / 2, d, d);
}

void ListenButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF c = circle();
    // A soft shadow below for the raised look.
    for (int i = 3; i >= 1; --i) {
        // Three faint ellipses, each a pixel wider than the next, overlap: darkest inside, fading
        // at the rim.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 18));
        p.drawEllipse(c.translated(0, kShadowDrop).adjusted(-i, -i, i, i));
    }
    p.setBrush(m_pressed ? palette::accent.darker(115) : palette::accent);
    p.drawEllipse(c);
    // The icon keeps its share of the circle: 72 in one of 128, 36 in one of 64.
    const double icon = c.width() * kIcon / (kIcon + 2 * kPadding);
    paintIcon(p, Icon::speaker, QRectF(c.center().x() - icon / 2, c.center().y() - icon / 2, icon, icon), Qt::white);
    // Clear of the purple circle, so the ring reads against the page.
    if (showsFocus(this)) {
        QPainterPath ring;
        ring.addEllipse(c.adjusted(-kRingGap, -kRingGap, kRingGap, kRingGap));
        paintFocusRing(p, ring);
    }
}

void ListenButton::mousePressEvent(QMouseEvent* event)
{
    QPainterPath shape;
    shape.addEllipse(circle());
    m_pressed = shape.contains(event->position());
    update();
}

void ListenButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPainterPath shape;
    shape.addEllipse(circle());
    // Both ends of the tap must lie in the circle, so sliding off before letting go calls it off.
    const bool tapped = m_pressed && shape.contains(event->position());
    m_pressed = false;
    update();
    if (tapped && m_onTap)
        m_onTap();
}

void ListenButton::keyPressEvent(QKeyEvent* event)
{
    // Other keys go to QWidget, which ignores them, so they travel on to the parent, where the
    // activity handles the arrow keys.
    if (activatesByKey(event) && m_onTap)
        m_onTap();
    else
        QWidget::keyPressEvent(event);
}

} // namespace tiko
