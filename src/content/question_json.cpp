/*
 * Turns questions and their parts into Qt JSON values, from the outside in: a list becomes an
 * array, a question an object, and the texts, options and pictures inside it objects of their own.
 * Question and Visual each hold one of several record types; std::visit hands the held record to
 * an overload of questionFields or visualFields, which writes a fixed tag and that record's
 * fields. Nothing is kept between calls and the arguments are only read, so the functions can be
 * called in any order.
 */
#include "content/question_json.h"

#include "models/overloaded.h"

namespace tiko {

namespace {

// Absent becomes an explicit null, so the caller can write the key in every case. A string that is
// set but empty still comes out as a string, which keeps it apart from an absent one.
QJsonValue optionalString(const std::optional<QString>& s)
{
    return s ? QJsonValue(*s) : QJsonValue(QJsonValue::Null);
}

QJsonValue optionalText(const std::optional<LocalizedText>& text)
{
    return text ? textToJson(*text) : QJsonValue(QJsonValue::Null);
}

QJsonArray intArray(const QList<int>& numbers)
{
    QJsonArray out;
    for (int n : numbers)
        out.append(n);
    return out;
}

QJsonValue equationPart(const EquationPart& part)
{
    // The parts carry no tag: a reader tells them apart by JSON type, number, string or object.
    // The parts 3, "+", 4 give [3, "+", 4]. std::visit needs one return type from all three
    // lambdas, which is why textToJson returns a QJsonValue although it builds an object.
    return std::visit(Overloaded{
                          [](int n) { return QJsonValue(n); },
                          [](const QString& s) { return QJsonValue(s); },
                          [](const LocalizedText& t) { return textToJson(t); },
                      },
                      part);
}

QJsonObject visualFields(const EmojiVisual& v)
{
    return {{"type", "EmojiVisual"}, {"emoji", v.emoji}};
}
QJsonObject visualFields(const TextVisual& v)
{
    return {{"type", "TextVisual"}, {"text", textToJson(v.text)}};
}
QJsonObject visualFields(const CountVisual& v)
{
    QJsonObject o{{"type", "CountVisual"}, {"emoji", v.emoji}, {"count", v.count}, {"perGroup", v.perGroup},
                  {"boxed", v.boxed}};
    // Written only when true, unlike "boxed", so a reader has to take a missing key as false.
    if (v.restApart)
        o.insert(QLatin1String("restApart"), true);
    return o;
}
QJsonObject visualFields(const ShapeVisual& v)
{
    // Inside a picture "kind" is the shape, and "type" is the tag that tells pictures apart. In a
    // question "kind" is the tag itself.
    return {{"type", "ShapeVisual"}, {"kind", name(v.kind)}};
}
QJsonObject visualFields(const BaseTenVisual& v)
{
    return {{"type", "BaseTenVisual"}, {"tens", v.tens}, {"ones", v.ones}};
}
QJsonObject visualFields(const BarChartVisual& v)
{
    QJsonArray bars;
    for (const Bar& bar : v.bars)
        bars.append(QJsonObject{{"emoji", bar.emoji}, {"value", bar.value}});
    return {{"type", "BarChartVisual"}, {"bars", bars}};
}
QJsonObject visualFields(const RectangleVisual& v)
{
    return {{"type", "RectangleVisual"}, {"width", v.width}, {"height", v.height}};
}
QJsonObject visualFields(const ClockVisual& v)
{
    return {{"type", "ClockVisual"}, {"hour", v.hour}, {"minute", v.minute}};
}
QJsonObject visualFields(const FractionVisual& v)
{
    return {{"type", "FractionVisual"}, {"numerator", v.numerator}, {"denominator", v.denominator}};
}
QJsonObject visualFields(const EquationVisual& v)
{
    QJsonArray parts;
    for (const EquationPart& part : v.parts)
        parts.append(equationPart(part));
    return {{"type", "EquationVisual"}, {"parts", parts}};
}
QJsonObject visualFields(const MoneyVisual& v)
{
    return {{"type", "MoneyVisual"}, {"pieces", intArray(v.pieces)}};
}
// Has no "type" of its own, since it is a plain value inside something else: the two halves of a
// FractionPairVisual and the "fraction" of an option. A FractionVisual writes the same two keys
// plus its tag.
QJsonObject fractionFields(const Fraction& f)
{
    return {{"numerator", f.numerator}, {"denominator", f.denominator}};
}
QJsonObject visualFields(const FractionPairVisual& v)
{
    return {{"type", "FractionPairVisual"}, {"first", fractionFields(v.first)}, {"second", fractionFields(v.second)}};
}
QJsonObject visualFields(const AreaVisual& v)
{
    return {{"type", "AreaVisual"}, {"columns", v.columns}, {"rows", v.rows}, {"cells", intArray(v.cells)}};
}
QJsonObject visualFields(const SolidVisual& v)
{
    return {{"type", "SolidVisual"}, {"kind", name(v.kind)}};
}
QJsonObject visualFields(const CalendarVisual& v)
{
    return {{"type", "CalendarVisual"}, {"year", v.year}, {"month", v.month}, {"marked", intArray(v.marked)}};
}
QJsonObject visualFields(const ThermometerVisual& v)
{
    return {{"type", "ThermometerVisual"}, {"min", v.min},           {"max", v.max},
            {"step", v.step},              {"labelEvery", v.labelEvery}, {"reading", v.reading}};
}

// Keeps the order of the list. The "answerIndex" of a choice question counts into this array from
// 0, so with answerIndex 2 the answer is the third element; sorting or skipping options here would
// make it point at another one.
QJsonArray optionArray(const QList<ChoiceOption>& options)
{
    QJsonArray out;
    for (const ChoiceOption& o : options)
        out.append(optionToJson(o));
    return out;
}

// "visual", "word" and "hint" are null when absent, so a choice question has the same seven keys
// whatever it holds.
QJsonObject questionFields(const ChoiceQuestion& q)
{
    return {{"kind", "choice"},
            {"prompt", textToJson(q.prompt)},
            {"visual", q.visual ? QJsonValue(visualToJson(*q.visual)) : QJsonValue(QJsonValue::Null)},
            {"options", optionArray(q.options)},
            {"answerIndex", q.answerIndex},
            {"word", optionalString(q.word)},
            {"hint", optionalText(q.hint)}};
}

QJsonObject questionFields(const MatchQuestion& q)
{
    QJsonArray pairs;
    for (const MatchPair& p : q.pairs)
        pairs.append(QJsonObject{{"a", optionToJson(p.a)}, {"b", optionToJson(p.b)}});
    return {{"kind", "match"}, {"prompt", textToJson(q.prompt)}, {"pairs", pairs}, {"hint", optionalText(q.hint)}};
}

QJsonObject questionFields(const SortQuestion& q)
{
    QJsonArray groups;
    for (const SortGroup& g : q.groups)
        groups.append(QJsonObject{{"label", textToJson(g.label)}, {"emoji", g.emoji}});
    QJsonArray items;
    for (const SortItem& item : q.items)
        items.append(QJsonObject{{"option", optionToJson(item.option)}, {"group", item.group}});
    return {{"kind", "sort"},   {"prompt", textToJson(q.prompt)}, {"groups", groups},
            {"items", items}, {"hint", optionalText(q.hint)}};
}

// The one kind without a "prompt" key. The letters are written in the order the question holds
// them.
QJsonObject questionFields(const SpellQuestion& q)
{
    return {{"kind", "spell"},
            {"word", q.word},
            {"emoji", q.emoji},
            {"letters", QJsonArray::fromStringList(q.letters)},
            {"hint", optionalText(q.hint)}};
}

QJsonObject questionFields(const NumberLineQuestion& q)
{
    return {{"kind", "numberLine"}, {"prompt", textToJson(q.prompt)}, {"min", q.min},
            {"max", q.max},         {"step", q.step},                 {"target", q.target},
            {"hint", optionalText(q.hint)}};
}

} // namespace

QJsonValue textToJson(const LocalizedText& text)
{
    // A text with only the English "Cat" gives {"ar": null, "en": "Cat"}. The three keys below are
    // left out when unset, so a reader must test for them before use.
    QJsonObject o{{"ar", optionalString(text.ar)}, {"en", optionalString(text.en)}};
    if (text.say)
        o.insert(QLatin1String("say"), *text.say);
    if (text.sayEn)
        o.insert(QLatin1String("sayEn"), *text.sayEn);
    if (text.arGirl)
        o.insert(QLatin1String("arGirl"), *text.arGirl);
    return o;
}

QJsonObject optionToJson(const ChoiceOption& option)
{
    // Each field is tested by itself, so an option with a text and an emoji carries both, and one
    // with nothing set gives an empty object. A number 0 that is set is still written, because the
    // test is on the optional and not on its value.
    QJsonObject o;
    if (option.text)
        o.insert(QLatin1String("text"), textToJson(*option.text));
    if (option.emoji)
        o.insert(QLatin1String("emoji"), *option.emoji);
    if (option.number)
        o.insert(QLatin1String("number"), *option.number);
    if (option.money)
        o.insert(QLatin1String("money"), *option.money);
    if (option.fraction)
        o.insert(QLatin1String("fraction"), fractionFields(*option.fraction));
    return o;
}

QJsonObject visualToJson(const Visual& visual)
{
    // Overload resolution picks the writer at compile time for each type the visual can hold. A
    // new picture type therefore needs a matching visualFields above, or this does not build, and
    // that overload has to return a QJsonObject like the others.
    return std::visit([](const auto& v) { return visualFields(v); }, visual.body());
}

QJsonObject questionToJson(const Question& question)
{
    // Works as in visualToJson, with questionFields as the overload set.
    return std::visit([](const auto& q) { return questionFields(q); }, question.body());
}

QJsonArray questionsToJson(const QList<Question>& questions)
{
    // An empty list gives an empty array, and the questions keep their order.
    QJsonArray out;
    for (const Question& q : questions)
        out.append(questionToJson(q));
    return out;
}

} // namespace tiko
