/*
 * Lays letter cards out in centred, wrapping rows and reports taps to the owner by tile index.
 * Each card sits inside its own Shake and has its own animated opacity, so tiles move and fade
 * independently. Layout rests on the shadow margins measured in the constructor: perRow turns them
 * into a row length, which the height and the tile positions both use. Because the shake areas of
 * neighbours overlap, presses that reach this widget are matched to a card surface and forwarded
 * by hand.
 */
#include "features/games/spell/letter_tiles.h"

#include "core/theme.h"
#include "platform/animation/animated_value.h"
#include "widgets/big_card.h"
#include "widgets/paint_helpers.h"
#include "widgets/shake.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tiko {

namespace {

constexpr double kRadius = 16;
constexpr double kLetterSize = 30;
// Room above and below the rows for the cards' shadows.
constexpr double kPadTop = 4;
constexpr double kPadBottom = 8;

// The white letter on a tile.
class TileLetter final : public QWidget {
public:
    explicit TileLetter(QString letter) : m_letter(std::move(letter))
    {
        // The letter covers the card as its content, so it must let presses through to the card
        // below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(cairoFont(kLetterSize, 900));
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_letter);
    }

private:
    QString m_letter;
};

// The space between the card's edge and its surface on each side is its shadow room: a surface
// from 3 to 96 across the probe would give 3 on the left and 4 on the right. The probe size stays
// on the card until the caller sets the real one.
QMarginsF shadowMarginsOf(BigCard& card)
{
    // Measured on a card of a known size, so the tile follows the card's look.
    const QSize probe(100, 100);
    card.resize(probe);
    const QRectF surface = card.surfaceRect();
    return {surface.left(), surface.top(), probe.width() - surface.right(), probe.height() - surface.bottom()};
}

} // namespace

LetterTiles::LetterTiles(FrameClock& clock, QStringList letters, std::function<void(int)> onTap, QWidget* parent)
    : QWidget(parent), m_letters(letters), m_onTap(std::move(onTap))
{
    setSizePolicy([] {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        return policy;
    }());
    m_tiles.reserve(letters.size());
    for (int i = 0; i < int(letters.size()); ++i) {
        Tile tile;
        tile.shake = new Shake(clock, this);
        tile.card = new BigCard(clock);
        tile.card->setColor(palette::accent);
        tile.card->setBorderColor(std::nullopt);
        tile.card->setPadding(0);
        tile.card->setRadius(kRadius);
        tile.card->setContent(new TileLetter(letters[i]));
        tile.card->setAccessibleName(letters[i]);
        tile.card->setOnTap([this, i] { m_onTap(i); });
        // Measured once, after the first card is styled, and shared because the cards are styled
        // alike. It must come before the fixed size below, which adds these margins to the 56 of
        // the surface.
        if (i == 0)
            m_cardMargins = shadowMarginsOf(*tile.card);
        tile.card->setFixedSize(QSizeF(kTileSize + m_cardMargins.left() + m_cardMargins.right(),
                                       kTileSize + m_cardMargins.top() + m_cardMargins.bottom())
                                    .toSize());
        tile.shake->setChild(tile.card);
        tile.opacity = std::make_unique<AnimatedValue<double>>(clock, kFadeMs, 1.0);
        // The callback holds the index, not a reference to the tile, since the local tile is moved
        // into the vector just below.
        tile.opacity->setOnFrame([this, i] { applyOpacity(i); });
        m_tiles.push_back(std::move(tile));
    }
}

// Defined here because destroying a tile's unique_ptr needs the full AnimatedValue type, which the
// header just declares.
LetterTiles::~LetterTiles() = default;

int LetterTiles::perRow(double width) const
{
    // The end tiles' jolt room and their cards' shadows stay inside the row.
    const double room = width - 2 * Shake::kJolt - m_cardMargins.left() - m_cardMargins.right();
    // n tiles need n * 56 + (n - 1) * 8, so one gap is added to the room before dividing by 64: a
    // room of 312 gives 320 / 64 = 5, and 311 gives 4. The floor of 1 keeps narrow widths usable
    // and the callers' divisions away from zero.
    return std::max(1, int(std::floor((room + kGap) / (kTileSize + kGap))));
}

int LetterTiles::heightForWidth(int width) const
{
    const int n = count();
    // Rounds up to whole rows: 7 tiles at 5 across make (7 + 4) / 5 = 2 rows, so the height is 4 +
    // 120 + 8 = 132. With no tiles just the 12 of padding is left.
    const int rows = n == 0 ? 0 : (n + perRow(width) - 1) / perRow(width);
    const double body = rows == 0 ? 0 : rows * kTileSize + (rows - 1) * kGap;
    return int(std::ceil(kPadTop + body + kPadBottom));
}

QSize LetterTiles::sizeHint() const
{
    // Asks for the width that holds the tiles in a single row; a narrower widget wraps them.
    const int w = int(std::ceil(count() * (kTileSize + kGap) - kGap + 2 * Shake::kJolt + m_cardMargins.left()
                                + m_cardMargins.right()));
    return {w, heightForWidth(w)};
}

QSize LetterTiles::minimumSizeHint() const
{
    const int w = int(std::ceil(kTileSize + 2 * Shake::kJolt + m_cardMargins.left() + m_cardMargins.right()));
    return {w, heightForWidth(w)};
}

QRectF LetterTiles::tileRect(int index) const
{
    const int across = perRow(width());
    const int row = index / across;
    // The last row may be short and is centred by its own width: with 7 tiles at 5 across, row 1
    // holds 2 tiles and is 120 wide.
    const int inRow = std::min(across, count() - row * across);
    const double rowWidth = inRow * kTileSize + (inRow - 1) * kGap;
    const double left = (width() - rowWidth) / 2;
    const int col = index % across;
    return {left + col * (kTileSize + kGap), kPadTop + row * (kTileSize + kGap), kTileSize, kTileSize};
}

double LetterTiles::opacity(int index) const
{
    return m_tiles[index].opacity->value();
}

void LetterTiles::placeTiles()
{
    // The shake's widget is wider than the card by its jolt room; neighbours
    // overlap there, and presses that land in a neighbour's margin are passed
    // on below.
    const QMarginsF around(Shake::kJolt + m_cardMargins.left(), m_cardMargins.top(),
                           Shake::kJolt + m_cardMargins.right(), m_cardMargins.bottom());
    // Growing the rectangle by the shadow and jolt room puts the card's surface, not its outer
    // edge, on tileRect.
    for (int i = 0; i < count(); ++i)
        m_tiles[i].shake->setGeometry(tileRect(i).marginsAdded(around).toRect());
}

void LetterTiles::resizeEvent(QResizeEvent*)
{
    placeTiles();
}

void LetterTiles::setUsed(int index)
{
    Tile& tile = m_tiles[index];
    // Removing the action stops taps from reaching the owner; setUnused puts an equal one back.
    // The tile keeps its index and place, so the others do not move.
    tile.card->setOnTap(nullptr);
    tile.opacity->setTarget(kUsedOpacity);
    applyOpacity(index);
}

void LetterTiles::setUnused(int index)
{
    Tile& tile = m_tiles[index];
    tile.card->setOnTap([this, index] { m_onTap(index); });
    tile.opacity->setTarget(1.0);
    applyOpacity(index);
}

void LetterTiles::applyOpacity(int index)
{
    Tile& tile = m_tiles[index];
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(tile.card->graphicsEffect());
    // The effect is made when first needed and reused for later frames. The card owns it once it
    // is set.
    if (!effect) {
        effect = new QGraphicsOpacityEffect(tile.card);
        tile.card->setGraphicsEffect(effect);
    }
    effect->setOpacity(tile.opacity->value());
}

void LetterTiles::shakeTile(int index, int trigger)
{
    m_tiles[index].shake->setTrigger(trigger);
}

int LetterTiles::tileAt(const QPointF& pos) const
{
    for (int i = 0; i < count(); ++i) {
        const BigCard* card = m_tiles[i].card;
        // Uses the card's current position, so a tile in mid-shake is hit where it is seen, unlike
        // tileRect, which gives its place at rest. Gaps and shadows belong to no tile and give -1.
        const QRectF surface = card->surfaceRect().translated(QPointF(card->mapTo(this, QPoint(0, 0))));
        if (surface.contains(pos))
            return i;
    }
    return -1;
}

bool LetterTiles::forward(QMouseEvent* event, BigCard* target)
{
    if (!target || m_forwarding)
        return false;
    const QPointF local = event->position() - QPointF(target->mapTo(this, QPoint(0, 0)));
    QMouseEvent copy(event->type(), local, event->scenePosition(), event->globalPosition(), event->button(),
                     event->buttons(), event->modifiers(), event->pointingDevice());
    // Qt passes a mouse event that the card ignores up to its parents, which would bring it back
    // here. The flag makes that inner call return false instead of forwarding again without end.
    m_forwarding = true;
    QCoreApplication::sendEvent(target, &copy);
    m_forwarding = false;
    return copy.isAccepted();
}

void LetterTiles::mousePressEvent(QMouseEvent* event)
{
    const int index = tileAt(event->position());
    BigCard* target = index >= 0 && m_tiles[index].card->isTappable() ? m_tiles[index].card : nullptr;
    if (forward(event, target)) {
        // Accepting the press makes Qt send the release here too, and the card that got the press
        // must also get the release, even if the pointer has left it.
        m_pressTarget = target;
        event->accept();
        return;
    }
    event->ignore();
}

void LetterTiles::mouseReleaseEvent(QMouseEvent* event)
{
    BigCard* target = m_pressTarget;
    // Cleared before forwarding, so one press leads to at most one forwarded release.
    m_pressTarget = nullptr;
    if (forward(event, target)) {
        event->accept();
        return;
    }
    event->ignore();
}

} // namespace tiko
