#pragma once

#include "models/localized_text.h"

#include <QHashFunctions>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <concepts>
#include <functional>
#include <optional>
#include <variant>

namespace tiko {

// The shapes a picture or a shapes question can show; the names are the
// values of the shapes generator's "kinds" parameter.
enum class ShapeKind { circle, triangle, square, rectangle, pentagon, hexagon, oval };

QString name(ShapeKind kind);
// Fails with an ArgumentError for a name that is no shape.
ShapeKind shapeKindFromName(const QString& name);
// Straight sides; 0 for the round shapes.
int sides(ShapeKind kind);
LocalizedText label(ShapeKind kind);

// The solids a picture can show; the names are the values of the solids
// generator's "kinds" parameter. The pyramid stands on a square base.
enum class SolidKind { cube, cuboid, sphere, cylinder, cone, pyramid };

QString name(SolidKind kind);
// Fails with an ArgumentError for a name that is no solid.
SolidKind solidKindFromName(const QString& name);
// The faces of a solid bounded by flat faces alone (cube 6, cuboid 6,
// pyramid 5); 0 for the sphere, cylinder and cone, which have a curved surface.
int polyhedronFaces(SolidKind kind);
LocalizedText label(SolidKind kind);

struct Fraction {
    int numerator = 0;
    int denominator = 1;
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// One answer option. Exactly one of the fields is set, except that an emoji
// option may carry a text as well. Options are the same option when their
// keys are equal, so separately built options with the same content match.
struct ChoiceOption {
    std::optional<LocalizedText> text;
    std::optional<QString> emoji;
    std::optional<int> number;
    std::optional<int> money; // piasters
    std::optional<Fraction> fraction;

    static ChoiceOption ofText(LocalizedText text);
    static ChoiceOption ofEmoji(QString emoji, std::optional<LocalizedText> text = std::nullopt);
    static ChoiceOption ofNumber(int number);
    static ChoiceOption ofMoney(int piasters);
    static ChoiceOption ofFraction(int numerator, int denominator);

    // An authored option value: a number (cut to an integer), an object with
    // "emoji" (and its "ar" / "en" as text when it has either), else a text.
    static ChoiceOption fromJson(const QJsonValue& value);

    // The text's ar and en, emoji, number, money and fraction, "null" for an
    // absent part, joined with "|". Spoken forms take no part.
    QString key() const;

    // The same parts as the key, compared directly (the key is costly to build
    // and options are compared often while questions are made).
    friend bool operator==(const ChoiceOption& a, const ChoiceOption& b);
};

size_t qHash(const ChoiceOption& option, size_t seed = 0) noexcept;

struct MatchPair {
    ChoiceOption a; // left column
    ChoiceOption b; // right column
    friend bool operator==(const MatchPair&, const MatchPair&) = default;
};

struct SortGroup {
    LocalizedText label;
    QString emoji; // may be empty
    friend bool operator==(const SortGroup&, const SortGroup&) = default;
};

struct SortItem {
    ChoiceOption option;
    int group = 0; // index into the question's groups
    friend bool operator==(const SortItem&, const SortItem&) = default;
};

// ---- Pictures shown with a choice question -------------------------------

struct EmojiVisual {
    QString emoji; // one emoji, or several written as one string
    friend bool operator==(const EmojiVisual&, const EmojiVisual&) = default;
};

struct TextVisual {
    LocalizedText text;
    friend bool operator==(const TextVisual&, const TextVisual&) = default;
};

// `count` copies of `emoji` in runs of `perGroup`; boxed runs are framed
// groups side by side, unboxed runs are rows. With `restApart`, a shorter
// last run of boxed groups stays outside any frame: what is left over after
// sharing into groups.
struct CountVisual {
    QString emoji;
    int count = 0;
    int perGroup = 1;
    bool boxed = false;
    bool restApart = false;

    // The run lengths: full runs, then the shorter rest (7 by 5 is 5, 2).
    QList<int> runs() const;
    friend bool operator==(const CountVisual&, const CountVisual&) = default;
};

struct ShapeVisual {
    ShapeKind kind = ShapeKind::circle;
    friend bool operator==(const ShapeVisual&, const ShapeVisual&) = default;
};

struct BaseTenVisual {
    int tens = 0;
    int ones = 0;
    friend bool operator==(const BaseTenVisual&, const BaseTenVisual&) = default;
};

struct Bar {
    QString emoji;
    int value = 0;
    friend bool operator==(const Bar&, const Bar&) = default;
};

struct BarChartVisual {
    QList<Bar> bars;
    friend bool operator==(const BarChartVisual&, const BarChartVisual&) = default;
};

// Side lengths in centimetres.
struct RectangleVisual {
    int width = 0;
    int height = 0;
    friend bool operator==(const RectangleVisual&, const RectangleVisual&) = default;
};

struct ClockVisual {
    int hour = 12;  // 1..12
    int minute = 0; // 0..59
    friend bool operator==(const ClockVisual&, const ClockVisual&) = default;
};

struct FractionVisual {
    int numerator = 0;
    int denominator = 1;
    friend bool operator==(const FractionVisual&, const FractionVisual&) = default;
};

// Two equal wholes side by side, each cut into its parts, for comparing;
// `first` comes first in the reading direction.
struct FractionPairVisual {
    Fraction first;
    Fraction second;
    friend bool operator==(const FractionPairVisual&, const FractionPairVisual&) = default;
};

// A squared grid of `columns` by `rows` unit squares; `cells` are the filled
// squares, numbered row by row from the top left (row * columns + column).
struct AreaVisual {
    int columns = 0;
    int rows = 0;
    QList<int> cells;
    friend bool operator==(const AreaVisual&, const AreaVisual&) = default;
};

struct SolidVisual {
    SolidKind kind = SolidKind::cube;
    friend bool operator==(const SolidVisual&, const SolidVisual&) = default;
};

// One month's page, the week starting on Saturday; `marked` are days of the
// month shown ringed.
struct CalendarVisual {
    int year = 2027;
    int month = 1; // 1..12
    QList<int> marked;
    friend bool operator==(const CalendarVisual&, const CalendarVisual&) = default;
};

// An upright Celsius thermometer from `min` to `max` degrees with a mark
// every `step` and a number every `labelEvery`, its column up to `reading`.
struct ThermometerVisual {
    int min = 0;
    int max = 50;
    int step = 2;
    int labelEvery = 10;
    int reading = 0;
    friend bool operator==(const ThermometerVisual&, const ThermometerVisual&) = default;
};

// A term of an equation: a number, a sign / the blank "?" / a run of emoji,
// or a word such as a unit or a separator.
using EquationPart = std::variant<int, QString, LocalizedText>;

struct EquationVisual {
    QList<EquationPart> parts; // read left to right
    friend bool operator==(const EquationVisual&, const EquationVisual&) = default;
};

struct MoneyVisual {
    QList<int> pieces; // coins and notes in piasters, in display order
    friend bool operator==(const MoneyVisual&, const MoneyVisual&) = default;
};

// One picture: exactly one of the sixteen kinds.
class Visual {
public:
    using Body = std::variant<EmojiVisual, TextVisual, CountVisual, ShapeVisual, BaseTenVisual,
                              BarChartVisual, RectangleVisual, ClockVisual, FractionVisual,
                              EquationVisual, MoneyVisual, FractionPairVisual, AreaVisual, SolidVisual,
                              CalendarVisual, ThermometerVisual>;

    template <class Kind>
        requires std::constructible_from<Body, Kind>
    Visual(Kind kind) : m_body(std::move(kind))
    {
    }

    const Body& body() const { return m_body; }
    template <class Kind>
    const Kind* as() const
    {
        return std::get_if<Kind>(&m_body);
    }

    friend bool operator==(const Visual&, const Visual&) = default;

private:
    Body m_body;
};

// ---- Questions -----------------------------------------------------------

// Pick the one right option.
struct ChoiceQuestion {
    LocalizedText prompt;
    std::optional<Visual> visual;
    QList<ChoiceOption> options; // display order
    int answerIndex = 0;
    std::optional<QString> word; // spoken by a speaker button when there is no visual
    std::optional<LocalizedText> hint;
    friend bool operator==(const ChoiceQuestion&, const ChoiceQuestion&) = default;
};

// Join each left item with its partner.
struct MatchQuestion {
    LocalizedText prompt;
    QList<MatchPair> pairs;
    std::optional<LocalizedText> hint;
    friend bool operator==(const MatchQuestion&, const MatchQuestion&) = default;
};

// Drop each item into its group.
struct SortQuestion {
    LocalizedText prompt;
    QList<SortGroup> groups; // display order
    QList<SortItem> items;   // display order
    std::optional<LocalizedText> hint;
    friend bool operator==(const SortQuestion&, const SortQuestion&) = default;
};

// Build a word from letter tiles; the activity shows its own instruction.
struct SpellQuestion {
    QString word; // lower case
    QString emoji;
    QStringList letters; // the word's characters and decoys, shuffled
    std::optional<LocalizedText> hint;
    friend bool operator==(const SpellQuestion&, const SpellQuestion&) = default;
};

// Put a number on a line; `target` is an inner tick, min + k * step.
struct NumberLineQuestion {
    LocalizedText prompt;
    int min = 0;
    int max = 10;
    int step = 1;
    int target = 0;
    std::optional<LocalizedText> hint;
    friend bool operator==(const NumberLineQuestion&, const NumberLineQuestion&) = default;
};

// The order matches Question::Body.
enum class QuestionKind { choice, match, sort, spell, numberLine };
QString name(QuestionKind kind);

// One question of a lesson run: exactly one of the five kinds. An immutable
// value; the player and the views share it by reference.
class Question {
public:
    using Body = std::variant<ChoiceQuestion, MatchQuestion, SortQuestion, SpellQuestion, NumberLineQuestion>;

    template <class Kind>
        requires std::constructible_from<Body, Kind>
    Question(Kind kind) : m_body(std::move(kind))
    {
    }

    QuestionKind kind() const { return static_cast<QuestionKind>(m_body.index()); }
    const std::optional<LocalizedText>& hint() const;

    const Body& body() const { return m_body; }
    // The question as said to a girl: its prompt and hint in their girl's
    // forms (LocalizedText::forGirl).
    Question forGirl() const;
    template <class Kind>
    const Kind* as() const
    {
        return std::get_if<Kind>(&m_body);
    }

    friend bool operator==(const Question&, const Question&) = default;

private:
    Body m_body;
};

} // namespace tiko

template <>
struct std::hash<tiko::ChoiceOption> {
    size_t operator()(const tiko::ChoiceOption& o) const noexcept { return tiko::qHash(o); }
};
