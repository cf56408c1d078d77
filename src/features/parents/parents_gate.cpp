/*
 * Asks for the product of two random numbers and emits unlocked() when the typed answer matches.
 * newQuestion() draws the factors and empties the field, check() compares, and retranslate()
 * writes out the texts from the current factors and language, so it has to follow a change of
 * either. A wrong answer shows a message and brings a new question.
 */
#include "features/parents/parents_gate.h"

#include "core/number_format.h"

#include "widgets/plain_label.h"
#include "core/theme.h"
#include "features/parents/parents_texts.h"
#include "widgets/accessibility.h"
#include "widgets/paint_helpers.h"
#include "widgets/primary_button.h"
#include "widgets/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr int kQuestionPx = 26;
constexpr int kAnswerPx = 26;
constexpr int kMessagePx = 16;
// The products run from 12 × 3 = 36 to 19 × 9 = 171, so three digits are enough; the rest leaves
// room for stray spaces.
constexpr int kMaxAnswerLength = 8;
constexpr int kFirstMin = 12;
constexpr int kFirstSpan = 8; // 12..19
constexpr int kSecondMin = 3;
constexpr int kSecondSpan = 7; // 3..9

} // namespace

ParentsGate::ParentsGate(FrameClock& clock, AppLang lang, QWidget* parent)
    : QWidget(parent), m_lang(lang), m_question(plainLabel(cairoFont(kQuestionPx, 800), palette::ink, {Qt::AlignCenter, true})),
      m_field(new TextField(clock)), m_message(plainLabel(cairoFont(kMessagePx, 700), palette::error, {Qt::AlignCenter, true})),
      m_button(new PrimaryButton(clock, QString()))
{
    setObjectName(QStringLiteral("ParentsGate"));
    m_question->setObjectName(QStringLiteral("gateQuestion"));
    m_message->setObjectName(QStringLiteral("gateMessage"));
    m_button->setObjectName(QStringLiteral("gateButton"));

    QLineEdit* edit = m_field->lineEdit();
    edit->setFont(cairoFont(kAnswerPx, 700));
    edit->setAlignment(Qt::AlignCenter);
    edit->setInputMethodHints(Qt::ImhDigitsOnly);
    // Digits only, Western or Arabic-Indic (an Arabic keyboard types those);
    // spaces around them slip in easily and are forgiven.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\s*[0-9\u0660-\u0669]*\\s*")), edit));
    m_field->setMaxLength(kMaxAnswerLength);
    m_field->setFixedWidth(kWidth);
    m_button->setLeadingIcon(Icon::unlock);
    m_message->hide();

    auto* column = new QVBoxLayout(this);
    column->setSpacing(14);
    column->addStretch(1);
    column->addWidget(m_question);
    column->addWidget(m_field, 0, Qt::AlignHCenter);
    column->addWidget(m_message);
    column->addSpacing(4);
    column->addWidget(m_button, 0, Qt::AlignHCenter);
    column->addStretch(1);
    m_question->setFixedWidth(kWidth);
    m_message->setFixedWidth(kWidth);
    column->setAlignment(m_question, Qt::AlignHCenter);
    column->setAlignment(m_message, Qt::AlignHCenter);

    connect(m_field, &TextField::returnPressed, this, &ParentsGate::check);
    connect(m_button, &QAbstractButton::clicked, this, &ParentsGate::check);
    // Focus given to the gate as a whole lands in the answer field.
    setFocusProxy(m_field);
    newQuestion();
    retranslate();
}

QString ParentsGate::questionText() const
{
    return m_question->text();
}

// Only the wording changes: the factors and whatever has been typed so far stay.
void ParentsGate::setLang(AppLang lang)
{
    m_lang = lang;
    retranslate();
}

void ParentsGate::retranslate()
{
    const ParentsTexts& t = ParentsTexts::of(m_lang);
    m_question->setText(t.gateQuestion(m_a, m_b));
    // Set even while the message is hidden, so check() only has to show it.
    m_message->setText(t.wrongAnswer);
    m_button->setAccessibleName(t.titleUnlocked);
    // The field is where the answer goes: a screen reader tells the question on it.
    m_field->lineEdit()->setAccessibleName(t.gateQuestion(m_a, m_b));
}

void ParentsGate::newQuestion()
{
    // nextInt() counts from 0, so draws of 2 and 3 give 14 × 6. The same pair may come up twice in
    // a row.
    m_a = kFirstMin + m_rng.nextInt(kFirstSpan);
    m_b = kSecondMin + m_rng.nextInt(kSecondSpan);
    m_field->setText(QString());
    retranslate();
}

void ParentsGate::check()
{
    bool ok = false;
    // Both kinds of digits are brought to Western ones before parsing. For 14 × 6 only 84 passes;
    // an empty field makes toInt() clear ok and counts as a wrong answer.
    const int answer = NumFmt::westernDigits(m_field->text().trimmed()).toInt(&ok);
    if (ok && answer == m_a * m_b) {
        // Nothing of the gate is touched after the signal, so a receiver may put it away.
        emit unlocked();
        return;
    }
    m_wrong = true;
    m_message->show();
    newQuestion();
    m_field->setFocus(Qt::OtherFocusReason);
    // Comes after newQuestion(), so that the question read out is the new one and not the one just
    // missed.
    announce(this, m_message->text() + QLatin1Char(' ') + m_question->text());
}

} // namespace tiko
