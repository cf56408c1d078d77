#include "features/games/common/listen_button.h"

#include "core/theme.h"
#include "widgets/icons.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tiko {

namespace {
constexpr double kIcon = 72;
constexpr double kPadding = 28;
constexpr double kShadowDrop = 4;
} // namespace

ListenButton::ListenButton(std::function<void()> onTap, QWidget* parent) : QWidget(parent), m_onTap(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Listen"));
}

QRectF ListenButton::circle() const
{
    // Shrunk to fit: never larger than icon and padding, always round.
    const double d = std::min({double(width()), double(height()) - kShadowDrop, kIcon + 2 * kPadding});
    return QRectF(width() / 2.0 - d / 2, (height() - kShadowDrop) / 2.0 - d / 2, d, d);
}

void ListenButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF c = circle();
    // A soft shadow below for the raised look.
    for (int i = 3; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 18));
        p.drawEllipse(c.translated(0, kShadowDrop).adjusted(-i, -i, i, i));
    }
    p.setBrush(m_pressed ? palette::accent.darker(115) : palette::accent);
    p.drawEllipse(c);
    const double icon = c.width() * kIcon / (kIcon + 2 * kPadding);
    paintIcon(p, Icon::speaker, QRectF(c.center().x() - icon / 2, c.center().y() - icon / 2, icon, icon), Qt::white);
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
    const bool tapped = m_pressed && shape.contains(event->position());
    m_pressed = false;
    update();
    if (tapped && m_onTap)
        m_onTap();
}

void ListenButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return) && m_onTap)
        m_onTap();
    else
        QWidget::keyPressEvent(event);
}

} // namespace tiko
