#pragma once

#include "widgets/big_card.h"

#include <optional>

class QLabel;

namespace tiko {

// One tile of the profile picker: a white card 150 wide with a big emoji, a
// label on one line and, for a child, the star count under it. The card is
// as tall as its content.
class ProfileTile final : public BigCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 150;
    static constexpr int kRadius = 24;
    static constexpr int kPadding = 12;
    static constexpr int kEmojiPx = 64;
    static constexpr int kLabelPx = 20;
    static constexpr int kStarsPx = 16;

    // `stars` is the count as shown (digits already formatted), or none.
    ProfileTile(FrameClock& clock, const QString& emoji, const QString& label, std::optional<QString> stars,
                std::function<void()> onTap, QWidget* parent = nullptr);

    QString label() const { return m_label; }
    // The label as it fits on one line.
    QString shownLabel() const;
    std::optional<QString> stars() const { return m_stars; }

private:
    QString m_label;
    std::optional<QString> m_stars;
    QLabel* m_labelView = nullptr;
};

} // namespace tiko
