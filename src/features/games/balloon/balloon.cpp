/*
 * Moves and draws one answer balloon, which rises in its lane, sways, and comes back in at the
 * bottom after leaving at the top. Its measures follow from one radius that layout() derives from
 * the game's area and the number of balloons. A tap is put to the game, whose answer either pops
 * the balloon or starts a cooldown that update() counts down. render() draws from cached images,
 * which restyleLabel() discards whenever the text or size changes. In still mode the balloon keeps
 * a fixed place and vanishes without an effect.
 */
#include "features/games/balloon/balloon.h"

#include "core/theme.h"
#include "features/games/balloon/balloon_game.h"
#include "platform/game/effects.h"
#include "widgets/emoji.h"
#include "widgets/focus_ring.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {

constexpr double kLanesPerBalloon = 2.4;
constexpr double kMaxHeightShare = 0.2;
constexpr double kBoxHeight = 2.5; // times r; the width is 2r
constexpr double kStartTop = 0.45;
constexpr double kStartSpan = 0.5;
constexpr double kSwayRate = 1.6;
constexpr double kSwayShare = 0.25;
constexpr double kJitterRate = 60.0;
constexpr double kJitterPx = 4.0;
constexpr double kLargeLabel = 0.7;
constexpr double kSmallLabel = 0.45;
constexpr double kShadowAlpha = 0.38;
constexpr double kShadowBlur = 3.0;
constexpr double kStringWidth = 2.0;
// Still balloons stand at two heights in turn, so neighbours do not read as one row of text.
constexpr double kStillTop = 0.42;
constexpr double kStillStagger = 0.16;
constexpr double kRingGap = 4; // between the body and the focus ring
} // namespace

// The count is raised to at least 1 because layout() divides by it. With the anchor in the middle,
// x and y name the centre of the box, which is why the edge checks work with half its height.
Balloon::Balloon(BalloonGame& game, int optionIndex, QString label, int lane, int count, Motion motion)
    : m_game(game), m_optionIndex(optionIndex), m_color(colorFor(optionIndex)), m_lane(lane),
      m_count(std::max(1, count)), m_motion(motion)
{
    setAnchor(QPointF(0.5, 0.5));
    m_label.setText(label);
}

QColor Balloon::colorFor(int optionIndex)
{
    // In C++ the remainder of a negative number is negative, so n is added before the second
    // remainder. With n = 5, index -1 gives 4 and index 7 gives 2.
    const int n = int(std::size(palette::balloons::colours));
    return palette::balloons::colours[((optionIndex % n) + n) % n];
}

double Balloon::radiusFor(const QSizeF& area, int count)
{
    // The smaller limit wins. An area of 1000 by 600 with 4 balloons allows 1000 / 9.6 = 104 by
    // width and 120 by height, so r is 104 and a box 208 wide sits in a lane of 250.
    return std::min(area.width() / (std::max(1, count) * kLanesPerBalloon), kMaxHeightShare * area.height());
}

double Balloon::labelScaleFor(const QString& label)
{
    // size() counts UTF-16 units, not visible characters, so one emoji can count as two or more.
    return label.size() <= kLargeLabelUnits ? kLargeLabel : kSmallLabel;
}

QColor Balloon::bodyColor() const
{
    return m_cooldown > 0.0 ? palette::balloons::cooling : m_color;
}

double Balloon::labelPixelSize() const
{
    return m_label.style().font.pixelSize();
}

void Balloon::setLabel(const QString& label)
{
    m_label.setText(label);
    // The font scale depends on the text's length, and the cached images still show the old text.
    restyleLabel();
}

Future<void> Balloon::onLoad()
{
    // The order matters: a still balloon's height depends on the radius from layout(), and the
    // flag set last keeps earlier resizes from doing anything.
    layout();
    placeAtStart();
    m_laidOut = true;
    return Future<void>::ready();
}

void Balloon::placeAtStart()
{
    if (m_game.isStill()) {
        setY(stillY());
        return;
    }
    // In an area 600 high, a start fraction of 0 gives y = 270 and 1 gives y = 570.
    setY(game()->size().height() * (kStartTop + kStartSpan * m_motion.startFraction));
}

double Balloon::stillY() const
{
    const double h = game()->size().height();
    const double half = kBoxHeight * m_r / 2;
    const double y = h * (kStillTop + (m_lane % 2) * kStillStagger);
    // At h = 600, even lanes aim for 252 and odd ones for 348. Taking h / 2 into both limits keeps
    // the lower from passing the upper, which std::clamp requires, even if the box is taller than
    // the area.
    return std::clamp(y, std::min(half, h / 2), std::max(h - half, h / 2));
}

void Balloon::endCooldown()
{
    m_cooldown = 0.0;
}

void Balloon::onGameResize(const QSizeF&)
{
    if (!m_laidOut)
        return;
    layout();
    // A screen's first layout may pass through passing sizes before the
    // first frame: a balloon that has not flown yet starts from the final one.
    if (m_time == 0.0 || m_game.isStill())
        placeAtStart();
}

void Balloon::layout()
{
    const QSizeF area = game()->size();
    m_r = radiusFor(area, m_count);
    setSize(QSizeF(2 * m_r, kBoxHeight * m_r));
    // The centre of the lane, about which update() sways: lane 1 of 4 in a width of 1000 lies at
    // 375.
    m_baseX = area.width() * (m_lane + 0.5) / m_count;
    setX(m_baseX);
    restyleLabel();
}

void Balloon::restyleLabel()
{
    // Cairo for letters and digits, the colour emoji font for emoji.
    QFont font;
    font.setFamilies(appFontFamilies(QFont::Black));
    font.setWeight(QFont::Black);
    GameText::Style style = m_label.style();
    style.color = Qt::white;
    style.direction = m_game.textDirection();
    style.shadowColor = QColor(0, 0, 0, int(std::lround(255 * kShadowAlpha)));
    style.shadowBlur = kShadowBlur;
    double px = std::max(1.0, labelScaleFor(m_label.text()) * m_r);
    // Qt accepts only pixel sizes above zero, so a tiny radius still gets 1.
    font.setPixelSize(std::max(1, int(std::lround(px))));
    style.font = font;
    m_label.setStyle(style);
    // A label too wide for its balloon shrinks, so it never runs into the next lane.
    const double width = m_label.textSize().width();
    // Shrinks in proportion: at r = 50 a short label starts at 35 px, and if it measures 140 wide
    // it drops to 35 * 100 / 140 = 25 px. Rounding down here keeps the size from creeping back up.
    if (m_r > 0.0 && width > 2 * m_r) {
        px = std::max(1.0, px * 2 * m_r / width);
        font.setPixelSize(std::max(1, int(std::floor(px))));
        style.font = font;
        m_label.setStyle(style);
    }
    m_sprites[0] = QImage();
    m_sprites[1] = QImage();
}

void Balloon::update(double dt)
{
    if (m_popped)
        return; // its pop effect runs on
    m_time += dt;
    // Counted before the still check, so a wrong answer's cooldown runs out in still mode too.
    m_cooldown = std::max(0.0, m_cooldown - dt);
    if (m_game.isStill())
        return;
    setY(y() - m_motion.speed * dt);
    // Worked out from the lane's centre and not from the last x, so the sway cannot add up to a
    // drift. At r = 100 it reaches 25 px to either side.
    double x = m_baseX + std::sin(kSwayRate * m_time + m_motion.phase) * kSwayShare * m_r;
    if (m_cooldown > 0.0)
        x += kJitterPx * std::sin(kJitterRate * m_time);
    setX(x);
    const double half = kBoxHeight * m_r / 2;
    // The balloon is moved once its whole box is above the area, and it returns with its top edge
    // at the bottom border, so the jump happens out of sight.
    if (y() < -half)
        setY(game()->size().height() + half);
}

bool Balloon::onTapDown(const TapEvent&)
{
    if (m_popped || m_cooldown > 0.0)
        return true;
    // A refused answer greys the balloon, and until the cooldown ends further taps on it are
    // swallowed without reaching the game.
    if (!m_game.pop(m_optionIndex)) {
        m_cooldown = kCooldownSeconds;
        return true;
    }
    // Set before the effect starts: from here on update() leaves the position alone and a second
    // tap cannot answer again.
    m_popped = true;
    if (m_game.isStill()) {
        removeFromParent();
        return true;
    }
    add(SequenceEffect::of(ScaleEffect::to(kPopGrowScale, kPopGrowSeconds),
                           ScaleEffect::to(kPopShrinkScale, kPopShrinkSeconds), RemoveEffect::now()));
    return true;
}

double Balloon::spriteMargin() const
{
    return std::ceil(m_label.shadowReach() + kStringWidth);
}

QMarginsF Balloon::paintMargins() const
{
    // Wider than the sprite's own margin, because the focus ring is painted outside the cached
    // image.
    const double m = spriteMargin() + kRingGap + kFocusRingWidth;
    return {m, m, m, m};
}

const QImage& Balloon::sprite(bool grey, double dpr) const
{
    // One slot for the normal colour and one for the cooldown grey, so a wrong tap does not
    // discard the normal image. A slot is redrawn when empty or when the screen's pixel ratio
    // differs.
    QImage& image = m_sprites[grey ? 1 : 0];
    if (!image.isNull() && image.devicePixelRatio() == dpr)
        return image;
    const double m = spriteMargin();
    const QSizeF logical = size() + QSizeF(2 * m, 2 * m);
    image = QImage(int(std::ceil(logical.width() * dpr)), int(std::ceil(logical.height() * dpr)),
                   QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that painting uses logical units while the image holds
    // device pixels.
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.translate(m, m);
    paintBalloon(p, grey ? palette::balloons::cooling : m_color);
    return image;
}

void Balloon::render(QPainter& p)
{
    if (m_r <= 0.0)
        return;
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const double m = spriteMargin();
    // Smoothing only while the pop swells and shrinks it.
    p.setRenderHint(QPainter::SmoothPixmapTransform, scale() != 1.0);
    // The negative offset cancels the margin inside the sprite, putting the box's corner back at
    // the origin.
    p.drawImage(QPointF(-m, -m), sprite(m_cooldown > 0.0, dpr));
    if (m_game.showsChoice() && m_game.chosen() == m_optionIndex && !m_popped) {
        QPainterPath ring;
        ring.addEllipse(QPointF(m_r, m_r), 0.9 * m_r + kRingGap, 1.05 * m_r + kRingGap);
        paintFocusRing(p, ring);
    }
}

void Balloon::paintBalloon(QPainter& p, const QColor& body) const
{
    p.setRenderHint(QPainter::Antialiasing);
    // Painted from back to front: the knot covers the top of the string, and the label comes last
    // so that the shine does not veil it.
    paintString(p);
    paintBody(p, body);
    paintShine(p);
    m_label.paint(p, QPointF(m_r, m_r));
}

void Balloon::paintString(QPainter& p) const
{
    const double r = m_r;
    // Starts at the body's lower edge, r + 1.05r = 2.05r, and ends at 2.5r, the bottom of the box.
    QPainterPath string(QPointF(r, 2.05 * r));
    string.quadTo(QPointF(0.8 * r, 2.3 * r), QPointF(r, 2.5 * r));
    p.setPen(QPen(QColor(0, 0, 0, int(std::lround(255 * kShadowAlpha))), kStringWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
}

void Balloon::paintBody(QPainter& p, const QColor& body) const
{
    const double r = m_r;
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QPointF(r, r), 0.9 * r, 1.05 * r);
    // The knot under the body.
    const QPointF knot[] = {{0.88 * r, 2.12 * r}, {1.12 * r, 2.12 * r}, {r, 1.98 * r}};
    // The tip at 1.98r lies inside the body, so no gap shows between the two.
    p.drawPolygon(knot, 3);
}

void Balloon::paintShine(QPainter& p) const
{
    const double r = m_r;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, int(std::lround(255 * 0.45))));
    p.drawEllipse(QPointF(0.6 * r, 0.5 * r), 0.175 * r, 0.275 * r);
}

} // namespace tiko
