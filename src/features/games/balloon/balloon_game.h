#pragma once

#include "platform/game/game.h"

#include <QStringList>

#include <functional>

namespace tiko {

class Balloon;

// The sky of the balloon game: one balloon per option, each in its own lane
// from the left, the options dealt to the lanes in a fresh random order. A
// balloon asks `onPop` (with its option index) whether it may burst.
class BalloonGame final : public Game {
public:
    using PopHandler = std::function<bool(int optionIndex)>;

    BalloonGame(QStringList labels, Qt::LayoutDirection textDirection, PopHandler onPop);

    const QStringList& labels() const { return m_labels; }
    Qt::LayoutDirection textDirection() const { return m_textDirection; }
    // New texts for the same options (the lesson language or digits changed).
    void setLabels(const QStringList& labels, Qt::LayoutDirection textDirection);

    // Whether the balloon of `optionIndex` may burst.
    bool pop(int optionIndex);

    // Calm mode: the balloons stand still in view, a pop takes the balloon
    // away at once, and a refused one greys it until endCooldown.
    void setStill(bool still) { m_still = still; }
    bool isStill() const { return m_still; }

    // The balloon chosen with the arrow keys (an option index, or -1), and
    // whether its focus ring shows now.
    int chosen() const { return m_chosen; }
    void setChosen(int optionIndex, bool shown);
    bool showsChoice() const { return m_showsChoice; }
    // The balloons still in the sky, from the leftmost lane.
    QList<Balloon*> balloonsByLane() const;

    // The balloons still in the sky, from the leftmost lane.
    QList<Balloon*> balloons() const;
    Balloon* balloonFor(int optionIndex) const;

protected:
    Future<void> onLoad() override;

private:
    QStringList m_labels;
    Qt::LayoutDirection m_textDirection;
    PopHandler m_onPop;
    bool m_still = false;
    int m_chosen = -1;
    bool m_showsChoice = false;
};

} // namespace tiko
