/*
 * Keeps two checkable chips and one optional value in step. A tap toggles its chip first; tapped()
 * then reads the new state, passes it through setGender(), which also clears the other chip, and
 * reports the result.
 */
#include "widgets/gender_choice.h"

#include "widgets/choice_chip.h"

#include <QHBoxLayout>

namespace tiko {

GenderChoice::GenderChoice(FrameClock& clock, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGap);
    for (Gender gender : {Gender::boy, Gender::girl}) {
        // Made without a parent; adding it to the row makes it a child of this widget, which then
        // deletes it.
        auto* chip = new ChoiceChip(clock, QString());
        chip->setObjectName(QStringLiteral("gender:") + name(gender));
        connect(chip, &QAbstractButton::clicked, this, [this, gender] { tapped(gender); });
        row->addWidget(chip);
        (gender == Gender::girl ? m_girl : m_boy) = chip;
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void GenderChoice::setGender(std::optional<Gender> gender)
{
    m_gender = gender;
    // Setting the checked state emits no clicked signal, so this never comes back into tapped().
    // With no value both chips end up unchecked.
    m_boy->setChecked(gender == Gender::boy);
    m_girl->setChecked(gender == Gender::girl);
}

void GenderChoice::setTexts(const QString& boy, const QString& girl)
{
    m_boy->setText(boy);
    m_girl->setText(girl);
    // The chips' width follows their text.
    m_boy->updateGeometry();
    m_girl->updateGeometry();
}

void GenderChoice::setChipFont(const QFont& font)
{
    m_boy->setFont(font);
    m_girl->setFont(font);
}

void GenderChoice::tapped(Gender gender)
{
    // The click has already toggled the chip: checked means chosen now.
    setGender(chip(gender)->isChecked() ? std::optional<Gender>(gender) : std::nullopt);
    if (m_onChoose)
        m_onChoose(m_gender);
}

} // namespace tiko
