/*
 * Builds the studio's top row once, in the constructor, and refreshes all of it from showState,
 * which takes the full Content each time. User actions leave as signals: the two round buttons
 * through tap callbacks, the chip by forwarding its toggled signal. The header decides nothing
 * about them itself; it shows whatever the next showState brings.
 */
#include "features/voice/voice_studio_header.h"

#include "core/theme.h"
#include "features/voice/studio_progress_bar.h"
#include "features/voice/voice_studio_texts.h"
#include "widgets/choice_chip.h"
#include "widgets/paint_helpers.h"
#include "widgets/plain_label.h"
#include "widgets/round_icon_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr int kTitlePx = 26;
constexpr int kProgressPx = 15;
constexpr int kNoticePx = 15;

} // namespace

VoiceStudioHeader::VoiceStudioHeader(FrameClock& clock, QWidget* parent)
    : QWidget(parent),
      m_back(new RoundIconButton(clock, Icon::back)),
      m_title(plainLabel(cairoFont(kTitlePx, 900), palette::ink)),
      m_progress(plainLabel(cairoFont(kProgressPx, 700), palette::inkSoft)),
      m_bar(new StudioProgressBar),
      m_filter(new ChoiceChip(clock, QString())),
      m_folder(new RoundIconButton(clock, Icon::folder)),
      m_notice(plainLabel(cairoFont(kNoticePx, 700), palette::errorText))
{
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_progress->setObjectName(QStringLiteral("progressLabel"));
    m_notice->setObjectName(QStringLiteral("noticeLabel"));
    m_notice->setWordWrap(true);
    // Hidden until showState brings a text, so that the empty label takes no height in the column.
    m_notice->hide();
    // The count gives way to the title in a narrow window.
    m_progress->setWordWrap(true);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_filter->setObjectName(QStringLiteral("filterChip"));
    m_folder->setObjectName(QStringLiteral("folderButton"));
    m_back->setOnTap([this] { emit backClicked(); });
    m_folder->setOnTap([this] { emit folderClicked(); });
    connect(m_filter, &QAbstractButton::toggled, this, &VoiceStudioHeader::filterToggled);

    // Made without a parent, like the other widgets here; adding them to the layouts gives them to
    // this header, which then deletes them.
    auto* progress = new QWidget;
    auto* progressColumn = new QVBoxLayout(progress);
    progressColumn->setContentsMargins(8, 0, 8, 0);
    progressColumn->setSpacing(6);
    progressColumn->addWidget(m_progress);
    progressColumn->addWidget(m_bar);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    column->addWidget(m_notice);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(m_back);
    row->addWidget(m_title);
    // The progress column is the only item with a stretch factor, so it takes the spare width
    // while the others stay near their preferred size.
    row->addWidget(progress, 1, Qt::AlignVCenter);
    row->addWidget(m_filter, 0, Qt::AlignVCenter);
    row->addWidget(m_folder);
}

void VoiceStudioHeader::showState(const Content& content, const VoiceStudioTexts& texts)
{
    m_title->setText(texts.title);
    m_progress->setText(content.progress);
    // The bar and the text above it are set apart from each other, so the caller must pass a
    // fraction that agrees with the progress text.
    m_bar->setFraction(content.fraction);
    {
        // The screen set this state itself; echoing it back would loop.
        const QSignalBlocker quiet(m_filter);
        m_filter->setText(texts.filter);
        m_filter->setChecked(content.onlyMissing);
    }
    m_filter->setEnabled(content.filterEnabled);
    m_folder->setTooltip(texts.folderTooltip);
    m_back->setTooltip(texts.back);
    m_folder->setVisible(content.hasFolder);
    m_notice->setText(content.notice);
    // Visibility follows the text: an empty notice also takes away the one shown before.
    m_notice->setVisible(!content.notice.isEmpty());
}

} // namespace tiko
