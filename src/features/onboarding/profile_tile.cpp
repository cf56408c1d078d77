/*
 * Builds a tile completely in its constructor: a column with the emoji, the shortened name and,
 * when a count was given, a row of star and number, handed to the base card as its content. The
 * outer width is the surface plus the shadow that the card reports for itself. The uncut name goes
 * to the tool tip and the accessible name.
 */
#include "features/onboarding/profile_tile.h"

#include "core/theme.h"
#include "features/onboarding/screen_labels.h"

#include <QHBoxLayout>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace tiko {

namespace {
constexpr int kLineGap = 4;
} // namespace

ProfileTile::ProfileTile(FrameClock& clock, const QString& emoji, const QString& label, std::optional<QString> stars,
                         std::function<void()> onTap, QWidget* parent)
    : BigCard(clock, parent), m_label(label), m_stars(std::move(stars))
{
    setColor(Qt::white);
    setRadius(kRadius);
    setPadding(kPadding);
    // The card's surface is 150 wide; its shadow lies around it.
    resize(2 * kWidth, 2 * kWidth);
    // The shadow is measured on the trial size just set: what surfaceRect() leaves out of 300
    // pixels is the shadow of both sides together. If it leaves out 20, the fixed width becomes
    // 170.
    const int shadow = int(std::lround(width() - surfaceRect().width()));
    setFixedWidth(kWidth + shadow);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kLineGap);
    column->addWidget(onboarding::emojiLabel(emoji, kEmojiPx));

    m_labelView = plainLabel(QString(), cairoFont(kLabelPx, 800));
    m_labelView->setObjectName(QStringLiteral("tileLabel"));
    m_labelView->setAlignment(Qt::AlignCenter);
    // 150 less 12 on either side leaves 126 pixels for the name. It is measured with the label's
    // own font, so the font has to be set before this.
    const int textWidth = kWidth - 2 * kPadding;
    m_labelView->setText(m_labelView->fontMetrics().elidedText(label, Qt::ElideRight, textWidth));
    // A tool tip that looks like markup is read as markup: a name is always
    // shown as the text it is.
    m_labelView->setToolTip(Qt::mightBeRichText(label) ? Qt::convertFromPlainText(label) : label);
    column->addWidget(m_labelView);

    if (m_stars) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        row->addStretch(1);
        row->addWidget(onboarding::emojiLabel(QStringLiteral("⭐"), kStarsPx));
        QLabel* count = plainLabel(*m_stars, cairoFont(kStarsPx, 700), palette::muted);
        count->setObjectName(QStringLiteral("tileStars"));
        row->addWidget(count);
        row->addStretch(1);
        column->addLayout(row);
    }
    setContent(content);
    setAccessibleName(m_stars ? label + QLatin1Char(' ') + *m_stars : label);
    setOnTap(std::move(onTap));
    // The width is already fixed; this replaces the trial height of 300.
    resize(sizeHint());
}

QString ProfileTile::shownLabel() const
{
    return m_labelView->text();
}

} // namespace tiko
