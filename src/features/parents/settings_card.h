#pragma once

#include "models/settings.h"
#include "widgets/big_card.h"

#include <functional>

class QLabel;
class QVBoxLayout;

namespace tiko {

class SegmentedSelector;
class ToggleSwitch;
class ValueSlider;

// The installation's settings, one control each: language, Arabic digits,
// Tiko's voice, speech speed (only with her voice on), sound effects, full
// screen and calm mode. Each control hands on a change of its own value alone, so a
// change made elsewhere in the meantime is never undone.
class SettingsCard final : public BigCard {
    Q_OBJECT
public:
    static constexpr double kRateMin = 0.2;
    static constexpr double kRateMax = 0.7;

    using Change = std::function<AppSettings(const AppSettings&)>;

    SettingsCard(FrameClock& clock, QWidget* parent = nullptr);

    void setOnChange(std::function<void(const Change&)> onChange) { m_onChange = std::move(onChange); }
    // Shows `settings` in the controls without reporting changes.
    void showSettings(const AppSettings& settings);
    // Shows whether the program is calm now: the parent's choice, or, before
    // one is made, what the system asks for.
    void showCalm(bool calm);
    void setLang(AppLang lang);

    SegmentedSelector* languageSelector() const { return m_language; }
    ToggleSwitch* digitsSwitch() const { return m_digits; }
    ToggleSwitch* narrationSwitch() const { return m_narration; }
    ValueSlider* rateSlider() const { return m_rate; }
    ToggleSwitch* soundsSwitch() const { return m_sounds; }
    ToggleSwitch* fullScreenSwitch() const { return m_fullScreen; }
    ToggleSwitch* calmSwitch() const { return m_calm; }

private:
    QLabel* addRow(QVBoxLayout* column, QWidget* control);
    ToggleSwitch* addSwitch(QVBoxLayout* column, QLabel*& label, Change (*change)(bool on));
    void request(const Change& change);

    std::function<void(const Change&)> m_onChange;
    SegmentedSelector* m_language = nullptr;
    ToggleSwitch* m_digits = nullptr;
    ToggleSwitch* m_narration = nullptr;
    ValueSlider* m_rate = nullptr;
    ToggleSwitch* m_sounds = nullptr;
    ToggleSwitch* m_fullScreen = nullptr;
    ToggleSwitch* m_calm = nullptr;
    QLabel* m_languageLabel = nullptr;
    QLabel* m_digitsLabel = nullptr;
    QLabel* m_narrationLabel = nullptr;
    QLabel* m_rateLabel = nullptr;
    QLabel* m_soundsLabel = nullptr;
    QLabel* m_fullScreenLabel = nullptr;
    QLabel* m_calmLabel = nullptr;
};

} // namespace tiko
