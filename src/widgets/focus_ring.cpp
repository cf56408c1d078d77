/*
 * Draws the keyboard focus ring and moves focus by key. The two halves meet in one window
 * attribute: moving focus by key sets it, and showsFocus() reads it when a control paints. Arrow
 * keys become a step of +1 or -1 through the focusable widgets of a container, taken in Tab order.
 */
#include "widgets/focus_ring.h"

#include "core/theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QScrollArea>
#include <QWidget>

namespace tiko {

namespace {

QPen ringPen()
{
    QPen pen(palette::accent, kFocusRingWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A widget with a focus proxy is left out, because focus given to it would land on the proxy
// instead.
bool takesKeyFocus(const QWidget* w)
{
    return w->isVisibleTo(w->window()) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
        && !w->focusProxy();
}

// The focusable widgets inside `within`, in Tab order.
QList<QWidget*> focusChain(QWidget* within)
{
    // Qt's focus chain is a circle through the whole window, so the walk keeps only descendants of
    // `within` and ends when it comes round to it again.
    QList<QWidget*> out;
    QWidget* w = within;
    do {
        if (w != within && within->isAncestorOf(w) && takesKeyFocus(w))
            out.append(w);
        w = w->nextInFocusChain();
    } while (w && w != within);
    return out;
}

void focusByKey(QWidget* w, Qt::FocusReason reason)
{
    // Without this mark the widget would get focus but showsFocus() would stay false.
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    w->setFocus(reason);
    // What the keys reach comes into view, as Tab brings it.
    for (QWidget* at = w->parentWidget(); at; at = at->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(at); area && area->widget() && area->widget()->isAncestorOf(w))
            area->ensureWidgetVisible(w);
}

} // namespace

void paintFocusRing(QPainter& p, const QRectF& box, double radius)
{
    // A pen paints half its width on each side of the path, so moving the path in by 1.5 keeps the
    // 3 px ring wholly inside the box.
    const double inset = kFocusRingWidth / 2;
    const double r = std::max(0.0, radius - inset);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(ringPen());
    p.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), r, r);
    p.restore();
}

void paintFocusRingAround(QPainter& p, const QRectF& surface, double radius, const QColor& fill)
{
    const QColor ring = palette::accent;
    // The sum of the three channel differences, from 0 to 765. Differences of 30, 40 and 20 make
    // 90, below the 120 that calls for the white rim.
    const int distance = std::abs(fill.red() - ring.red()) + std::abs(fill.green() - ring.green())
        + std::abs(fill.blue() - ring.blue());
    if (distance < 120) {
        const double inset = kFocusRingWidth / 2;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, kFocusRingWidth));
        p.drawRoundedRect(surface.adjusted(inset, inset, -inset, -inset), std::max(0.0, radius - inset),
                          std::max(0.0, radius - inset));
        p.restore();
    }
    // Growing box and radius by the ring's width puts its inner edge exactly on the surface's
    // edge.
    paintFocusRing(p, surface.adjusted(-kFocusRingWidth, -kFocusRingWidth, kFocusRingWidth, kFocusRingWidth),
                   radius + kFocusRingWidth);
}

void paintFocusRing(QPainter& p, const QPainterPath& shape)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(ringPen());
    p.drawPath(shape);
    p.restore();
}

bool showsFocus(const QWidget* widget)
{
    // Qt marks the window once focus has moved by key; focus given by a tap
    // or at start-up draws no ring.
    return widget->hasFocus() && widget->focusPolicy() != Qt::NoFocus
        && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

int arrowStep(int key, Qt::LayoutDirection direction)
{
    const int forward = direction == Qt::RightToLeft ? -1 : 1;
    switch (key) {
    case Qt::Key_Right: return forward;
    case Qt::Key_Left: return -forward;
    case Qt::Key_Down: return 1;
    case Qt::Key_Up: return -1;
    default: return 0;
    }
}

bool moveFocusByArrow(QWidget* within, const QKeyEvent* event)
{
    // Arrows with Ctrl, Alt or Meta are left to others; Shift makes no difference.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int step = arrowStep(event->key(), within->layoutDirection());
    if (step == 0)
        return false;
    const QList<QWidget*> chain = focusChain(within);
    if (chain.isEmpty())
        return false;
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    const qsizetype n = chain.size();
    // Adding n before the second remainder keeps the index from going negative: from 0 of 5, a
    // step back gives (-1 + 5) % 5 = 4. With focus outside the chain, a forward step starts at the
    // first widget and a backward one at the last.
    const qsizetype next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    focusByKey(chain[next], step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void giveKeyFocus(QWidget* widget)
{
    focusByKey(widget, Qt::TabFocusReason);
}

bool focusFirstIn(QWidget* within)
{
    const QList<QWidget*> chain = focusChain(within);
    if (chain.isEmpty())
        return false;
    // Leaves the window's key mark as it is, so the ring shows only if focus had already moved by
    // key.
    chain.first()->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace tiko
