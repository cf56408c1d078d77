/*
 * Paints a rounded card with its shadow, hover tint, ripple, border and focus ring around one
 * content widget. The setters move the targets of two animated colours, whose frames ask for a
 * repaint that draws the values of that moment. The surface and the border are each kept as a
 * pixmap, so a repaint that alters neither just copies pixels. surfaceRect() is the base of the
 * geometry: tapShape() rounds it and clipContent() makes the content's mask from that, so a change
 * of size, padding, radius or content has to end in clipContent().
 */
#include "widgets/big_card.h"

#include "core/theme.h"
#include "widgets/focus_ring.h"
#include "widgets/paint_helpers.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr double kElevation = 2;
constexpr double kShadowOpacity = 0.26;

QColor transparentOf(const QColor& c)
{
    QColor t = c;
    t.setAlpha(0);
    return t;
}
} // namespace

BigCard::BigCard(FrameClock& clock, QWidget* parent)
    : Tappable(clock, parent), m_shadow(SoftShadow::forElevation(kElevation, kShadowOpacity)),
      m_color(clock, kChangeMs, Qt::white), m_borderShown(clock, kChangeMs, QColor(0, 0, 0, 0)),
      m_layout(new QVBoxLayout(this))
{
    m_layout->setSpacing(0);
    m_color.setOnFrame([this] { update(); });
    m_borderShown.setOnFrame([this] { update(); });
    updateMargins();
}

void BigCard::setContent(QWidget* content)
{
    // Setting the same content again must not reach the delete, which would destroy the widget
    // about to be added.
    if (content == m_content)
        return;
    delete m_content;
    m_content = content;
    if (m_content) {
        m_layout->addWidget(m_content);
        m_content->installEventFilter(this);
        clipContent();
    }
}

void BigCard::setColor(const QColor& color)
{
    m_color.setTarget(color);
}

void BigCard::setBorderColor(std::optional<QColor> color)
{
    if (color == m_border)
        return;
    // Kept apart from the animated colour, which can only be see-through and cannot say "no
    // border".
    m_border = color;
    // Fading to a see-through copy of the same colour avoids a dark midway.
    m_borderShown.setTarget(color ? *color : transparentOf(m_borderShown.target()));
}

void BigCard::setPadding(const QMargins& padding)
{
    m_padding = padding;
    updateMargins();
}

void BigCard::setRadius(double radius)
{
    m_radius = std::max(0.0, radius);
    clipContent();
    update();
}

void BigCard::updateMargins()
{
    // The layout measures from the widget's edge, so the shadow's margin is added: were it 6, the
    // default padding of 16 would put the content 22 px in.
    const QMargins shadow = m_shadow.margins().toMargins();
    m_layout->setContentsMargins(shadow + m_padding);
    clipContent();
}

QRectF BigCard::surfaceRect() const
{
    return QRectF(rect()).marginsRemoved(m_shadow.margins().toMargins());
}

QPainterPath BigCard::tapShape() const
{
    QPainterPath shape;
    shape.addRoundedRect(surfaceRect(), m_radius, m_radius);
    return shape;
}

void BigCard::resizeEvent(QResizeEvent* event)
{
    Tappable::resizeEvent(event);
    clipContent();
}

bool BigCard::eventFilter(QObject* watched, QEvent* event)
{
    // The layout can move or resize the content after the card's own resize is handled, so the
    // mask also follows the content's events.
    if (watched == m_content && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        clipContent();
    return Tappable::eventFilter(watched, event);
}

void BigCard::clipContent()
{
    // Content without a size has nothing to cut; the Resize event it gets later leads back here.
    if (!m_content || m_content->size().isEmpty())
        return;
    // Content that reaches into the corners is cut along the rounding.
    const QPainterPath shape = tapShape().translated(-QPointF(m_content->geometry().topLeft()));
    // A mask is in the content's own coordinates, hence the shift: for content at (22, 22), that
    // point of the card becomes (0, 0).
    m_content->setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

const QPixmap& BigCard::cachedLayer(Layer& layer, const QColor& color, qreal dpr,
                                    const std::function<void(QPainter&, const QColor&)>& paint)
{
    const QSize pixels = size() * dpr;
    // What `paint` draws may depend only on the values compared here; anything else it used could
    // change and leave an old picture. A layer's first radius of -1 matches no card, as
    // setRadius() keeps the radius at 0 or more.
    if (!layer.pixmap.isNull() && layer.pixmap.size() == pixels && layer.pixmap.devicePixelRatio() == dpr
        && layer.color == color && layer.radius == m_radius)
        return layer.pixmap;
    layer.pixmap = QPixmap(pixels);
    // With the ratio set, `paint` works in the widget's coordinates: 200 by 100 at a ratio of 1.5
    // is stored as 300 by 150 pixels.
    layer.pixmap.setDevicePixelRatio(dpr);
    layer.pixmap.fill(Qt::transparent);
    layer.color = color;
    layer.radius = m_radius;
    QPainter p(&layer.pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, color);
    return layer.pixmap;
}

void BigCard::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const qreal dpr = devicePixelRatioF();
    const QRectF surface = surfaceRect();
    const QPixmap& base = cachedLayer(m_surfaceLayer, m_color.value(), dpr, [&](QPainter& lp, const QColor& color) {
        m_shadow.paint(lp, surface, m_radius);
        lp.setPen(Qt::NoPen);
        lp.setBrush(color);
        lp.drawRoundedRect(surface, m_radius, m_radius);
    });
    paintInBands(p, event->rect(), [&] { p.drawPixmap(0, 0, base); });
    p.setRenderHint(QPainter::Antialiasing);
    if (isHovered() && isTappable()) {
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(palette::ink, 0.04));
        p.drawRoundedRect(surface, m_radius, m_radius);
    }
    paintRipple(p, palette::ink);
    if (m_borderShown.value().alpha() > 0) {
        const QPixmap& border = cachedLayer(m_borderLayer, m_borderShown.value(), dpr, [&](QPainter& lp, const QColor& color) {
            // A pen is centred on its path, so moving in by half of 4 keeps the outer edge on the
            // surface's edge. The radius shrinks with it, from 24 to 22.
            const double inset = kBorderWidth / 2;
            lp.setBrush(Qt::NoBrush);
            lp.setPen(QPen(color, kBorderWidth));
            lp.drawRoundedRect(surface.adjusted(inset, inset, -inset, -inset), m_radius - inset, m_radius - inset);
        });
        paintInBands(p, event->rect(), [&] { p.drawPixmap(0, 0, border); });
    }
    if (showsFocus(this))
        paintFocusRingAround(p, surface, m_radius, m_color.value());
}

} // namespace tiko
