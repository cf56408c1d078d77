/*
 * Maps shape and solid kinds to names, labels and side or face counts, builds and compares answer
 * options, and reads or rewrites the body of a question. Both tables are indexed by enum value, so
 * a lookup by kind is direct, while a lookup by name scans the table and throws on a miss. Options
 * parsed from JSON go through the same factories as those built in code. Equality and hashing look
 * at the same parts of an option, which lets options serve as hash keys.
 */
#include "models/question.h"

#include "models/errors.h"
#include "models/json_read.h"

#include <QJsonObject>

namespace tiko {

namespace {

struct ShapeInfo {
    const char* name;
    // In kSolids this holds the number of flat faces, or 0 when the solid has a curved surface.
    int sides;
    const char* ar;
    const char* en;
};

// In ShapeKind order.
const ShapeInfo kShapes[] = {
    {"circle", 0, "دائرة", "circle"},
    {"triangle", 3, "مثلث", "triangle"},
    {"square", 4, "مربع", "square"},
    {"rectangle", 4, "مستطيل", "rectangle"},
    {"pentagon", 5, "شكل خماسي", "pentagon"},
    {"hexagon", 6, "شكل سداسي", "hexagon"},
    {"oval", 0, "شكل بيضاوي", "oval"},
};

// The kind is used as an index with no bounds check, so a new enumerator needs its row at the same
// position in the table.
const ShapeInfo& info(ShapeKind kind)
{
    return kShapes[static_cast<int>(kind)];
}

// In SolidKind order; the names are those of Egyptian schoolbooks.
const ShapeInfo kSolids[] = {
    {"cube", 6, "مكعب", "cube"},
    {"cuboid", 6, "متوازي مستطيلات", "cuboid"},
    {"sphere", 0, "كرة", "sphere"},
    {"cylinder", 0, "أسطوانة", "cylinder"},
    {"cone", 0, "مخروط", "cone"},
    {"pyramid", 5, "هرم", "pyramid"},
};

const ShapeInfo& info(SolidKind kind)
{
    return kSolids[static_cast<int>(kind)];
}

// The row index becomes the enum value: "hexagon" is found at index 5 of kShapes and returned as
// ShapeKind::hexagon. N is deduced from the array, so added rows are scanned too. The match is
// case-sensitive.
template <class Kind, size_t N>
Kind kindFromName(const ShapeInfo (&table)[N], const QString& name, const char* what)
{
    for (size_t i = 0; i < N; ++i)
        if (name == QLatin1String(table[i].name))
            return static_cast<Kind>(i);
    throw ArgumentError(QStringLiteral("Unknown %1 kind \"%2\"").arg(QLatin1String(what), name));
}

LocalizedText labelOf(const ShapeInfo& shape)
{
    return LocalizedText::of(QString::fromUtf8(shape.ar), QString::fromUtf8(shape.en));
}

const QString kNull = QStringLiteral("null");

QString part(const std::optional<QString>& s)
{
    return s ? *s : kNull;
}

QString part(const std::optional<int>& n)
{
    return n ? QString::number(*n) : kNull;
}

} // namespace

QString name(ShapeKind kind)
{
    return QString::fromLatin1(info(kind).name);
}

ShapeKind shapeKindFromName(const QString& name)
{
    return kindFromName<ShapeKind>(kShapes, name, "shape");
}

int sides(ShapeKind kind)
{
    return info(kind).sides;
}

LocalizedText label(ShapeKind kind)
{
    return labelOf(info(kind));
}

QString name(SolidKind kind)
{
    return QString::fromLatin1(info(kind).name);
}

SolidKind solidKindFromName(const QString& name)
{
    return kindFromName<SolidKind>(kSolids, name, "solid");
}

int polyhedronFaces(SolidKind kind)
{
    return info(kind).sides;
}

LocalizedText label(SolidKind kind)
{
    return labelOf(info(kind));
}

ChoiceOption ChoiceOption::ofText(LocalizedText text)
{
    ChoiceOption o;
    o.text = std::move(text);
    return o;
}

ChoiceOption ChoiceOption::ofEmoji(QString emoji, std::optional<LocalizedText> text)
{
    ChoiceOption o;
    o.emoji = std::move(emoji);
    o.text = std::move(text);
    return o;
}

ChoiceOption ChoiceOption::ofNumber(int number)
{
    ChoiceOption o;
    o.number = number;
    return o;
}

ChoiceOption ChoiceOption::ofMoney(int piasters)
{
    ChoiceOption o;
    o.money = piasters;
    return o;
}

ChoiceOption ChoiceOption::ofFraction(int numerator, int denominator)
{
    ChoiceOption o;
    o.fraction = Fraction{numerator, denominator};
    return o;
}

ChoiceOption ChoiceOption::fromJson(const QJsonValue& value)
{
    if (value.isDouble())
        return ofNumber(json::truncateToInt(value.toDouble()));
    // An object without "emoji" falls out of this block and is read as a text from the whole
    // value.
    if (value.isObject()) {
        const QJsonObject o = value.toObject();
        if (o.contains(QLatin1String("emoji"))) {
            QString emoji = json::requireString(o, QStringLiteral("emoji"));
            std::optional<LocalizedText> text;
            // Without this test an option with only an emoji would get a text as well, instead of
            // leaving it unset.
            if (o.contains(QLatin1String("ar")) || o.contains(QLatin1String("en")))
                text = LocalizedText::fromJson(o);
            return ofEmoji(std::move(emoji), std::move(text));
        }
    }
    return ofText(LocalizedText::fromJson(value));
}

// The position of a part tells its type: ofNumber(7) gives "null|null|null|7|null|null", while
// ofMoney(7) has the 7 one place later. Fractions are not reduced, so 1/2 and 2/4 have different
// keys.
QString ChoiceOption::key() const
{
    const QString fractionPart =
        fraction ? QStringLiteral("%1/%2").arg(fraction->numerator).arg(fraction->denominator) : kNull;
    const QStringList parts{
        text ? part(text->ar) : kNull,
        text ? part(text->en) : kNull,
        part(emoji),
        part(number),
        part(money),
        fractionPart,
    };
    return parts.join(QLatin1Char('|'));
}

bool operator==(const ChoiceOption& a, const ChoiceOption& b)
{
    // Taking the languages out one by one makes an absent text equal to a text with neither ar nor
    // en, just as both give "null|null" in the key.
    const auto ar = [](const ChoiceOption& o) { return o.text ? o.text->ar : std::nullopt; };
    const auto en = [](const ChoiceOption& o) { return o.text ? o.text->en : std::nullopt; };
    return a.number == b.number && a.money == b.money && a.fraction == b.fraction && a.emoji == b.emoji
        && ar(a) == ar(b) && en(a) == en(b);
}

// Hashing the key keeps the hash in step with operator==: options that compare equal have the same
// key. A part added to one must be added to the other.
size_t qHash(const ChoiceOption& option, size_t seed) noexcept
{
    return ::qHash(option.key(), seed);
}

// With perGroup 0 and count 6 the size becomes 6 and the result is one run of 6. A count of zero
// or less gives an empty list.
QList<int> CountVisual::runs() const
{
    QList<int> out;
    const int size = perGroup > 0 ? perGroup : count; // a zero run would never end
    for (int left = count; left > 0; left -= size)
        out.append(qMin(left, size));
    return out;
}

QString name(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::choice: return QStringLiteral("choice");
    case QuestionKind::match: return QStringLiteral("match");
    case QuestionKind::sort: return QStringLiteral("sort");
    case QuestionKind::spell: return QStringLiteral("spell");
    case QuestionKind::numberLine: return QStringLiteral("numberLine");
    }
    return QStringLiteral("choice");
}

const std::optional<LocalizedText>& Question::hint() const
{
    // The explicit return type matters: a plain lambda would return a copy, and the caller would
    // get a reference to a dead temporary. Each alternative of the body must have a hint member
    // for this to compile. The reference lives as long as the question.
    return std::visit([](const auto& q) -> const std::optional<LocalizedText>& { return q.hint; }, m_body);
}

Question Question::forGirl() const
{
    // Works on a copy, so the question itself stays as it was. Options, groups and pictures are
    // carried over unchanged.
    Body body = m_body;
    std::visit(
        [](auto& q) {
            // SpellQuestion has no prompt; the compile-time test drops this branch for it.
            if constexpr (requires { q.prompt; })
                q.prompt = q.prompt.forGirl();
            if (q.hint)
                q.hint = q.hint->forGirl();
        },
        body);
    return std::visit([](auto&& q) { return Question(std::move(q)); }, std::move(body));
}

} // namespace tiko
