/*
 * Draws the icons as vector paths in code. paintIcon() sets up a transform from a fixed grid to
 * the caller's box, mirrors it where the icon needs that, and hands over to drawIcon(), which
 * picks the drawing routine. These routines work in grid units with y growing downwards, and they
 * set pen and brush freely because paintIcon() saves and restores the painter around them.
 */
#include "widgets/icons.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tiko {

namespace {

// Every icon is drawn on a 24 × 24 grid.
constexpr double kGrid = 24.0;
// In grid units, so lines grow with the icon: in a box 48 wide this one is 4.8 thick.
constexpr double kLine = 2.4;

QPen line(const QColor& color, double width = kLine)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void fill(QPainter& p, const QPainterPath& path, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
}

void stroke(QPainter& p, const QPainterPath& path, const QColor& color, double width = kLine)
{
    p.setPen(line(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Ten corners 36 degrees apart, starting straight up at -90 because y grows downwards. Even ones
// lie at `r`, odd ones at `r * inner`: 10.5 and 0.48 put the inner corners at 5.04.
QPainterPath starPath(double cx, double cy, double r, double inner)
{
    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        const double a = (k * 36.0 - 90.0) * M_PI / 180.0;
        const double d = (k % 2 == 0) ? r : r * inner;
        const QPointF pt(cx + d * std::cos(a), cy + d * std::sin(a));
        if (k == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void drawClose(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(6, 6);
    path.lineTo(18, 18);
    path.moveTo(18, 6);
    path.lineTo(6, 18);
    stroke(p, path, c, 2.8);
}

void drawArrowLeft(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(19, 12);
    // The shaft stops half a unit short of the tip, so its round cap stays hidden under the head.
    path.lineTo(5.5, 12);
    path.moveTo(11.5, 5.5);
    path.lineTo(5, 12);
    path.lineTo(11.5, 18.5);
    stroke(p, path, c, 2.6);
}

// The left arrow with each x turned into 24 - x; a change to one belongs in the other too.
void drawArrowRight(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(5, 12);
    path.lineTo(18.5, 12);
    path.moveTo(12.5, 5.5);
    path.lineTo(19, 12);
    path.lineTo(12.5, 18.5);
    stroke(p, path, c, 2.6);
}

void drawHome(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(12, 3);
    path.lineTo(2, 12);
    path.lineTo(5, 12);
    path.lineTo(5, 20);
    path.lineTo(10, 20);
    // The outline turns up into the house here and leaves the doorway open. The pen of 1.2 takes
    // 0.6 from each side, so 2.8 of its 4 units stay clear.
    path.lineTo(10, 14.5);
    path.lineTo(14, 14.5);
    path.lineTo(14, 20);
    path.lineTo(19, 20);
    path.lineTo(19, 12);
    path.lineTo(22, 12);
    path.closeSubpath();
    p.setPen(line(c, 1.2));
    p.setBrush(c);
    p.drawPath(path);
}

// Fills `shape` leaving `gap` empty, without boolean path operations
// (they roughen curves).
void fillExcept(QPainter& p, const QPainterPath& shape, const QRectF& gapBox, double gapRadius, const QColor& c)
{
    // Reaches 2 units past the grid on every side, so that shapes near the edge are not clipped.
    QPainterPath everything;
    everything.addRect(QRectF(-2, -2, kGrid + 4, kGrid + 4));
    QPainterPath gap;
    gap.addRoundedRect(gapBox, gapRadius, gapRadius);
    p.save();
    // Only the clip is built by subtraction; the shape's own curves stay untouched. Intersecting
    // keeps any clip the caller has set.
    p.setClipPath(everything.subtracted(gap), Qt::IntersectClip);
    fill(p, shape, c);
    p.restore();
}

void drawGift(QPainter& p, const QColor& c)
{
    QPainterPath box;
    box.addRoundedRect(QRectF(4.5, 12.5, 15, 8), 1.2, 1.2);
    box.addRoundedRect(QRectF(3, 7.5, 18, 4), 1.2, 1.2);
    // The gap, 2 wide, runs through lid and box alike and reads as the ribbon.
    fillExcept(p, box, QRectF(11, 6, 2, 16), 0, c);
    QPainterPath bows;
    bows.moveTo(12, 7);
    bows.cubicTo(9.5, 2, 5.5, 4, 8, 7);
    bows.moveTo(12, 7);
    bows.cubicTo(14.5, 2, 18.5, 4, 16, 7);
    stroke(p, bows, c, 2.0);
}

QPainterPath personPath(double cx, double headY, double headR, double bodyW, double bottom)
{
    QPainterPath head;
    head.addEllipse(QPointF(cx, headY), headR, headR);
    QPainterPath body;
    // The height of the control points, not of the shoulders: the curve climbs three quarters of
    // the way. With top 12.5 and bottom 20 it peaks at about 14.4.
    const double top = headY + headR + 1.2;
    body.moveTo(cx - bodyW / 2, bottom);
    body.cubicTo(cx - bodyW / 2, top, cx + bodyW / 2, top, cx + bodyW / 2, bottom);
    body.closeSubpath();
    return head.united(body);
}

// The bodies overlap from x = 11.5 to 14.5 and merge into one shape in an opaque colour.
void drawPeople(QPainter& p, const QColor& c)
{
    fill(p, personPath(8.5, 8, 3.3, 12, 20), c);
    fill(p, personPath(16.5, 9, 2.8, 10, 20), c);
}

// A padlock; an open one has its shackle lifted, the right leg out of the
// body with a gap under it.
void drawLock(QPainter& p, const QColor& c, const QRectF& body, bool open = false)
{
    // The other measures follow from the body, mostly from its width, so one routine serves both
    // the large lock and the small one.
    const double w = body.width();
    const double lift = open ? w * 0.2 : 0.0;
    const double top = body.top() - lift;
    QPainterPath shackle;
    shackle.moveTo(body.left() + w * 0.22, body.top());
    shackle.lineTo(body.left() + w * 0.22, top - w * 0.28);
    // From the left end, 180 degrees clockwise over the top to the right leg; negative sweeps run
    // clockwise in Qt.
    shackle.arcTo(QRectF(body.left() + w * 0.22, top - w * 0.56, w * 0.56, w * 0.56), 180, -180);
    // When open, the right leg ends above the body: at width 13 the lift of 2.6 and another 1.56
    // leave 4.16 between them.
    shackle.lineTo(body.left() + w * 0.78, open ? top - w * 0.12 : body.top());
    stroke(p, shackle, c, w * 0.15);
    QPainterPath box;
    box.addRoundedRect(body, w * 0.14, w * 0.14);
    QPainterPath hole;
    hole.addEllipse(QPointF(body.center().x(), body.center().y() - body.height() * 0.08), w * 0.1, w * 0.1);
    hole.addRect(
        QRectF(body.center().x() - w * 0.045, body.center().y() - body.height() * 0.08, w * 0.09, body.height() * 0.3));
    fill(p, box.subtracted(hole), c);
}

void drawParentsLock(QPainter& p, const QColor& c)
{
    // A gap round the small lock keeps the two shapes apart.
    fillExcept(p, personPath(9, 7, 3.4, 13, 20.5), QRectF(12.2, 9.6, 10.6, 13.2), 2.4, c);
    // The gap cut above leaves 1.3 units clear to the left and right of this body and below it.
    drawLock(p, c, QRectF(13.5, 15, 8, 6.5));
}

void drawRocket(QPainter& p, const QColor& c)
{
    QPainterPath body;
    body.moveTo(12, 1.8);
    body.cubicTo(16.6, 4.8, 16.8, 11, 15.3, 16.2);
    body.lineTo(8.7, 16.2);
    body.cubicTo(7.2, 11, 7.4, 4.8, 12, 1.8);
    QPainterPath fins;
    // One outline mirrored about x = 12: the outer edges come to 4.8 and 19.2. The fins start
    // inside the hull, which is painted over them and hides the joint.
    for (double side : {-1.0, 1.0}) {
        fins.moveTo(12 + side * 3.6, 10.5);
        fins.lineTo(12 + side * 7.2, 14.6);
        fins.lineTo(12 + side * 7.2, 18.4);
        fins.lineTo(12 + side * 2.8, 16.2);
        fins.closeSubpath();
    }
    fill(p, fins, c);
    // The window is left open, seen through to what lies behind.
    fillExcept(p, body, QRectF(9.9, 6.6, 4.2, 4.2), 2.1, c);
    QPainterPath flame;
    // Starts 1.4 below the hull, so the flame stands apart from it.
    flame.moveTo(10, 17.6);
    flame.lineTo(14, 17.6);
    flame.quadTo(13.8, 20.2, 12, 22.6);
    flame.quadTo(10.2, 20.2, 10, 17.6);
    fill(p, flame, c);
}

void drawPlay(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(8, 5);
    path.lineTo(19.5, 12);
    path.lineTo(8, 19);
    path.closeSubpath();
    // A pen in the fill's colour rounds the corners and grows the triangle by 0.8 all round.
    p.setPen(line(c, 1.6));
    p.setBrush(c);
    p.drawPath(path);
}

void drawReplay(QPainter& p, const QColor& c)
{
    // Round to the left: the head at the top points left, the arc runs
    // behind it clockwise, open at the upper left.
    const QRectF ring(4.5, 5.5, 15, 15);
    QPainterPath arc;
    arc.arcMoveTo(ring, 90);
    // From the top, 290 degrees clockwise, ending at 160 degrees; the remaining 70 are the
    // opening.
    arc.arcTo(ring, 90, -290);
    stroke(p, arc, c, 2.5);
    QPainterPath head;
    // The head is centred on y = 5.5, the top of the ring, so the arc runs into the middle of its
    // base.
    head.moveTo(7.8, 5.5);
    head.lineTo(12.8, 1.8);
    head.lineTo(12.8, 9.2);
    head.closeSubpath();
    p.setPen(line(c, 1.2));
    p.setBrush(c);
    p.drawPath(head);
}

void drawMap(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(3, 6);
    path.lineTo(9, 4);
    path.lineTo(15, 6);
    path.lineTo(21, 4);
    path.lineTo(21, 18);
    path.lineTo(15, 20);
    path.lineTo(9, 18);
    path.lineTo(3, 20);
    path.closeSubpath();
    QPainterPath folds;
    // The folds end half a unit inside the outline, where its thicker line covers their round
    // caps.
    folds.moveTo(9, 4.5);
    folds.lineTo(9, 17.5);
    folds.moveTo(15, 6.5);
    folds.lineTo(15, 19.5);
    stroke(p, path, c, 2.0);
    stroke(p, folds, c, 1.8);
}

void drawSpeaker(QPainter& p, const QColor& c)
{
    QPainterPath cone;
    cone.moveTo(3, 9);
    cone.lineTo(7, 9);
    cone.lineTo(12, 4.5);
    cone.lineTo(12, 19.5);
    cone.lineTo(7, 15);
    cone.lineTo(3, 15);
    cone.closeSubpath();
    p.setPen(line(c, 1.2));
    p.setBrush(c);
    p.drawPath(cone);
    QPainterPath waves;
    // Each wave is spread evenly about 0 degrees, which points right. Without the move first,
    // arcTo would draw a line from the wave before.
    waves.arcMoveTo(QRectF(10, 8, 8, 8), -50);
    waves.arcTo(QRectF(10, 8, 8, 8), -50, 100);
    waves.arcMoveTo(QRectF(9, 4, 14, 16), -52);
    waves.arcTo(QRectF(9, 4, 14, 16), -52, 104);
    stroke(p, waves, c, 2.0);
}

void drawMicrophone(QPainter& p, const QColor& c)
{
    QPainterPath capsule;
    // A radius of half the width makes both ends half circles.
    capsule.addRoundedRect(QRectF(9, 2.5, 6, 12), 3, 3);
    fill(p, capsule, c);
    QPainterPath stand;
    stand.moveTo(5.5, 11);
    stand.cubicTo(5.5, 19.5, 18.5, 19.5, 18.5, 11);
    // The cradle's lowest point is at about 17.4, so the post meets it here.
    stand.moveTo(12, 17.5);
    stand.lineTo(12, 21.5);
    stroke(p, stand, c, 2.0);
}

void drawBin(QPainter& p, const QColor& c)
{
    QPainterPath can;
    can.moveTo(6, 8);
    can.lineTo(7, 20.5);
    can.lineTo(17, 20.5);
    can.lineTo(18, 8);
    can.closeSubpath();
    QPainterPath grooves;
    grooves.addRect(QRectF(9.4, 10.5, 1.4, 7.5));
    grooves.addRect(QRectF(13.2, 10.5, 1.4, 7.5));
    // Plain subtraction will do here, as both shapes have only straight sides.
    fill(p, can.subtracted(grooves), c);
    QPainterPath lid;
    lid.moveTo(4.5, 5.5);
    lid.lineTo(19.5, 5.5);
    lid.moveTo(9.5, 5.5);
    lid.lineTo(10, 3.2);
    lid.lineTo(14, 3.2);
    lid.lineTo(14.5, 5.5);
    stroke(p, lid, c, 2.0);
}

void drawFolder(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(2.5, 6);
    path.quadTo(2.5, 4.5, 4, 4.5);
    path.lineTo(9.5, 4.5);
    path.lineTo(11.5, 6.5);
    path.lineTo(20, 6.5);
    path.quadTo(21.5, 6.5, 21.5, 8);
    path.lineTo(21.5, 18.5);
    path.quadTo(21.5, 20, 20, 20);
    path.lineTo(4, 20);
    path.quadTo(2.5, 20, 2.5, 18.5);
    path.closeSubpath();
    fill(p, path, c);
}

void drawCheck(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(4.5, 12.5);
    path.lineTo(9.5, 17.5);
    path.lineTo(19.5, 6.5);
    stroke(p, path, c, 3.0);
}

void drawSkip(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(5, 5.5);
    path.lineTo(15, 12);
    path.lineTo(5, 18.5);
    path.closeSubpath();
    p.setPen(line(c, 1.4));
    p.setBrush(c);
    p.drawPath(path);
    QPainterPath bar;
    // The triangle's tip reaches 15.7 with its pen, which leaves 0.8 before the bar.
    bar.addRoundedRect(QRectF(16.5, 5.5, 2.8, 13), 1, 1);
    fill(p, bar, c);
}

void drawIcon(QPainter& p, Icon icon, const QColor& c)
{
    // There is no default case, so a compiler can warn when a new icon has no drawing.
    switch (icon) {
    case Icon::close: drawClose(p, c); break;
    case Icon::back: drawArrowLeft(p, c); break;
    case Icon::home: drawHome(p, c); break;
    case Icon::gift: drawGift(p, c); break;
    case Icon::people: drawPeople(p, c); break;
    case Icon::parentsLock: drawParentsLock(p, c); break;
    case Icon::play: drawPlay(p, c); break;
    case Icon::replay: drawReplay(p, c); break;
    case Icon::map: drawMap(p, c); break;
    case Icon::arrow: drawArrowRight(p, c); break;
    case Icon::speaker: drawSpeaker(p, c); break;
    // The centre lies below 12 because a star reaches less far down than up: this one spans about
    // 2.3 to 21.3.
    case Icon::star: fill(p, starPath(12, 12.8, 10.5, 0.48), c); break;
    case Icon::starOutline: stroke(p, starPath(12, 12.8, 9.5, 0.48), c, 2.0); break;
    case Icon::lock: drawLock(p, c, QRectF(5, 10, 14, 11)); break;
    case Icon::unlock: drawLock(p, c, QRectF(5.5, 11.5, 13, 10), true); break;
    case Icon::rocket: drawRocket(p, c); break;
    case Icon::microphone: drawMicrophone(p, c); break;
    case Icon::record:
        fill(
            p,
            [] {
                QPainterPath d;
                d.addEllipse(QPointF(12, 12), 8, 8);
                return d;
            }(),
            c);
        break;
    case Icon::stop:
        fill(
            p,
            [] {
                QPainterPath d;
                d.addRoundedRect(QRectF(5.5, 5.5, 13, 13), 2, 2);
                return d;
            }(),
            c);
        break;
    case Icon::bin: drawBin(p, c); break;
    case Icon::folder: drawFolder(p, c); break;
    case Icon::check: drawCheck(p, c); break;
    case Icon::skip: drawSkip(p, c); break;
    }
}

} // namespace

bool mirrorsForRightToLeft(Icon icon)
{
    // These three point along the reading direction. The others, play and replay among them, look
    // the same in both directions.
    return icon == Icon::back || icon == Icon::arrow || icon == Icon::skip;
}

void paintIcon(QPainter& p, Icon icon, const QRectF& box, const QColor& color, Qt::LayoutDirection direction)
{
    // The icon stays square in an oblong box, centred and sized by the shorter side.
    const double side = std::min(box.width(), box.height());
    if (side <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.center());
    p.scale(side / kGrid, side / kGrid);
    // The transforms act on a point in reverse order: the grid is first centred on the origin, so
    // the flip turns the icon about its own middle. In a box 48 × 30 the scale is 1.25, and the
    // grid's right edge lands 15 right of the centre, or 15 left when mirrored.
    if (direction == Qt::RightToLeft && mirrorsForRightToLeft(icon))
        p.scale(-1, 1);
    p.translate(-kGrid / 2, -kGrid / 2);
    drawIcon(p, icon, color);
    p.restore();
}

} // namespace tiko
