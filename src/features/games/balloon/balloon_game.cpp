/*
 * Deals the question's options to lanes at random when the game loads, then keeps the labels, text
 * direction and chosen option that the balloons and the activity share. Option indices identify
 * balloons throughout; lanes only give their order across the sky. The decision whether a balloon
 * may burst goes through pop() to the callback given at construction.
 */
#include "features/games/balloon/balloon_game.h"

#include "content/random.h"
#include "features/games/balloon/balloon.h"

#include <algorithm>
#include <numbers>

namespace tiko {

namespace {
constexpr double kMinSpeed = 28.0;
constexpr double kSpeedSpan = 18.0; // speeds in [28, 46)
} // namespace

BalloonGame::BalloonGame(QStringList labels, Qt::LayoutDirection textDirection, PopHandler onPop)
    : m_labels(std::move(labels)), m_textDirection(textDirection), m_onPop(std::move(onPop))
{
}

Future<void> BalloonGame::onLoad()
{
    const int count = int(m_labels.size());
    QList<int> order;
    for (int i = 0; i < count; ++i)
        order.append(i);
    // Unseeded: the lanes and the motion differ on every question.
    Random random;
    // After the shuffle order[lane] is the option in that lane: with order 2, 0, 1 the leftmost
    // balloon carries option 2.
    random.shuffle(order);
    for (int lane = 0; lane < count; ++lane) {
        const int option = order[lane];
        Balloon::Motion motion;
        motion.phase = random.nextDouble() * 2 * std::numbers::pi;
        // A draw of 0.5 gives 28 + 0.5 × 18 = 37 units per second.
        motion.speed = kMinSpeed + random.nextDouble() * kSpeedSpan;
        motion.startFraction = random.nextDouble();
        add(std::make_unique<Balloon>(*this, option, m_labels[option], lane, count, motion));
    }
    return Future<void>::ready();
}

void BalloonGame::setLabels(const QStringList& labels, Qt::LayoutDirection textDirection)
{
    // Labels and direction are stored before the balloons are told, because setLabel draws in the
    // game's current direction.
    m_labels = labels;
    m_textDirection = textDirection;
    for (Balloon* b : balloons())
        if (b->optionIndex() < m_labels.size())
            b->setLabel(m_labels[b->optionIndex()]);
}

bool BalloonGame::pop(int optionIndex)
{
    // Without a handler every pop is refused.
    return m_onPop && m_onPop(optionIndex);
}

void BalloonGame::setChosen(int optionIndex, bool shown)
{
    m_chosen = optionIndex;
    m_showsChoice = shown;
}

QList<Balloon*> BalloonGame::balloonsByLane() const
{
    QList<Balloon*> out = balloons();
    std::sort(out.begin(), out.end(), [](const Balloon* a, const Balloon* b) { return a->lane() < b->lane(); });
    return out;
}

QList<Balloon*> BalloonGame::balloons() const
{
    return componentsOf<Balloon>();
}

Balloon* BalloonGame::balloonFor(int optionIndex) const
{
    for (Balloon* b : balloons())
        if (b->optionIndex() == optionIndex)
            return b;
    // Null also covers index -1 and a balloon already taken away, so callers use this as the test
    // for "still in the sky".
    return nullptr;
}

} // namespace tiko
