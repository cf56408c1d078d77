/*
 * Draws an animated mascot whose pose follows a looping cycle that runs only while the widget is
 * seen and not set still. Each frame stores the phase and repaints just the area the moving parts
 * cover, while a change of mood, outfit, size or opacity repaints everything. The stored phase
 * fixes the pose for both the repaint area and the paint that follows, so the two agree. Painting
 * goes from the glow through the figure and its emoji to the decorations, with the glow and the
 * scaled picture kept as pixmaps between frames.
 */
#include "widgets/tiko_character.h"

#include "widgets/paint_helpers.h"
#include "widgets/tiko_painter.h"
#include "widgets/tiko_picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {

constexpr double kHeightPerWidth = 1.25;
constexpr double kMaxSize = 160;
constexpr double kMinSize = 60;
constexpr double kGlowDiameter = 0.95;
constexpr double kGlowLift = 0.05;
constexpr double kGlowOpacity = 0.55;

// A sine over the cycle, where `cycles` counts half turns: for t from 0 to 1, 2 gives one full
// swing and 4 gives two. Even values end where they began, so the loop closes without a jump.
double wave(double cycles, double t)
{
    return std::sin(cycles * M_PI * t);
}

// Assistive technologies see one picture named "Tiko".
QAccessibleInterface* accessibleTiko(const QString& className, QObject* object)
{
    if (className == QLatin1String("tiko::TikoCharacter") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic, QStringLiteral("Tiko"));
    return nullptr;
}

void installAccessibility()
{
    // The initialiser of a static runs once, so the factory is installed a single time however
    // many characters are made.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleTiko);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

std::optional<double> tikoSizeFor(double height)
{
    // Turns a height into a width: 100 gives 80, 500 stops at 160, and 70 gives 56, which is under
    // the minimum and yields nothing.
    const double size = std::clamp(height / kHeightPerWidth, 0.0, kMaxSize);
    if (size < kMinSize)
        return std::nullopt;
    return size;
}

// The pose for a phase: vertical offset, turn in radians and scale. Offsets grow with size and
// positive ones point down, so a hop is negative: happy at size 100 and t = 0.125 is 8 px up, the
// top of the first of four hops.
TikoMotion tikoMotionFor(TikoMood mood, double t, double size)
{
    switch (mood) {
    case TikoMood::idle: return {0.015 * size * wave(2, t), 0, 1 + 0.008 * wave(2, t)};
    case TikoMood::talking: return {0.01 * size * wave(2, t), 0.015 * wave(4, t), 1 + 0.025 * std::abs(wave(16, t))};
    case TikoMood::happy: return {-0.08 * size * std::abs(wave(4, t)), 0.05 * wave(4, t), 1.03};
    case TikoMood::thinking: return {0.01 * size * wave(2, t), 0.06 + 0.02 * wave(2, t), 1.0};
    case TikoMood::encouraging: return {0, 0.04 * wave(6, t), 1.02};
    }
    return {};
}

// A larger stride means coarser motion. The cycle doesn't know the mood, so the constructor and
// setMood() both have to hand the stride on.
int frameStrideFor(TikoMood mood)
{
    switch (mood) {
    // Her hops (happy) take 12 frames at this rate: smooth enough.
    case TikoMood::idle:
    case TikoMood::thinking:
    case TikoMood::happy: return 3;
    // A talking mouth and a quick thumbs-up need the finer steps.
    case TikoMood::talking:
    case TikoMood::encouraging: return 2;
    }
    return 1;
}

TikoCharacter::TikoCharacter(FrameClock& clock, const TikoPicture& picture, QWidget* parent)
    : TikoCharacter(clock, picture, TikoMood::idle, 0, kDefaultSize, parent)
{
}

TikoCharacter::TikoCharacter(FrameClock& clock, const TikoPicture& picture, TikoMood mood, int outfit, double size,
                             QWidget* parent)
    : QWidget(parent), m_cycle(clock, kCycleMs), m_picture(picture), m_mood(mood), m_outfit(clampOutfit(outfit)),
      m_size(std::max(1.0, size)), m_seen(this, [this](bool) { updateMotion(); })
{
    installAccessibility();
    setAccessibleName(QStringLiteral("Tiko"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    m_cycle.setFrameStride(frameStrideFor(m_mood));
    m_cycle.setOnFrame([this] { repaintMoving(); });
    m_shownPhase = m_cycle.value();
}

void TikoCharacter::setStill(bool still)
{
    if (still == m_still)
        return;
    m_still = still;
    if (still)
        m_cycle.seek(0); // her rest pose
    updateMotion();
    // Must follow the seek, because it copies the cycle's value into the shown phase.
    repaintAll();
}

// Reads both conditions afresh, so visibility and stillness may change in any order and the
// visibility callback can ignore its argument.
void TikoCharacter::updateMotion()
{
    if (m_seen.isSeen() && !m_still)
        m_cycle.start();
    else
        m_cycle.stop();
}

void TikoCharacter::setMood(TikoMood mood)
{
    if (mood == m_mood)
        return;
    m_mood = mood;
    m_cycle.setFrameStride(frameStrideFor(mood));
    repaintAll();
}

void TikoCharacter::setOutfit(int outfit)
{
    const int clamped = clampOutfit(outfit);
    if (clamped == m_outfit)
        return;
    // The pixmaps need no reset here: each records its outfit and is rebuilt at the next paint if
    // that differs.
    m_outfit = clamped;
    repaintAll();
}

void TikoCharacter::setMascotSize(double size)
{
    size = std::max(1.0, size);
    if (size == m_size)
        return;
    m_size = size;
    m_pictureCache = QPixmap();
    // The glow is checked against outfit and pixel ratio but not size, so without this a resized
    // figure would keep its old glow.
    m_glowCache = QPixmap();
    setFixedSize(sizeHint());
    repaintAll();
}

void TikoCharacter::setOpacity(double opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    repaintAll();
}

// Renews the moving rectangle along with the full update, so that the next frame unites with the
// pose painted here and not an older one.
void TikoCharacter::repaintAll()
{
    m_shownPhase = m_cycle.value();
    m_lastMoving = movingRect();
    update();
}

void TikoCharacter::repaintMoving()
{
    // Painted in the pose of this frame, however late the paint comes, so
    // that nothing is drawn outside the rectangle asked for.
    m_shownPhase = m_cycle.value();
    const QRect now = movingRect();
    // The previous rectangle is included so that the pixels the figure has just left are painted
    // over too.
    update(now.united(m_lastMoving));
    m_lastMoving = now;
}

bool TikoCharacter::drawsPicture() const
{
    return m_picture.hasOutfit(m_outfit);
}

QMarginsF TikoCharacter::overflowFor(double size)
{
    // Top: the thought bubble and the worn emoji during a hop reach 0.12 ×
    // size above the box. Sides and bottom: turns and the idle sway.
    return QMarginsF(0.04 * size, 0.14 * size, 0.04 * size, 0.03 * size);
}

QRectF TikoCharacter::boxRect() const
{
    const QMarginsF m = overflowFor(m_size);
    return QRectF(m.left(), m.top(), m_size, kHeightPerWidth * m_size);
}

QSize TikoCharacter::sizeHint() const
{
    const QMarginsF m = overflowFor(m_size);
    // At size 100 the margins are 4, 14, 4 and 3, which makes the widget 108 by 142.
    return QSize(int(std::ceil(m_size + m.left() + m.right())),
                 int(std::ceil(kHeightPerWidth * m_size + m.top() + m.bottom())));
}

void TikoCharacter::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (m_opacity >= 1.0)
        paintLayers(p, event->rect());
    else if (m_opacity > 0.0)
        paintFaded(p, event->rect());
}

void TikoCharacter::paintLayers(QPainter& p, const QRect& area)
{
    // Only pictures with clear margins are drawn here (the vector figure
    // smooths its own edges): smoothing their edges as well would only make
    // the turned figure cost several times more.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box = boxRect();
    const double t = m_shownPhase;
    const TikoMotion motion = tikoMotionFor(m_mood, t, m_size);
    paintInBands(p, area, [&] { paintGlow(p); });
    if (drawsPicture())
        paintInBands(p, area, [&] { paintFigure(p, box, motion, t); });
    else
        paintFigure(p, box, motion, t);
    paintOutfitEmoji(p, box, motion);
    paintDecorations(p, box, t);
}

// Paints the layers at full strength into an image and fades that image once. Fading each layer by
// itself would let the glow show through the figure.
void TikoCharacter::paintFaded(QPainter& p, const QRect& area)
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = area.size() * dpr;
    if (m_fadeLayer.size() != pixels || m_fadeLayer.devicePixelRatio() != dpr) {
        m_fadeLayer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_fadeLayer.setDevicePixelRatio(dpr);
    }
    // The image is reused while its pixel size stays the same, so the last paint has to be wiped
    // first.
    m_fadeLayer.fill(Qt::transparent);
    {
        // Ends with its block, so painting on the image is finished before the image itself is
        // drawn.
        QPainter layer(&m_fadeLayer);
        layer.translate(-area.topLeft());
        paintLayers(layer, area);
    }
    p.setOpacity(m_opacity);
    paintInBands(p, area, [&] { p.drawImage(area.topLeft(), m_fadeLayer); });
}

// Points are scaled first, then turned, then moved. The origin goes to the bottom centre of the
// box, so the figure turns and grows about that point.
QTransform TikoCharacter::figureTransform(const QRectF& box, const TikoMotion& motion) const
{
    QTransform transform;
    transform.translate(box.center().x(), box.bottom() + motion.dy);
    transform.rotateRadians(motion.rot);
    transform.scale(motion.s, motion.s);
    return transform;
}

QRectF TikoCharacter::figureRect(const QRectF& box) const
{
    // The figure keeps its proportions, fitted in the box on its bottom
    // centre, in the coordinates of figureTransform().
    const double fh = std::min(box.height(), box.width() / TikoPainter::kAspect);
    const double fw = fh * TikoPainter::kAspect;
    return QRectF(-fw / 2, -fh, fw, fh);
}

QPointF TikoCharacter::outfitEmojiTopRight(const QRectF& box, const TikoMotion& motion) const
{
    return QPointF(box.right() - 0.06 * m_size, box.top() - 0.04 * m_size + motion.dy);
}

// Bounds of what changes with the phase; the glow stays put and is left out. It has to cover what
// paintFigure(), paintOutfitEmoji() and paintDecorations() draw, or old pixels would remain, so a
// change there belongs here too.
QRect TikoCharacter::movingRect()
{
    const QRectF box = boxRect();
    const double t = m_shownPhase;
    const TikoMotion motion = tikoMotionFor(m_mood, t, m_size);
    QRectF figure = figureRect(box);
    if (drawsPicture()) {
        // The ink rectangle is in fractions of the figure: an x of 0.1 on a figure 100 wide moves
        // the left edge in by 10.
        const QRectF& ink = m_picture.inkRect(m_outfit);
        figure = QRectF(figure.x() + ink.x() * figure.width(), figure.y() + ink.y() * figure.height(),
                        ink.width() * figure.width(), ink.height() * figure.height());
    } else { // the vector figure bobs a little beyond its box
        figure.adjust(0, -0.06 * figure.height(), 0, 0.06 * figure.height());
    }
    QRectF moving = figureTransform(box, motion).mapRect(figure);
    if (const std::optional<QString>& emoji = tikoOutfitAt(m_outfit).emoji)
        moving |= m_emoji.rightAlignedRect(*emoji, outfitEmojiTopRight(box, motion), 0.18 * m_size,
                                           devicePixelRatioF());
    for (const Decoration& d : decorationsAt(box, t))
        moving |= EmojiCache::rectAt(d.topLeft, d.pixelSize);
    // A pixel more on each side for the smoothed edges.
    return moving.toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
}

QPixmap TikoCharacter::renderGlow(qreal dpr) const
{
    // Made with its place's fraction of a device pixel inside, so that it is
    // copied pixel for pixel each frame instead of being scaled.
    const QRectF box = boxRect();
    const double d = kGlowDiameter * m_size;
    const QPointF topLeft = QPointF(box.center().x() - d / 2, box.bottom() - kGlowLift * m_size - d) * dpr;
    // A glow due at device pixel 2.5 is copied to pixel 2 and holds the remaining 0.5 inside;
    // dividing by dpr turns that into painter units.
    const QPointF offset = (topLeft - QPointF(std::floor(topLeft.x()), std::floor(topLeft.y()))) / dpr;
    // One pixel more than the diameter makes room for that fraction.
    const int side = int(std::ceil(d * dpr)) + 1;
    QPixmap glow(QSize(side, side));
    glow.setDevicePixelRatio(dpr);
    glow.fill(Qt::transparent);
    const QColor main = tikoOutfitAt(m_outfit).color;
    QRadialGradient gradient(offset + QPointF(d / 2, d / 2), d / 2);
    QColor inner = main;
    inner.setAlphaF(float(kGlowOpacity));
    QColor rim = main;
    rim.setAlpha(0);
    gradient.setColorAt(0, inner);
    gradient.setColorAt(1, rim);
    QPainter p(&glow);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(QRectF(offset, QSizeF(d, d)));
    return glow;
}

void TikoCharacter::paintGlow(QPainter& p)
{
    const qreal dpr = devicePixelRatioF();
    if (m_glowCache.isNull() || m_glowOutfit != m_outfit || m_glowCache.devicePixelRatio() != dpr) {
        m_glowCache = renderGlow(dpr);
        m_glowOutfit = m_outfit;
        const QRectF box = boxRect();
        const double d = kGlowDiameter * m_size;
        // This floor must match the one in renderGlow(), which has drawn the fraction left over
        // into the pixmap.
        m_glowAt = QPoint(int(std::floor((box.center().x() - d / 2) * dpr)),
                          int(std::floor((box.bottom() - kGlowLift * m_size - d) * dpr)));
    }
    p.drawPixmap(QPointF(m_glowAt) / dpr, m_glowCache);
}

void TikoCharacter::paintFigure(QPainter& p, const QRectF& box, const TikoMotion& motion, double t)
{
    p.save();
    // Combined with the painter's present transform rather than replacing it, since paintFaded()
    // has already shifted the painter.
    p.setTransform(figureTransform(box, motion), true);
    const QRectF figure = figureRect(box);
    if (drawsPicture()) {
        paintPicture(p, figure);
    } else {
        p.translate(figure.topLeft());
        TikoPainter(t, m_mood, tikoOutfitAt(m_outfit)).paint(p, figure.size());
    }
    p.restore();
}

const QPixmap& TikoCharacter::scaledPicture(const QSizeF& figure)
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels(qRound(figure.width() * dpr), qRound(figure.height() * dpr));
    // The size is compared in device pixels, so a move to a denser screen also leads to a new
    // picture.
    if (m_pictureCache.isNull() || m_pictureCache.size() != pixels || m_pictureOutfit != m_outfit) {
        // Scaling down once with area sampling keeps her lines clean; per
        // frame only the small turn and scale remain.
        m_pictureCache = QPixmap::fromImage(
            m_picture.image(m_outfit).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_pictureCache.setDevicePixelRatio(dpr);
        m_pictureOutfit = m_outfit;
    }
    return m_pictureCache;
}

void TikoCharacter::paintPicture(QPainter& p, const QRectF& figure)
{
    p.drawPixmap(figure, scaledPicture(figure.size()), QRectF());
}

void TikoCharacter::paintOutfitEmoji(QPainter& p, const QRectF& box, const TikoMotion& motion)
{
    const TikoOutfit& outfit = tikoOutfitAt(m_outfit);
    if (!outfit.emoji)
        return;
    m_emoji.paintRightAligned(p, *outfit.emoji, outfitEmojiTopRight(box, motion), 0.18 * m_size);
}

// Depends only on mood, size, box and phase, so movingRect() and paintDecorations() get the same
// places for the same frame.
std::vector<TikoCharacter::Decoration> TikoCharacter::decorationsAt(const QRectF& box, double t) const
{
    const double s = m_size;
    const QPointF o = box.topLeft();
    switch (m_mood) {
    case TikoMood::idle:
    case TikoMood::talking: return {};
    case TikoMood::happy: {
        static const QString kRising[3] = {QStringLiteral("💖"), QStringLiteral("✨"), QStringLiteral("⭐")};
        std::vector<Decoration> rising;
        for (int i = 0; i < 3; ++i) {
            // The three run a third of a climb apart, at 1.5 climbs per cycle. At t = 0.5 the
            // first has p01 = 0.75: it sits 0.3 of the size below the box top at a quarter of full
            // opacity.
            const double phase = 1.5 * t + i / 3.0;
            const double p01 = phase - std::floor(phase);
            rising.push_back({kRising[i], o + QPointF((0.05 + 0.38 * i) * s, (0.9 - 0.8 * p01) * s), 0.13 * s, 1 - p01});
        }
        return rising;
    }
    case TikoMood::thinking:
        return {{QStringLiteral("💭"), o + QPointF(0.72 * s, -0.1 * s + 0.02 * s * wave(2, t)), 0.22 * s, 1.0}};
    case TikoMood::encouraging:
        // Six pulses per cycle: at size 100 the emoji swells from 18 to 20.7 px while its top left
        // corner stays in place.
        return {{QStringLiteral("👍"), o + QPointF(0.02 * s, 0.35 * s), 0.18 * s * (1 + 0.15 * std::abs(wave(6, t))), 1.0}};
    }
    return {};
}

void TikoCharacter::paintDecorations(QPainter& p, const QRectF& box, double t)
{
    for (const Decoration& d : decorationsAt(box, t))
        m_emoji.paint(p, d.emoji, d.topLeft, d.pixelSize, d.opacity);
}

} // namespace tiko
