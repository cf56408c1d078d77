/*
 * Runs a spelling question: taps and letter keys both end in tapTile, which compares the tile's
 * letter with the next one the word needs and either places or refuses it. The set of used tiles,
 * the order of placement and the filled count describe the same progress and must change together.
 * After a change the tiles and slots are updated from them and the accessible names rebuilt.
 * Placing the last letter finishes the activity, and from then on taps and Backspace change
 * nothing.
 */
#include "features/games/spell/spell_activity.h"

#include "features/games/common/activity_host.h"
#include "features/games/common/game_names.h"
#include "features/games/spell/letter_keys.h"
#include "widgets/big_card.h"
#include "widgets/focus_ring.h"
#include "widgets/prompt_text.h"
#include "features/games/spell/letter_slots.h"
#include "features/games/spell/letter_tiles.h"
#include "features/games/visuals/big_emoji.h"
#include "widgets/round_icon_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr double kHeadingSize = 22;
constexpr double kEmojiSize = 96;
constexpr int kPictureGap = 12;
constexpr int kTilesGap = 10;
} // namespace

// The question is kept by reference, so it must outlive this widget. The word is split once here,
// before build() needs its letters for the slots.
SpellActivity::SpellActivity(ActivityHost& host, const SpellQuestion& question, OnDone onDone, QWidget* parent)
    : ActivityBase(host, std::move(onDone), parent), m_question(question), m_wordLetters(lettersOf(question.word))
{
    setObjectName(QStringLiteral("SpellActivity"));
    // Words are written left to right, so the slots and tiles are too.
    setLayoutDirection(Qt::LeftToRight);
    build();
}

QString SpellActivity::headingFor(AppLang lang, Gender child)
{
    if (lang == AppLang::en)
        return QStringLiteral("Spell the word");
    // The Arabic verb forms differ for a girl and a boy; the English heading does not use the
    // child's gender.
    return child == Gender::girl ? QStringLiteral("رتّبي الحروف عشان تكوّني الكلمة")
                                 : QStringLiteral("رتّب الحروف لتكوّن الكلمة");
}

QStringList SpellActivity::lettersOf(const QString& word)
{
    QStringList out;
    for (qsizetype i = 0; i < word.size(); ++i) {
        // A character outside the basic plane is one letter, as on its tile.
        const qsizetype len = (word.at(i).isHighSurrogate() && i + 1 < word.size()) ? 2 : 1;
        out.append(word.mid(i, len));
        // Steps over the second half of a surrogate pair: for a pair at 2, i becomes 3 here and 4
        // in the loop, so the pair stays one entry.
        i += len - 1;
    }
    return out;
}

void SpellActivity::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_heading = new PromptText;
    m_heading->setStyle(kHeadingSize, 1.3, 2);
    column->addWidget(m_heading);
    // The picture area has the stretch, so it takes the spare height while the heading, slots and
    // tiles stay together around it.
    column->addWidget(buildPicture(), 1);
    m_slots = new LetterSlots(host().clock(), m_wordLetters);
    column->addWidget(m_slots);
    column->addSpacing(kTilesGap);
    // Tiles are created in the order of the question's letters, so a tile index is also an index
    // into that list, as tapTile relies on.
    m_tiles = new LetterTiles(host().clock(), m_question.letters, [this](int i) { tapTile(i); });
    column->addWidget(m_tiles);
    // Must come last: it writes to the heading, speaker, tiles and slots made above.
    refreshTexts();
}

QWidget* SpellActivity::buildPicture()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    m_emoji = new BigEmoji(m_question.emoji, kEmojiSize);
    row->addWidget(m_emoji);
    row->addSpacing(kPictureGap);
    m_speaker = new RoundIconButton(host().clock(), Icon::speaker);
    m_speaker->setObjectName(QStringLiteral("spellSpeaker"));
    m_speaker->setOnTap([this] { host().speakWord(m_question.word); });
    row->addWidget(m_speaker, 0, Qt::AlignVCenter);
    row->addStretch(1);
    return area;
}

void SpellActivity::refreshTexts()
{
    const AppLang lang = host().lang();
    m_heading->setText(headingFor(lang, host().child()), lang);
    m_speaker->setTooltip(lang == AppLang::en ? QStringLiteral("Hear the word again") : QStringLiteral("اسمع الكلمة تاني"));
    refreshNames();
}

void SpellActivity::refreshNames()
{
    const NumFmt fmt = host().fmt();
    for (int i = 0; i < m_tiles->count(); ++i)
        m_tiles->card(i)->setAccessibleName(game_names::tile(fmt, m_tiles->letter(i), m_used.contains(i)));
    // The name carries the letters placed so far and the number still open: for a word of three
    // with one placed, the first letter and 2.
    m_slots->setAccessibleName(game_names::slotRow(fmt, m_wordLetters.mid(0, m_filled).join(QString()),
                                                 int(m_wordLetters.size()) - m_filled));
}

std::optional<int> SpellActivity::tileForKey(const QKeyEvent& event) const
{
    // Matching ignores case and skips used tiles, so a repeated letter key moves on to the next
    // free tile with that letter.
    const QStringList letters = lettersForKey(event);
    const auto tileOf = [this](const QString& letter) -> std::optional<int> {
        for (int i = 0; i < m_tiles->count(); ++i)
            if (!m_used.contains(i) && m_tiles->letter(i).compare(letter, Qt::CaseInsensitive) == 0)
                return i;
        return std::nullopt;
    };
    // A key that means two letters (h, and the alef on the same key) means
    // the one the word needs next, when it is either.
    if (!isComplete())
        for (const QString& letter : letters)
            if (letter.compare(m_wordLetters[m_filled], Qt::CaseInsensitive) == 0)
                if (const std::optional<int> tile = tileOf(letter))
                    return tile;
    // A letter the word does not need next still picks its tile, so a wrong key counts as a
    // mistake just like a wrong tap.
    for (const QString& letter : letters)
        if (const std::optional<int> tile = tileOf(letter))
            return tile;
    return std::nullopt;
}

void SpellActivity::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is tolerated, but Backspace with another modifier goes on to the base class.
    // The event is accepted even when there is nothing to take back.
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        takeBack();
        return;
    }
    if (const std::optional<int> tile = tileForKey(*event)) {
        event->accept();
        tapTile(*tile);
        return;
    }
    ActivityBase::keyPressEvent(event);
}

void SpellActivity::takeBack()
{
    // A completed word stays as it is, because finish() has already been called for it.
    if (m_placedTiles.isEmpty() || isComplete())
        return;
    // Slots fill in order, so the tile placed last is the one whose letter stands in the last
    // filled slot.
    const int index = m_placedTiles.takeLast();
    m_used.remove(index);
    --m_filled;
    m_tiles->setUnused(index);
    m_slots->setFilled(m_filled);
    refreshNames();
    host().tap();
}

void SpellActivity::announce()
{
    host().askWord(m_question.word);
}

void SpellActivity::tapTile(int index)
{
    // Keys and taps share these checks. The completion test also keeps m_filled a valid index into
    // the word's letters below.
    if (index < 0 || index >= m_question.letters.size() || m_used.contains(index) || isComplete())
        return;
    // Compares letters rather than tile positions, so either of two equal tiles fits the slot.
    if (m_question.letters[index] == m_wordLetters[m_filled])
        placeLetter(index);
    else
        refuseLetter(index);
}

void SpellActivity::placeLetter(int index)
{
    m_used.insert(index);
    m_placedTiles.append(index);
    ++m_filled;
    // A tile used while it had the keyboard hands focus to the next open one.
    const bool hadFocus = showsFocus(m_tiles->card(index));
    m_tiles->setUsed(index);
    m_slots->setFilled(m_filled);
    refreshNames();
    if (hadFocus && !isComplete()) {
        // Searches forward from the used tile and wraps round: from tile 4 of 6 it tries 5, 0, 1,
        // 2 and 3. Used tiles are passed over because they no longer respond to a tap.
        for (int d = 1; d < m_tiles->count(); ++d)
            if (const int next = (index + d) % m_tiles->count(); !m_used.contains(next)) {
                giveKeyFocus(m_tiles->card(next));
                break;
            }
    }
    if (!isComplete()) {
        host().tap();
        return;
    }
    // Comes after the tiles, slots and names are up to date, and takes the place of the tap
    // feedback given for earlier letters.
    finish();
}

void SpellActivity::refuseLetter(int index)
{
    countMistake();
    // A refused tile is not marked as used and the slot stays open, so the child can simply try
    // again.
    m_shakeTile = index;
    // Only the tile just tapped shakes; one that shook before stays still.
    m_tiles->shakeTile(index, mistakes());
    // The mistake is counted first, so the first one reads 1 here and passes no hint; from the
    // second on the question's hint goes along.
    host().wrong(mistakes() == 1 ? std::nullopt : m_question.hint);
}

} // namespace tiko
