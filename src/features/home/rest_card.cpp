/*
 * Lays out the rest card once in the constructor and fills in its words later. The three labels
 * start empty, so setTexts() has to run before the card says anything, and again when the language
 * or the child changes. The text getters read the labels back, so no second copy of the strings is
 * kept that could drift.
 */
#include "features/home/rest_card.h"

#include "l10n/counted_texts.h"
#include "models/play_limit.h"
#include "widgets/emoji.h"
#include "widgets/paint_helpers.h"
#include "widgets/plain_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr int kPadding = 32;
constexpr int kMoonPx = 80;
constexpr int kTitlePx = 32;
constexpr int kLinePx = 22;
constexpr int kGrownUpsPx = 16;

struct RestTexts {
    QString title, line, grownUps;
};

// fmt.lang picks the language. The child's gender only matters in Arabic, where the verb "come" in
// the middle line has a girl's form; the title and the grown-ups' line are the same for both.
RestTexts restTexts(const NumFmt& fmt, Gender child)
{
    // Built from the constant, so the promise on the card follows the time an extension really
    // adds.
    const QString minutes = minutesCount(fmt, PlayLimit::kExtensionMinutes);
    if (fmt.lang == AppLang::en)
        return {QStringLiteral("Play time is over for today"),
                QStringLiteral("Tiko is having a rest. Come back tomorrow and we'll play again!"),
                QStringLiteral("A grown-up can add ") + minutes + QStringLiteral(" in the parents' corner.")};
    // Anything but girl gets the masculine form.
    const bool girl = child == Gender::girl;
    return {QStringLiteral("وقت اللعب خلص النهارده"),
            girl ? QStringLiteral("تيكو بترتاح دلوقتي. تعالي بكره ونلعب تاني!")
                 : QStringLiteral("تيكو بترتاح دلوقتي. تعالى بكره ونلعب تاني!"),
            QStringLiteral("بابا أو ماما يقدروا يزوّدوا ") + minutes + QStringLiteral(" من ركن الأهل.")};
}

QLabel* centred(const QFont& font, const QColor& color)
{
    return plainLabel(font, color, {Qt::AlignCenter, true});
}

} // namespace

RestCard::RestCard(FrameClock& clock, QWidget* parent) : BigCard(clock, parent)
{
    setObjectName(QStringLiteral("restCard"));
    setColor(palette::selectedFill);
    setRadius(kRadius);
    setPadding(kPadding);
    // As wide as the room allows up to kMaxWidth, as high as its lines.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMaximumWidth(kMaxWidth);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // This stretch and the equal one at the end keep the lines in the middle when the card is
    // higher than they need.
    column->addStretch(1);
    column->addWidget(plainLabel(QStringLiteral("⭐🌙⭐"), emojiFont(kMoonPx), palette::ink, {Qt::AlignCenter}));
    m_title = centred(cairoFont(kTitlePx, 900), palette::ink);
    m_title->setObjectName(QStringLiteral("restTitle"));
    column->addWidget(m_title);
    m_line = centred(cairoFont(kLinePx, 700), palette::inkSubtitle);
    m_line->setObjectName(QStringLiteral("restLine"));
    column->addWidget(m_line);
    column->addSpacing(8);
    m_grownUps = centred(cairoFont(kGrownUpsPx, 600), palette::inkSoft);
    m_grownUps->setObjectName(QStringLiteral("restGrownUps"));
    column->addWidget(m_grownUps);
    column->addStretch(1);
    setContent(content);
}

void RestCard::setTexts(const NumFmt& fmt, Gender child)
{
    const RestTexts t = restTexts(fmt, child);
    m_title->setText(t.title);
    m_line->setText(t.line);
    m_grownUps->setText(t.grownUps);
    // The card's accessible name has to change with the language too.
    setAccessibleName(t.title);
}

QString RestCard::titleText() const
{
    return m_title->text();
}

QString RestCard::lineText() const
{
    return m_line->text();
}

QString RestCard::grownUpsText() const
{
    return m_grownUps->text();
}

} // namespace tiko
