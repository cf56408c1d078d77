/*
 * Shows one line of the voice studio with its state and the buttons to record, play, delete and
 * move on. The constructor builds the widgets without texts; showLine() then sets texts, colours
 * and button states together from one content value, so nothing carries over from the line before.
 * Taps only go out as signals: the card does not change its own state, and what they lead to
 * appears with the next showLine().
 */
#include "features/voice/voice_line_card.h"

#include "core/theme.h"
#include "widgets/flow_layout.h"
#include "features/voice/line_text_view.h"
#include "features/voice/voice_studio_texts.h"
#include "widgets/bare_scroll_area.h"
#include "widgets/flat_icon_button.h"
#include "widgets/paint_helpers.h"
#include "widgets/plain_label.h"
#include "widgets/primary_button.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tiko {


namespace {
constexpr int kButtonFontPx = 18;
const QString kRightToLeftMark = QStringLiteral("\u200F");

const PlainLabelStyle kCardText{Qt::AlignCenter, true};

// Changes a copy of the label's own palette, so its other colours stay as they are.
void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// The label stays empty here because it depends on the language and the state; showLine() fills it
// in.
PrimaryButton* makeButton(FrameClock& clock, const char* name, Icon icon)
{
    auto* button = new PrimaryButton(clock, QString());
    button->setObjectName(QString::fromLatin1(name));
    button->setLeadingIcon(icon);
    button->setFont(cairoFont(kButtonFontPx, PrimaryButton::kWeight));
    return button;
}

} // namespace

VoiceLineCard::VoiceLineCard(FrameClock& clock, QWidget* parent)
    : BigCard(clock, parent),
      m_instruction(plainLabel(cairoFont(16, 600), palette::inkSoft, kCardText)),
      m_position(plainLabel(cairoFont(14, 600), palette::inkSoft, kCardText)),
      m_textScroll(bareScrollArea()),
      m_text(new LineTextView),
      m_error(plainLabel(cairoFont(16, 700), palette::errorText, kCardText)),
      m_status(plainLabel(cairoFont(18, 800), palette::ink, kCardText))
{
    setObjectName(QStringLiteral("voiceLineCard"));
    m_instruction->setObjectName(QStringLiteral("instructionLabel"));
    m_position->setObjectName(QStringLiteral("positionLabel"));
    m_error->setObjectName(QStringLiteral("errorLabel"));
    m_status->setObjectName(QStringLiteral("statusLabel"));
    setColor(Qt::white);
    setPadding(QMargins(24, 20, 24, 20));
    m_text->setObjectName(QStringLiteral("lineText"));
    m_textScroll->setWidget(m_text);
    // Has to follow setWidget(), which switches the background fill on; the text would otherwise
    // cover the card's colour, which changes while recording.
    m_text->setAutoFillBackground(false);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(m_instruction);
    column->addWidget(m_position);
    // The only row with a stretch: spare height goes to the sentence, and a long one scrolls while
    // the buttons stay in view.
    column->addWidget(m_textScroll, 1);
    column->addWidget(m_error);
    column->addWidget(m_status);
    column->addWidget(buildButtons(clock));
    setContent(body);
}

// Creates the button members, which showLine() uses without a check, so the constructor has to
// call this. The row takes the buttons over as its children.
QWidget* VoiceLineCard::buildButtons(FrameClock& clock)
{
    m_previous = makeButton(clock, "previousButton", Icon::skip);
    m_record = makeButton(clock, "recordButton", Icon::record);
    m_play = makeButton(clock, "playButton", Icon::play);
    m_next = makeButton(clock, "nextButton", Icon::skip);
    m_delete = new FlatIconButton(clock, Icon::bin, palette::error);
    m_delete->setObjectName(QStringLiteral("deleteButton"));
    connect(m_previous, &QAbstractButton::clicked, this, &VoiceLineCard::previousClicked);
    connect(m_record, &QAbstractButton::clicked, this, &VoiceLineCard::recordClicked);
    connect(m_play, &QAbstractButton::clicked, this, &VoiceLineCard::playClicked);
    connect(m_next, &QAbstractButton::clicked, this, &VoiceLineCard::nextClicked);
    m_delete->setOnTap([this] { emit deleteClicked(); });

    // In a narrow window the buttons wrap rather than cut their labels.
    auto* row = new QWidget;
    auto* layout = new FlowLayout(row, 4);
    for (QWidget* w : {static_cast<QWidget*>(m_previous), static_cast<QWidget*>(m_record),
                       static_cast<QWidget*>(m_play), static_cast<QWidget*>(m_next), static_cast<QWidget*>(m_delete)})
        layout->addWidget(w);
    return row;
}

// Expects the texts in the language that fits the card's layout direction. The direction is read
// on each call, so after a change of direction showLine() has to run again.
void VoiceLineCard::showLine(const VoiceLineCardContent& content, const VoiceStudioTexts& texts)
{
    setColor(content.recording ? palette::recordingFill : QColor(Qt::white));
    m_instruction->setText(texts.instruction);
    // The position starts with numbers and ends in an English context, so
    // left to itself the line would read left to right; in Arabic it must not.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    m_position->setText(rtl ? kRightToLeftMark + content.position : content.position);
    m_text->setText(content.text);
    m_error->setText(content.error);
    // Hidden when empty, so that the layout gives its space to the sentence.
    m_error->setVisible(!content.error.isEmpty());
    // The first state that holds wins: a line that has a clip and is being recorded again shows
    // the recording text, not the recorded one.
    m_status->setText(content.recording  ? texts.recording
                      : content.starting ? texts.starting
                      : content.hasClip  ? texts.recorded
                                         : texts.notRecorded);
    setTextColor(m_status, content.recording ? palette::errorText : palette::ink);
    // While the microphone gets ready nothing else may start either.
    const bool locked = content.recording || content.starting;

    // Skipping back is the skip icon turned round: the button takes the other
    // reading direction, which mirrors its icon.
    m_previous->setLayoutDirection(rtl ? Qt::LeftToRight : Qt::RightToLeft);
    m_previous->setText(texts.previous);
    m_previous->setEnabled(!locked && content.canPrevious);
    // Not tied to `locked`: while recording this button is the way to stop, so it is off only
    // while the microphone gets ready.
    m_record->setEnabled(!content.starting);
    m_record->setText(content.recording ? texts.stop : texts.record);
    m_record->setLeadingIcon(content.recording ? Icon::stop : Icon::record);
    // Red invites to record; during a recording the card itself is tinted and the button turns to
    // the ink colour.
    m_record->setColors(content.recording ? palette::ink : palette::error, Qt::white);
    m_play->setText(texts.play);
    // Does not look at hasClip, so playClicked can also arrive for a line without a recording.
    m_play->setEnabled(!locked);
    m_next->setText(texts.next);
    m_next->setEnabled(!locked && content.canNext);
    m_delete->setToolTip(texts.deleteTooltip);
    // The button has only an icon, so the tooltip text also serves as its name for screen readers.
    m_delete->setAccessibleName(texts.deleteTooltip);
    // Hidden rather than disabled, unlike the others: with a deletable clip it disappears during
    // start and recording and returns afterwards.
    m_delete->setVisible(content.canDelete && !locked);
}

} // namespace tiko
