/*
 * Lays out the settings controls and turns each edit into a Change, a function that makes new
 * settings out of the current ones. The card stores no settings: request() hands the Change to the
 * handler in m_onChange, and showSettings puts a given state into the controls with their signals
 * blocked, so that showing a value does not ask for a change. The constructor gives the labels no
 * text, so setLang has to be called as well before the card is readable.
 */
#include "features/parents/settings_card.h"

#include "core/theme.h"
#include "features/parents/parents_texts.h"
#include "widgets/paint_helpers.h"
#include "widgets/plain_label.h"
#include "widgets/segmented_selector.h"
#include "widgets/toggle_switch.h"
#include "widgets/value_slider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr int kPadding = 18;
constexpr double kRadius = 24;
constexpr int kLabelPx = 17;
constexpr int kRowGap = 10;
constexpr double kRateKeyStep = 0.025;

QLabel* settingLabel()
{
    QLabel* label = plainLabel(cairoFont(kLabelPx, 700), palette::ink, {{}, true});
    // The label takes the spare width, which lines up the controls at the far end of their rows.
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

// The makers below return a function rather than finished settings, so an edit touches one setting
// and keeps whatever the others are when it is applied. The place in copyWith selects the setting
// and {} leaves one as it is: digits second, narration third, sounds fourth, the speech rate
// fifth, full screen sixth, calm mode seventh. One {} too few would pass the value to the
// neighbouring setting.
SettingsCard::Change digitsChange(bool on)
{
    return [on](const AppSettings& s) { return s.copyWith({}, on); };
}
SettingsCard::Change narrationChange(bool on)
{
    return [on](const AppSettings& s) { return s.copyWith({}, {}, on); };
}
SettingsCard::Change soundsChange(bool on)
{
    return [on](const AppSettings& s) { return s.copyWith({}, {}, {}, on); };
}
SettingsCard::Change fullScreenChange(bool on)
{
    return [on](const AppSettings& s) { return s.copyWith({}, {}, {}, {}, {}, on); };
}
SettingsCard::Change calmChange(bool on)
{
    return [on](const AppSettings& s) { return s.copyWith({}, {}, {}, {}, {}, {}, on); };
}
} // namespace

SettingsCard::SettingsCard(FrameClock& clock, QWidget* parent) : BigCard(clock, parent)
{
    setObjectName(QStringLiteral("settingsCard"));
    setColor(Qt::white);
    setRadius(kRadius);
    setPadding(kPadding);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kRowGap);

    m_language = new SegmentedSelector(clock, kArabicChoice, kEnglishChoice);
    m_language->setObjectName(QStringLiteral("languageSelector"));
    m_languageLabel = addRow(column, m_language);
    connect(m_language, &SegmentedSelector::currentIndexChanged, this, [this](int index) {
        // Index 0 is Arabic and 1 is English, after the order of the two choices given to the
        // selector; showSettings uses the same mapping.
        const AppLang lang = index == 1 ? AppLang::en : AppLang::ar;
        request([lang](const AppSettings& s) { return s.copyWith(lang); });
    });

    m_digits = addSwitch(column, m_digitsLabel, digitsChange);
    m_digits->setObjectName(QStringLiteral("digitsSwitch"));
    m_narration = addSwitch(column, m_narrationLabel, narrationChange);
    m_narration->setObjectName(QStringLiteral("narrationSwitch"));

    // The speed sits under its label: the track needs the card's width.
    m_rateLabel = settingLabel();
    column->addWidget(m_rateLabel);
    m_rate = new ValueSlider(kRateMin, kRateMax);
    m_rate->setObjectName(QStringLiteral("rateSlider"));
    // The step is much finer than the switches' on and off, so the rate is sent on as a double and
    // not as an index.
    m_rate->setStep(kRateKeyStep);
    column->addWidget(m_rate);
    connect(m_rate, &ValueSlider::valueChanged, this, [this](double rate) {
        request([rate](const AppSettings& s) { return s.copyWith({}, {}, {}, {}, rate); });
    });

    m_sounds = addSwitch(column, m_soundsLabel, soundsChange);
    m_sounds->setObjectName(QStringLiteral("soundsSwitch"));
    m_fullScreen = addSwitch(column, m_fullScreenLabel, fullScreenChange);
    m_fullScreen->setObjectName(QStringLiteral("fullScreenSwitch"));
    m_calm = addSwitch(column, m_calmLabel, calmChange);
    m_calm->setObjectName(QStringLiteral("calmSwitch"));
    setContent(content);
}

// Returns the label still without text, for the caller to keep: setLang needs it to fill in the
// words.
QLabel* SettingsCard::addRow(QVBoxLayout* column, QWidget* control)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    QLabel* label = settingLabel();
    row->addWidget(label, 1);
    row->addWidget(control, 0, Qt::AlignVCenter);
    column->addLayout(row);
    return label;
}

// Writes the new label into the member passed as `label` and returns the switch. `change` is a
// plain function pointer, so the lambda can copy it and call it with the new state at every
// toggle.
ToggleSwitch* SettingsCard::addSwitch(QVBoxLayout* column, QLabel*& label, Change (*change)(bool on))
{
    auto* toggle = new ToggleSwitch(frameClock());
    label = addRow(column, toggle);
    // toggled also fires when code calls setChecked, which is why the show methods block the
    // switch's signals first.
    connect(toggle, &QAbstractButton::toggled, this, [this, change](bool on) { request(change(on)); });
    return toggle;
}

// Without a handler the edit is dropped, though the control keeps the position the user gave it.
void SettingsCard::request(const Change& change)
{
    if (m_onChange)
        m_onChange(change);
}

void SettingsCard::showSettings(const AppSettings& settings)
{
    // The blockers last until the end of the method. Without them, setting a control to a
    // differing value would send a change request back to the handler. The calm switch is not
    // listed because showCalm blocks it itself.
    const QSignalBlocker a(m_language), b(m_digits), c(m_narration), d(m_rate), e(m_sounds), f(m_fullScreen);
    m_language->setCurrentIndex(settings.lang == AppLang::en ? 1 : 0);
    m_digits->setChecked(settings.arabicDigits);
    m_narration->setChecked(settings.narration);
    m_rate->setValue(settings.speechRate);
    // Without her voice there is no speed to set.
    m_rate->setEnabled(settings.narration);
    m_rateLabel->setEnabled(settings.narration);
    m_sounds->setChecked(settings.sounds);
    m_fullScreen->setChecked(settings.fullScreen);
    // An unset calm mode leaves the switch as it is, since there is no stored choice to show;
    // showCalm can set it separately.
    if (settings.calmMode)
        showCalm(*settings.calmMode);
}

void SettingsCard::showCalm(bool calm)
{
    const QSignalBlocker block(m_calm);
    m_calm->setChecked(calm);
}

// Can be called again at any time to switch the language; it touches only texts, never values. The
// language selector's two choices are missing here because they read the same in both languages.
void SettingsCard::setLang(AppLang lang)
{
    const ParentsTexts& t = ParentsTexts::of(lang);
    m_languageLabel->setText(t.language);
    m_digitsLabel->setText(t.arabicDigits);
    m_narrationLabel->setText(t.narration);
    m_rateLabel->setText(t.speechRate);
    m_soundsLabel->setText(t.sounds);
    m_fullScreenLabel->setText(t.fullScreen);
    m_calmLabel->setText(t.calmMode);
    // The words stand in separate labels, so each control needs the same text as its accessible
    // name to be announced with its meaning.
    m_language->setAccessibleName(t.language);
    m_digits->setAccessibleName(t.arabicDigits);
    m_narration->setAccessibleName(t.narration);
    m_rate->setAccessibleName(t.speechRate);
    m_sounds->setAccessibleName(t.sounds);
    m_fullScreen->setAccessibleName(t.fullScreen);
    m_calm->setAccessibleName(t.calmMode);
}

} // namespace tiko
