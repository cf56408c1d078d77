#pragma once

#include "models/profile.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace tiko {

class ChoiceChip;
class FrameClock;

// "Boy" / "Girl" as two chips, of which at most one is chosen: the choice is
// optional, and tapping the chosen chip again takes it back.
class GenderChoice final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGap = 10;

    explicit GenderChoice(FrameClock& clock, QWidget* parent = nullptr);

    std::optional<Gender> gender() const { return m_gender; }
    // Shows a choice made elsewhere; calls no callback.
    void setGender(std::optional<Gender> gender);
    void setTexts(const QString& boy, const QString& girl);
    void setChipFont(const QFont& font);
    // Called after each tap with the choice it left.
    void setOnChoose(std::function<void(std::optional<Gender>)> onChoose) { m_onChoose = std::move(onChoose); }

    ChoiceChip* chip(Gender gender) const { return gender == Gender::girl ? m_girl : m_boy; }

private:
    void tapped(Gender gender);

    ChoiceChip* m_boy = nullptr;
    ChoiceChip* m_girl = nullptr;
    std::optional<Gender> m_gender;
    std::function<void(std::optional<Gender>)> m_onChoose;
};

} // namespace tiko
