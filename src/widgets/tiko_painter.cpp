/*
 * Draws the mascot as vector shapes in layers from back to front, so that later steps cover the
 * joints of earlier ones. paint() turns the box size into a Figure, shifts the painter by bob()
 * and runs the step functions, which take their places from the Figure and their motion from its
 * phase t. The steps share the painter and leave its pen and brush changed, so a step sets its own
 * before it draws. The mood decides hands, eyes, mouth and thought bubbles; the outfit decides
 * colours and the one accessory.
 */
#include "widgets/tiko_painter.h"

#include "core/theme.h"
#include "widgets/paint_helpers.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {

// Both ends are excluded. The blink takes 0.05 of the cycle, which is 120 of its 2400 ms.
constexpr double kBlinkFrom = 0.93;
constexpr double kBlinkTo = 0.98;

// The frame every step draws in: box W × H, head centre (cx, g), head
// radius F.
struct Figure {
    // The head's height in the box, g, comes from H but its radius F from W, so head and body fit
    // together only near TikoPainter::kAspect, where F = 0.26 W is about 0.185 H.
    double W, H, cx, g, F, t;
    TikoMood mood;
    // Borrowed from the TikoPainter, so a Figure must not outlive the paint() call that made it.
    const TikoOutfit* outfit;

    // x counts box widths from her middle line, y counts box heights from the top: in a 100 × 140
    // box, at(-0.28, 0.78) is (22, 109.2).
    QPointF at(double xW, double yH) const { return {cx + xW * W, yH * H}; }
    bool is(TikoMood m) const { return mood == m; }
};

// `cycles` counts half turns of the sine: 2 gives one full swing while t goes from 0 to 1. Pass
// even numbers, so that value and direction at t = 1 match those at t = 0 and the loop closes
// without a jerk.
double wave(double cycles, double t)
{
    return std::sin(cycles * M_PI * t);
}

QPen roundPen(const QColor& color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void disc(QPainter& p, const QPointF& centre, double r, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(centre, r, r);
}

// `w` and `h` are the full width and height, unlike the radius that disc() takes.
void ellipse(QPainter& p, const QPointF& centre, double w, double h, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(centre, w / 2, h / 2);
}

QRectF boxAround(const QPointF& centre, double w, double h)
{
    return {centre.x() - w / 2, centre.y() - h / 2, w, h};
}

void strokeArc(QPainter& p, const QRectF& box, double from, double to, const QColor& color, double width)
{
    p.setPen(roundPen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arcPath(box, from, to));
}

double bob(const Figure& f)
{
    return f.is(TikoMood::happy) ? -0.05 * f.W * std::abs(wave(4, f.t)) : 0.008 * f.W * wave(2, f.t);
}

void paintShadow(QPainter& p, const Figure& f, double b)
{
    // paint() has already moved the painter down by b; taking b off again keeps the shadow on the
    // ground while she hops.
    ellipse(p, QPointF(f.cx, 0.97 * f.H - b), 0.5 * f.W, 0.04 * f.H, palette::shadowLight);
}

void paintLegs(QPainter& p, const Figure& f)
{
    p.setPen(Qt::NoPen);
    p.setBrush(palette::mascot::skin);
    for (double side : {-1.0, 1.0}) {
        const QRectF leg(f.cx + side * 0.09 * f.W - 0.035 * f.W, 0.78 * f.H, 0.07 * f.W, 0.14 * f.H);
        p.drawRoundedRect(leg, 0.03 * f.W, 0.03 * f.W);
    }
}

void paintShoes(QPainter& p, const Figure& f)
{
    for (double side : {-1.0, 1.0})
        ellipse(p, f.at(side * 0.1, 0.93), 0.13 * f.W, 0.05 * f.H, f.outfit->shoeColor());
}

// Both paintArms() and paintHeldAccessory() ask here, so a bag or wand stays in the hand whatever
// the mood. Left and right are as seen in the picture.
std::pair<QPointF, QPointF> handsFor(const Figure& f)
{
    switch (f.mood) {
    case TikoMood::idle: return {f.at(-0.28, 0.78), f.at(0.28, 0.78)};
    case TikoMood::talking: {
        // Four waves per cycle. The same offset goes to x and y, so the hand swings along a
        // diagonal.
        const double w = 0.04 * wave(8, f.t);
        return {f.at(-0.3, 0.74), f.at(0.38 + w, 0.52 + w)};
    }
    case TikoMood::happy: return {f.at(-0.36, 0.36), f.at(0.36, 0.36)};
    case TikoMood::thinking: return {f.at(-0.3, 0.76), f.at(0.1, 0.47)};
    case TikoMood::encouraging: return {f.at(-0.3, 0.74), f.at(0.34, 0.44)};
    }
    // Reached only by a mood without a case above; both hands would then sit at the box's top-left
    // corner.
    return {};
}

void paintArms(QPainter& p, const Figure& f)
{
    const auto [left, right] = handsFor(f);
    p.setPen(roundPen(palette::mascot::skin, 0.065 * f.W));
    // The arms start inside the dress, whose edge is about 0.162 W from the middle at this height,
    // so the dress painted next hides the shoulder joint.
    p.drawLine(f.at(-0.14, 0.58), left);
    p.drawLine(f.at(0.14, 0.58), right);
    disc(p, left, 0.045 * f.W, palette::mascot::skin);
    disc(p, right, 0.045 * f.W, palette::mascot::skin);
    if (f.is(TikoMood::encouraging)) {
        // The thumb spans 0.015 W to 0.085 W above the hand's centre. The hand's radius is 0.045
        // W, so 0.04 W of it shows.
        const QPointF thumb = right - QPointF(0, 0.05 * f.W);
        p.setPen(Qt::NoPen);
        p.setBrush(palette::mascot::skin);
        p.drawRoundedRect(boxAround(thumb, 0.03 * f.W, 0.07 * f.W), 0.015 * f.W, 0.015 * f.W);
    }
}

void paintDress(QPainter& p, const Figure& f)
{
    QPainterPath dress;
    dress.moveTo(f.at(-0.14, 0.53));
    dress.quadTo(f.at(0, 0.5), f.at(0.14, 0.53));
    dress.lineTo(f.at(0.27, 0.82));
    dress.quadTo(f.at(0, 0.87), f.at(-0.27, 0.82));
    dress.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(f.outfit->color);
    p.drawPath(dress);
    // The trim: a band along the hem, in the dress's second colour.
    p.save();
    // The band is stroked 0.07 H wide around a curve 0.02 H above the hem, so 0.015 H of it falls
    // below the dress and its ends stick out at the sides. The clip cuts both off, and
    // intersecting keeps any clip the caller has set.
    p.setClipPath(dress, Qt::IntersectClip);
    QPainterPath hem;
    hem.moveTo(f.at(0.3, 0.8));
    hem.quadTo(f.at(0, 0.85), f.at(-0.3, 0.8));
    p.setPen(QPen(f.outfit->trim, 0.07 * f.H, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hem);
    p.restore();
    // Drawn after restore(), since the clip would cut away the outer half of the outline, and
    // after the band, which would otherwise cover it.
    p.setPen(QPen(withOpacity(palette::ink, 0.12), 0.01 * f.W));
    p.setBrush(Qt::NoBrush);
    p.drawPath(dress);

    const QRectF collar = boxAround(f.at(0, 0.53), 0.18 * f.W, 0.06 * f.H);
    strokeArc(p, collar, 0, 180, Qt::white, 0.025 * f.W);
    paintStar(p, f.at(0.1, 0.72), 0.035 * f.W, f.outfit->starColor());
}

// Behind her, from the shoulders down to her ankles.
void paintCape(QPainter& p, const Figure& f)
{
    QPainterPath cape;
    cape.moveTo(f.at(-0.13, 0.54));
    cape.quadTo(f.at(-0.3, 0.68), f.at(-0.36, 0.9));
    cape.quadTo(f.at(0, 0.95), f.at(0.36, 0.9));
    cape.quadTo(f.at(0.3, 0.68), f.at(0.13, 0.54));
    cape.closeSubpath();
    p.setPen(QPen(withOpacity(palette::ink, 0.12), 0.01 * f.W));
    p.setBrush(palette::mascot::cape);
    p.drawPath(cape);
}

QPainterPath heartPath(const QPointF& at, double r)
{
    QPainterPath heart;
    // Starts at the lower tip, r below `at`. The two curves mirror each other and meet in the
    // notch 0.4 r above it.
    heart.moveTo(at.x(), at.y() + r);
    heart.cubicTo(at.x() - 1.6 * r, at.y() - 0.1 * r, at.x() - 0.7 * r, at.y() - 1.2 * r, at.x(), at.y() - 0.4 * r);
    heart.cubicTo(at.x() + 0.7 * r, at.y() - 1.2 * r, at.x() + 1.6 * r, at.y() - 0.1 * r, at.x(), at.y() + r);
    return heart;
}

// Hanging from her left hand, wherever the mood puts it: a purse wider
// at the bottom, with a flap and a heart.
void paintHandbag(QPainter& p, const Figure& f, const QPointF& hand)
{
    const double top = hand.y() + 0.03 * f.H;
    const double bottom = top + 0.06 * f.H;
    // The middle of this box lies 0.035 H below its top, at hand.y() + 0.03 H, which is the bag's
    // top edge. The half arc therefore ends exactly on the bag.
    const QRectF handle(hand.x() - 0.05 * f.W, hand.y() - 0.005 * f.H, 0.1 * f.W, 0.07 * f.H);
    strokeArc(p, handle, 180, 360, mixed(f.outfit->accent, Qt::black, 0.3), 0.012 * f.W);
    QPainterPath bag;
    bag.moveTo(hand.x() - 0.06 * f.W, top);
    bag.lineTo(hand.x() + 0.06 * f.W, top);
    bag.lineTo(hand.x() + 0.08 * f.W, bottom);
    bag.lineTo(hand.x() - 0.08 * f.W, bottom);
    bag.closeSubpath();
    p.setPen(QPen(withOpacity(palette::ink, 0.15), 0.008 * f.W, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(f.outfit->accent);
    p.drawPath(bag);
    QPainterPath flap;
    flap.moveTo(hand.x() - 0.06 * f.W, top);
    flap.lineTo(hand.x(), top + 0.025 * f.H);
    flap.lineTo(hand.x() + 0.06 * f.W, top);
    flap.closeSubpath();
    p.setBrush(mixed(f.outfit->accent, Qt::black, 0.12));
    p.drawPath(flap);
    p.setPen(Qt::NoPen);
    p.setBrush(f.outfit->color);
    p.drawPath(heartPath(QPointF(hand.x(), top + 0.04 * f.H), 0.018 * f.W));
}

// Held up and out from her left hand, a gold star at its tip.
void paintWand(QPainter& p, const Figure& f, const QPointF& hand)
{
    const QPointF tip = hand + QPointF(-0.04 * f.W, -0.17 * f.H);
    // The wider dark line goes first and leaves a rim of 0.006 W on each side of the white stick,
    // which keeps it visible on a white ground. The two stars below make their rim the same way.
    p.setPen(roundPen(withOpacity(palette::ink, 0.25), 0.03 * f.W));
    p.drawLine(hand, tip);
    p.setPen(roundPen(Qt::white, 0.018 * f.W));
    p.drawLine(hand, tip);
    paintStar(p, tip, 0.08 * f.W, mixed(palette::mascot::crown, Qt::black, 0.12));
    paintStar(p, tip, 0.065 * f.W, palette::mascot::crown);
    disc(p, tip, 0.015 * f.W, Qt::white);
}

void paintHeldAccessory(QPainter& p, const Figure& f)
{
    const QPointF left = handsFor(f).first;
    if (f.outfit->accessory == TikoAccessory::handbag)
        paintHandbag(p, f, left);
    else if (f.outfit->accessory == TikoAccessory::wand)
        paintWand(p, f, left);
}

void paintFlower(QPainter& p, const QPointF& at, double r, const QColor& petals)
{
    for (int k = 0; k < 5; ++k) {
        // Petal centres are about 1.18 r apart and each petal is 1.7 r wide, so neighbours
        // overlap. The middle disc covers the small gap they leave at the centre.
        const double a = (k * 72.0 - 90.0) * M_PI / 180.0;
        disc(p, at + QPointF(r * std::cos(a), r * std::sin(a)), 0.85 * r, petals);
    }
    disc(p, at, 0.6 * r, palette::mascot::crown);
}

// Four flowers along the headband, two on each side, the top left free.
void paintFlowerCrown(QPainter& p, const Figure& f)
{
    const double r = 0.93 * f.F;
    // Angles run clockwise from the right because y grows downwards, so 270 is straight up. The
    // radius is the headband's, and a change to one needs the other.
    for (double deg : {222.0, 248.0, 292.0, 318.0}) {
        const double a = deg * M_PI / 180.0;
        paintFlower(p, QPointF(f.cx + r * std::cos(a), f.g + r * std::sin(a)), 0.11 * f.F, f.outfit->accent);
    }
}

// Pushed up on her fringe, held by the headband.
void paintGoggles(QPainter& p, const Figure& f)
{
    const double y = f.g - 0.68 * f.F;
    p.setPen(roundPen(palette::mascot::goggleFrame, 0.08 * f.F));
    // The lenses' inner edges are 0.07 F from the middle, so a bridge reaching 0.1 F runs under
    // both and leaves no gap.
    p.drawLine(QPointF(f.cx - 0.1 * f.F, y), QPointF(f.cx + 0.1 * f.F, y));
    for (double side : {-1.0, 1.0}) {
        const QPointF lens(f.cx + side * 0.3 * f.F, y);
        disc(p, lens, 0.23 * f.F, palette::mascot::goggleFrame);
        disc(p, lens, 0.17 * f.F, palette::mascot::goggleLens);
        disc(p, lens + QPointF(-0.06 * f.F, -0.06 * f.F), 0.05 * f.F, Qt::white);
    }
}

void paintHeadAccessory(QPainter& p, const Figure& f)
{
    if (f.outfit->accessory == TikoAccessory::flowerCrown)
        paintFlowerCrown(p, f);
    else if (f.outfit->accessory == TikoAccessory::goggles)
        paintGoggles(p, f);
}

// Reaches from behind the chin to just below the neckline. Hair and face come later and cover its
// top, while the dress is already there and is overlapped.
void paintNeck(QPainter& p, const Figure& f)
{
    p.setPen(Qt::NoPen);
    p.setBrush(palette::mascot::neck);
    p.drawRect(QRectF(f.cx - 0.04 * f.W, 0.47 * f.H, 0.08 * f.W, 0.06 * f.H));
}

void paintHairBack(QPainter& p, const Figure& f)
{
    disc(p, QPointF(f.cx, f.g - 0.05 * f.F), 1.08 * f.F, palette::mascot::hair);
}

void paintPigtails(QPainter& p, const Figure& f)
{
    // The swing is multiplied by the side, so both pigtails move outwards and inwards together.
    // The bows stay fixed to the head and are painted after both, over the hair.
    const double swing = 1.2 * f.F + 0.012 * f.W * wave(2, f.t);
    for (double side : {-1.0, 1.0})
        ellipse(p, QPointF(f.cx + side * swing, f.g + 0.35 * f.F), 0.62 * f.F, 0.95 * f.F, palette::mascot::hair);
    for (double side : {-1.0, 1.0})
        paintBow(p, QPointF(f.cx + side * f.F, f.g - 0.15 * f.F), 0.28 * f.F, f.outfit->bowColor());
}

// Each ear reaches 1.11 F from the middle. The face, painted next, covers the inner part and
// leaves only the rim outside the head.
void paintEars(QPainter& p, const Figure& f)
{
    for (double side : {-1.0, 1.0})
        disc(p, QPointF(f.cx + side * 0.95 * f.F, f.g + 0.1 * f.F), 0.16 * f.F, palette::mascot::skin);
}

void paintFace(QPainter& p, const Figure& f)
{
    disc(p, QPointF(f.cx, f.g), f.F, palette::mascot::skin);
}

void paintFringe(QPainter& p, const Figure& f)
{
    // Points are in head radii from the head's centre, negative y being up. The path goes over the
    // crown from temple to temple and returns along the uneven lower edge.
    const auto pt = [&f](double x, double y) { return QPointF(f.cx + x * f.F, f.g + y * f.F); };
    QPainterPath fringe;
    fringe.moveTo(pt(-0.98, -0.05));
    fringe.quadTo(pt(-0.9, -1.15), pt(0, -1.08));
    fringe.quadTo(pt(0.9, -1.15), pt(0.98, -0.05));
    fringe.quadTo(pt(0.6, -0.55), pt(0.1, -0.5));
    fringe.quadTo(pt(-0.3, -0.35), pt(-0.5, -0.6));
    fringe.quadTo(pt(-0.75, -0.4), pt(-0.98, -0.05));
    fringe.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(palette::mascot::hair);
    p.drawPath(fringe);
}

void paintHeadband(QPainter& p, const Figure& f)
{
    const double r = 0.93 * f.F;
    // The stroke covers 0.86 F to 1.00 F from the centre, so its outer edge follows the edge of
    // the face.
    strokeArc(p, QRectF(f.cx - r, f.g - r, 2 * r, 2 * r), 207, 333, f.outfit->bowColor(), 0.14 * f.F);
}

bool eyesClosed(const Figure& f)
{
    return f.is(TikoMood::happy) || (f.t > kBlinkFrom && f.t < kBlinkTo);
}

void paintEye(QPainter& p, const Figure& f, double side, double y)
{
    const double F = f.F;
    const QPointF eye(f.cx + 0.38 * F * side, y);
    if (eyesClosed(f)) {
        strokeArc(p, boxAround(eye, 0.3 * F, 0.22 * F), 180, 360, palette::ink, 0.07 * F);
    } else {
        ellipse(p, eye, 0.24 * F, 0.32 * F, palette::ink);
        // Not multiplied by `side`: both eyes catch the light from the same direction, while the
        // lash below is mirrored to point outwards.
        disc(p, eye + QPointF(0.04 * F, -0.07 * F), 0.05 * F, Qt::white);
    }
    p.setPen(roundPen(palette::ink, 0.035 * F));
    p.drawLine(QPointF(eye.x() + 0.11 * F * side, y - 0.06 * F), QPointF(eye.x() + 0.2 * F * side, y - 0.1 * F));
    // Measured from the eye, which paintEyes() has already raised by 0.08 F when thinking.
    // Together the brows rise 0.14 F, from 0.22 F to 0.36 F above the head's centre.
    const double browLift = f.is(TikoMood::thinking) ? 0.4 : 0.34;
    strokeArc(p, boxAround(QPointF(eye.x(), y - browLift * F), 0.34 * F, 0.16 * F), 207, 333, palette::mascot::hair, 0.05 * F);
}

void paintEyes(QPainter& p, const Figure& f)
{
    const double lift = f.is(TikoMood::thinking) ? 0.08 * f.F : 0.0;
    const double y = f.g + 0.12 * f.F - lift;
    paintEye(p, f, -1, y);
    paintEye(p, f, 1, y);
}

void paintCheeks(QPainter& p, const Figure& f)
{
    for (double side : {-1.0, 1.0})
        disc(p, QPointF(f.cx + side * 0.6 * f.F, f.g + 0.42 * f.F), 0.13 * f.F, withOpacity(palette::mascot::cheek, 0.55));
}

void paintMouth(QPainter& p, const Figure& f)
{
    const double F = f.F;
    switch (f.mood) {
    case TikoMood::idle:
    case TikoMood::encouraging:
        strokeArc(p, boxAround(QPointF(f.cx, f.g + 0.47 * F), 0.45 * F, 0.3 * F), 27, 153, palette::mascot::mouth, 0.07 * F);
        break;
    case TikoMood::talking: {
        // Opens 18 times per cycle, about every 133 ms, between 0.35 and 1 of the full height, so
        // the mouth never closes while she talks.
        const double open = 0.35 + 0.65 * std::abs(wave(18, f.t));
        ellipse(p, QPointF(f.cx, f.g + 0.55 * F), 0.32 * F, 0.28 * F * open, palette::mascot::mouth);
        break;
    }
    case TikoMood::happy: {
        QPainterPath grin;
        grin.moveTo(f.cx - 0.28 * F, f.g + 0.47 * F);
        grin.quadTo(QPointF(f.cx, f.g + 0.95 * F), QPointF(f.cx + 0.28 * F, f.g + 0.47 * F));
        grin.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(palette::mascot::mouth);
        p.drawPath(grin);
        break;
    }
    case TikoMood::thinking:
        p.setPen(roundPen(palette::mascot::mouth, 0.07 * F));
        p.drawLine(QPointF(f.cx - 0.12 * F, f.g + 0.57 * F), QPointF(f.cx + 0.14 * F, f.g + 0.52 * F));
        break;
    }
}

void paintThoughtBubbles(QPainter& p, const Figure& f)
{
    if (!f.is(TikoMood::thinking))
        return;
    for (int i = 0; i < 3; ++i) {
        // Each bubble grows in its own third of the cycle and then stays full. At t = 0.5 the
        // values are 1, 0.5 and 0, which draw the bubbles at 1, 0.8 and 0.6 of their radius.
        const double c = std::clamp(3 * f.t - i, 0.0, 1.0);
        const QPointF at(f.cx + (1.1 + 0.28 * i) * f.F, f.g - (1 + 0.3 * i) * f.F);
        disc(p, at, (0.07 + 0.03 * i) * f.F * (0.6 + 0.4 * c), palette::mascot::bubble);
    }
}

} // namespace

TikoPainter::TikoPainter(double t, TikoMood mood, TikoOutfit outfit) : m_t(t), m_mood(mood), m_outfit(std::move(outfit))
{
}

bool TikoPainter::shouldRepaint(const TikoPainter& previous) const
{
    // Compares just what paint() reads. The outfit's name, emoji and stars needed are left out
    // because they change nothing in this drawing; a new outfit field used by a step must be added
    // here.
    return m_t != previous.m_t || m_mood != previous.m_mood || m_outfit.color != previous.m_outfit.color
        || m_outfit.accent != previous.m_outfit.accent || m_outfit.trim != previous.m_outfit.trim
        || m_outfit.accessory != previous.m_outfit.accessory;
}

void TikoPainter::paint(QPainter& p, const QSizeF& size) const
{
    const double W = size.width();
    const double H = size.height();
    const Figure f{W, H, W / 2, 0.3 * H, 0.26 * W, m_t, m_mood, &m_outfit};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double b = bob(f);
    p.translate(0, b);
    paintShadow(p, f, b);
    // The cape must come before legs, arms and dress to hang behind them, whereas held accessories
    // wait until the dress is done so that they lie in front of it.
    if (m_outfit.accessory == TikoAccessory::cape)
        paintCape(p, f);
    paintLegs(p, f);
    paintShoes(p, f);
    paintArms(p, f);
    paintDress(p, f);
    paintHeldAccessory(p, f);
    paintNeck(p, f);
    paintHairBack(p, f);
    paintPigtails(p, f);
    paintEars(p, f);
    paintFace(p, f);
    paintFringe(p, f);
    paintHeadband(p, f);
    paintHeadAccessory(p, f);
    paintEyes(p, f);
    paintCheeks(p, f);
    paintMouth(p, f);
    paintThoughtBubbles(p, f);
    p.restore();
}

// `x` is the reach of one wing, so the whole bow is 2x wide and 1.4x high.
void paintBow(QPainter& p, const QPointF& at, double x, const QColor& color)
{
    const double px = at.x();
    const double py = at.y();
    QPainterPath wings;
    wings.moveTo(px, py);
    wings.lineTo(px - x, py - 0.7 * x);
    wings.lineTo(px - x, py + 0.7 * x);
    wings.closeSubpath();
    wings.moveTo(px, py);
    wings.lineTo(px + x, py - 0.7 * x);
    wings.lineTo(px + x, py + 0.7 * x);
    wings.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(wings);
    disc(p, at, 0.3 * x, mixed(color, Qt::black, 0.15));
}

void paintStar(QPainter& p, const QPointF& at, double r, const QColor& color)
{
    QPainterPath star;
    // Ten corners at 36 degree steps alternate between r and 0.45 r. The start at -90 degrees puts
    // the first point straight up.
    for (int k = 0; k < 10; ++k) {
        const double a = (k * 36.0 - 90.0) * M_PI / 180.0;
        const double d = (k % 2 == 0) ? r : 0.45 * r;
        const QPointF pt(at.x() + d * std::cos(a), at.y() + d * std::sin(a));
        if (k == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(star);
}

} // namespace tiko
