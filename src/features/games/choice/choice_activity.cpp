/*
 * Shows a choice question as a prompt, an optional picture or listen button, and a set of answer
 * buttons. A tap goes to tapOption, which updates the solved, wrong and revealed state;
 * optionState derives each button's state from that, and refreshOptions passes it to the buttons.
 * The layout depends on the content: long or money options use a grid, and resizeEvent shares the
 * height between the middle and the rows.
 */
#include "features/games/choice/choice_activity.h"

#include "features/games/common/activity_host.h"
#include "features/games/common/listen_button.h"
#include "features/games/common/option_button.h"
#include "features/games/common/option_label.h"
#include "features/games/common/option_rows.h"
#include "widgets/prompt_text.h"
#include "features/games/visuals/visual_view.h"

#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr int kLongText = 12;
constexpr int kGridRowHeight = 64;
constexpr int kRowHeight = 78;
constexpr double kLabelSize = 28;
constexpr int kPromptGap = 6;
constexpr int kMiddleMargin = 4;
constexpr int kOptionsGap = 8;
constexpr double kPictureShare = 0.4; // of the free height, at least, when the picture asks for it
} // namespace

ChoiceActivity::ChoiceActivity(ActivityHost& host, const ChoiceQuestion& question, OnDone onDone, QWidget* parent)
    : ActivityBase(host, std::move(onDone), parent), m_question(question)
{
    setObjectName(QStringLiteral("ChoiceActivity"));
    // Decided before build(), since buildOptions reads it, and not decided again when the texts
    // change.
    m_grid = needsGrid(question, host.fmt(), host.lang());
    build();
}

bool ChoiceActivity::needsGrid(const ChoiceQuestion& question, const NumFmt& fmt, AppLang lang)
{
    // Measures the text in the language passed in, keeping the digit style of the given format.
    const NumFmt inLang{lang, fmt.arabicDigits};
    for (const ChoiceOption& o : question.options) {
        if (o.money)
            return true;
        // A text of 12 units still fits the single row; one of 13 puts all the options in the
        // grid.
        if (o.text && inLang.text(*o.text).size() > kLongText)
            return true;
    }
    return false;
}

void ChoiceActivity::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_prompt = new PromptText;
    m_prompt->setStyle(22, 1.3, 3);
    column->addWidget(m_prompt);
    column->addSpacing(kPromptGap);
    QWidget* m = buildMiddle();
    m_middle = m;
    m_hasMiddle = m != nullptr;
    if (m) {
        auto* middle = new QVBoxLayout;
        middle->setContentsMargins(0, kMiddleMargin, 0, kMiddleMargin);
        middle->addWidget(m, 1);
        column->addLayout(middle, 1);
    }
    column->addSpacing(kOptionsGap);
    // With nothing in the middle, the options take its room.
    column->addWidget(buildOptions(), m_hasMiddle ? 0 : 1);
    // m_rows exists only once buildOptions has run, so this has to follow the line above.
    m_rows->setTakesRoom(!m_hasMiddle);
    refreshTexts();
    refreshOptions();
}

void ChoiceActivity::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_middle)
        return;
    // Of what the panel has beyond the picture's own height and the rows'
    // need, the rows may grow into half; the picture keeps the rest. Rows
    // that need more than there is leave the picture a share of the height.
    const int w = width();
    const int free = height() - m_prompt->heightForWidth(w) - kPromptGap - 2 * kMiddleMargin - kOptionsGap;
    // The picture is reserved its own height, but at most 40% of the free height. With 400 free
    // and a picture asking for 200, it is reserved 160.
    const int picture = std::min(m_middle->sizeHint().height(), int(kPictureShare * free));
    // Continuing with 400 free and 160 for the picture: rows that need 180 leave a room of 60.
    const int room = free - picture - m_rows->neededHeight(w);
    // Half of that room, 30, goes to the rows, unless they reach their grown height sooner: if
    // they can grow by only 20, they get 20.
    m_rows->setExtraRoom(std::min(room / 2, m_rows->grownHeight(w) - m_rows->neededHeight(w)));
    // The limit is everything but the picture's reserve, 240 in the same example, and applies to
    // rows whose need is greater than that.
    m_rows->setRoomLimit(free - picture);
}

QWidget* ChoiceActivity::buildMiddle()
{
    if (m_question.visual)
        return new VisualView(*m_question.visual, host().lang(), host().fmt());
    if (m_question.word) {
        const QString word = *m_question.word;
        m_listen = new ListenButton([this, word] { host().speakWord(word); });
        return m_listen;
    }
    return nullptr;
}

QWidget* ChoiceActivity::buildOptions()
{
    FrameClock& clock = host().clock();
    // The index is captured by value, so each button keeps reporting its own option after the loop
    // has ended.
    for (int i = 0; i < m_question.options.size(); ++i)
        m_buttons.append(new OptionButton(clock, m_question.options[i], host().fmt(), kLabelSize,
                                          [this, i] { tapOption(i); }));
    OptionRows::Style style;
    style.labelSize = kLabelSize;
    if (m_grid) {
        style.columns = 2;
        style.rowHeight = kGridRowHeight;
        style.cellPadding = QMargins(4, 4, 4, 4);
    } else {
        // At least one column, even for a question without options.
        style.columns = std::max(1, int(m_buttons.size()));
        style.rowHeight = kRowHeight;
        style.cellPadding = QMargins(6, 0, 6, 0);
    }
    m_rows = new OptionRows(m_buttons, style);
    return m_rows;
}

void ChoiceActivity::refreshTexts()
{
    m_prompt->setText(host().fmt().text(m_question.prompt), host().lang());
    if (m_listen)
        m_listen->setLang(host().lang());
    for (OptionButton* b : std::as_const(m_buttons))
        b->setFmt(host().fmt());
    // New texts may need a different height, so the rows are laid out again after every button has
    // its new format.
    m_rows->relayout();
}

void ChoiceActivity::announce()
{
    if (m_question.word)
        host().askWord(*m_question.word);
    else
        host().ask(m_question.prompt);
}

ChoiceActivity::OptionState ChoiceActivity::optionState(int index) const
{
    const bool isAnswer = index == m_question.answerIndex;
    // The order of the tests matters: once solved, an answer that had been revealed shows as
    // correct and no longer as revealed.
    if (m_solved && isAnswer)
        return OptionState::correct;
    if (m_wrong.contains(index))
        return OptionState::wrong;
    if (m_revealed && isAnswer)
        return OptionState::revealed;
    return OptionState::normal;
}

void ChoiceActivity::refreshOptions()
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        // The cast goes by value, so OptionState and OptionButton::Look must keep matching
        // enumerators in the same order.
        m_buttons[i]->setLook(static_cast<OptionButton::Look>(optionState(i)));
        m_buttons[i]->setShakeTrigger(m_wrong.contains(i) ? mistakes() : 0);
    }
}

void ChoiceActivity::tapOption(int index)
{
    // A wrong option counts once: tapping it again changes nothing and plays nothing.
    if (m_solved || m_wrong.contains(index))
        return;
    if (index == m_question.answerIndex) {
        // Set before refreshOptions, which reads it to show the answer as correct.
        m_solved = true;
        refreshOptions();
        finish();
        return;
    }
    m_wrong.insert(index);
    // Counted before refreshOptions, which hands the new count to the wrong buttons as their shake
    // trigger.
    countMistake();
    const int options = int(m_question.options.size());
    // With two options the first mistake reveals the answer (1 >= 2 - 1); with four it takes the
    // second.
    if (m_wrong.size() >= 2 || m_wrong.size() >= options - 1)
        m_revealed = true;
    refreshOptions();
    // Revealing takes the place of the hint, so a mistake leads to one of the two and not both.
    if (m_revealed)
        host().revealAnswer();
    else
        host().wrong(m_question.hint);
}

} // namespace tiko
