#pragma once

#include <QPainterPath>
#include <QRectF>
#include <Qt>

class QKeyEvent;
class QPainter;
class QWidget;

namespace tiko {

// The one focus ring of the program, so that a child playing with keys or a
// switch always sees where they are: the accent purple, 3 px, following the
// control's own outline. Every focusable control draws it, and only while it
// has focus that came from a key (a tap draws none).
inline constexpr double kFocusRingWidth = 3;

// A rounded ring drawn just inside `box`; `radius` is the control's own
// corner radius grown by the gap between the control and `box`.
void paintFocusRing(QPainter& p, const QRectF& box, double radius);
// The ring just outside a control's rounded `surface` filled with `fill`.
// A fill close to the ring's purple (a letter tile) would swallow it: the
// control's own edge then gets a white rim inside, so the ring stands apart.
void paintFocusRingAround(QPainter& p, const QRectF& surface, double radius, const QColor& fill);
// A ring along `shape` (a round button, a balloon), centred on its outline.
void paintFocusRing(QPainter& p, const QPainterPath& shape);

// Whether `widget` shows keyboard focus now.
bool showsFocus(const QWidget* widget);

// The arrow keys in the reading direction: +1 for the next item, -1 for the
// previous one, 0 for any other key. Down is next and Up previous; Left and
// Right follow `direction`, so in Arabic Right goes back.
int arrowStep(int key, Qt::LayoutDirection direction);

// Moves keyboard focus from the focused widget to the next or previous
// focusable one inside `within` (in Tab order, wrapping), as the arrow says,
// and marks the move as made by key so the ring shows. Returns whether the
// event was such an arrow and focus moved.
bool moveFocusByArrow(QWidget* within, const QKeyEvent* event);

// Puts keyboard focus on `widget` in answer to a key, the ring showing.
void giveKeyFocus(QWidget* widget);

// Puts keyboard focus on the first focusable widget inside `within`; false
// when there is none.
bool focusFirstIn(QWidget* within);

} // namespace tiko
