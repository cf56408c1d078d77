#pragma once

#include "features/games/common/activity_base.h"
#include "models/profile.h"
#include "models/question.h"

#include <QSet>
#include <QStringList>

#include <optional>

namespace tiko {

class BigEmoji;
class LetterSlots;
class LetterTiles;
class PromptText;
class RoundIconButton;

// Spell a spoken English word from letter tiles: its picture and a speaker
// button, a slot per letter, and the tiles (the word's letters and a few
// decoys). The child taps the letters in order; tiles with the same letter
// are interchangeable. The first mistake gets an encouragement, later ones
// the hint. Slots and tiles run left to right in both languages.
//
// By key: a letter key picks an unused tile of that letter (see
// lettersForKey), Backspace takes the last placed letter back, and the
// arrows, Enter and Space play the tiles as everywhere.
class SpellActivity final : public ActivityBase {
    Q_OBJECT
public:
    SpellActivity(ActivityHost& host, const SpellQuestion& question, OnDone onDone, QWidget* parent = nullptr);

    void tapTile(int index);
    // Takes the last placed letter back to its tile.
    void takeBack();

    bool isUsed(int index) const { return m_used.contains(index); }
    int filled() const { return m_filled; }
    std::optional<int> shakeTile() const { return m_shakeTile; }
    bool isComplete() const { return m_filled >= int(m_wordLetters.size()); }

    PromptText* heading() const { return m_heading; }
    LetterSlots* letterSlots() const { return m_slots; }
    LetterTiles* letterTiles() const { return m_tiles; }
    RoundIconButton* speakerButton() const { return m_speaker; }

    static QString headingFor(AppLang lang, Gender child = Gender::boy);
    // The word as tiles see it: one entry per character.
    static QStringList lettersOf(const QString& word);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void refreshNames();
    // The unused tile a key press means, if any.
    std::optional<int> tileForKey(const QKeyEvent& event) const;
    QWidget* buildPicture();
    void refreshTexts() override;
    void announce() override;
    void placeLetter(int index);
    void refuseLetter(int index);

    const SpellQuestion& m_question;
    QStringList m_wordLetters;
    PromptText* m_heading = nullptr;
    BigEmoji* m_emoji = nullptr;
    RoundIconButton* m_speaker = nullptr;
    LetterSlots* m_slots = nullptr;
    LetterTiles* m_tiles = nullptr;

    QSet<int> m_used;
    QList<int> m_placedTiles; // in the order placed
    int m_filled = 0;
    std::optional<int> m_shakeTile;
};

} // namespace tiko
