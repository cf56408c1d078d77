#include "content/question_factory.h"

#include "content/math_generators.h"
#include "content/option_utils.h"
#include "models/errors.h"
#include "models/json_read.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tiko {

namespace {

constexpr int kMaxQuestions = 100;
constexpr int kDefaultPairs = 4;
constexpr int kDefaultSortItems = 6;
constexpr int kListenDistractors = 3;
const QString kAlphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");

// Letters, Arabic or digits make a word to show as text; anything else
// (emoji only) is a picture.
bool looksLikeText(const QString& s)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')
            || (u >= 0x0600 && u <= 0x06FF))
            return true;
    }
    return false;
}

std::optional<Visual> visualFromJson(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        return TextVisual{LocalizedText::fromJson(value)};
    const QString s = value.toString();
    if (looksLikeText(s))
        return TextVisual{LocalizedText::both(s)};
    return EmojiVisual{s};
}

int intParam(const QJsonObject& params, const QString& key, int fallback)
{
    const auto n = json::optionalNumber(params, key);
    return n ? json::truncateToInt(*n) : fallback;
}

// Whole characters, so a letter outside the basic plane stays one tile.
QStringList characters(const QString& word)
{
    QStringList out;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const qsizetype len = (word.at(i).isHighSurrogate() && i + 1 < word.size()) ? 2 : 1;
        out.append(word.mid(i, len));
        i += len - 1;
    }
    return out;
}

Question choiceFromItem(const ActivitySpec& spec, const QJsonObject& item, Random& random)
{
    const QJsonArray raw = json::requireArray(item, QStringLiteral("options"));
    QList<ChoiceOption> options;
    options.reserve(raw.size());
    for (const QJsonValue& v : raw)
        options.append(ChoiceOption::fromJson(v));
    const int answer = json::truncateToInt(json::requireNumber(item, QStringLiteral("answer")));
    if (answer < 0 || answer >= options.size())
        throw RangeError(QStringLiteral("\"answer\" %1 is outside the %2 options").arg(answer).arg(options.size()));
    const AnswerList<ChoiceOption> shuffled = shuffleWithAnswer(options, options.at(answer), random);

    ChoiceQuestion q;
    q.prompt = item.contains(QLatin1String("q")) ? LocalizedText::fromJson(item.value(QLatin1String("q")))
                                                  : spec.prompt;
    q.visual = visualFromJson(item.value(QLatin1String("visual")));
    q.options = shuffled.items;
    q.answerIndex = shuffled.answerIndex;
    q.hint = LocalizedText::maybe(item.value(QLatin1String("hint")));
    return q;
}

QList<Question> buildChoice(const ActivitySpec& spec, Random& random)
{
    QList<Question> out;
    for (const QJsonObject& item : sample(spec.pool, spec.count, random))
        out.append(choiceFromItem(spec, item, random));
    return out;
}

QList<Question> buildListen(const ActivitySpec& spec, Random& random)
{
    const QString emojiKey = QStringLiteral("emoji");
    QList<Question> out;
    for (const QJsonObject& item : sample(spec.pool, spec.count, random)) {
        const QString emoji = json::requireString(item, emojiKey);
        // Each other picture once: a repeated emoji would show two equal options.
        QStringList others;
        for (const QJsonObject& other : spec.pool) {
            const QString e = json::requireString(other, emojiKey);
            if (e != emoji && !others.contains(e))
                others.append(e);
        }
        QList<ChoiceOption> options{ChoiceOption::ofEmoji(emoji)};
        for (const QString& e : sample(others, kListenDistractors, random))
            options.append(ChoiceOption::ofEmoji(e));
        const AnswerList<ChoiceOption> shuffled = shuffleWithAnswer(options, options.first(), random);

        const QString word = json::requireString(item, QStringLiteral("word"));
        ChoiceQuestion q;
        q.prompt = spec.prompt;
        q.options = shuffled.items;
        q.answerIndex = shuffled.answerIndex;
        q.word = word;
        q.hint = LocalizedText::of(QStringLiteral("اسمع تاني 👂"), QStringLiteral("Listen again: ") + word);
        out.append(q);
    }
    return out;
}

Question spellFromItem(const QJsonObject& item, Random& random)
{
    const QString word = json::requireString(item, QStringLiteral("word")).toLower();
    const QString emoji = json::requireString(item, QStringLiteral("emoji"));
    const QStringList wordLetters = characters(word);

    QStringList decoys;
    for (const QChar c : kAlphabet)
        if (!word.contains(c))
            decoys.append(QString(c));
    random.shuffle(decoys);
    decoys.resize(qMin<qsizetype>(wordLetters.size() > 3 ? 3 : 2, decoys.size()));

    SpellQuestion q;
    q.word = word;
    q.emoji = emoji;
    q.letters = wordLetters + decoys;
    random.shuffle(q.letters);
    q.hint = LocalizedText::of(QStringLiteral("اسمع الكلمة كويس"),
                               QStringLiteral("Say it slowly: ") + wordLetters.join(QLatin1Char('-')));
    return q;
}

QList<Question> buildSpell(const ActivitySpec& spec, Random& random)
{
    QList<Question> out;
    for (const QJsonObject& item : sample(spec.pool, spec.count, random))
        out.append(spellFromItem(item, random));
    return out;
}

QList<Question> buildMatch(const ActivitySpec& spec, Random& random)
{
    const int pairs = intParam(spec.params, QStringLiteral("pairs"), kDefaultPairs);
    // A board with nothing to join could never be finished.
    if (pairs == 0)
        throw RangeError(QStringLiteral("\"pairs\" must be at least 1"));
    QList<Question> out;
    for (int i = 0; i < spec.count; ++i) {
        MatchQuestion q;
        q.prompt = spec.prompt;
        for (const QJsonObject& item : sample(spec.pool, pairs, random))
            q.pairs.append({ChoiceOption::fromJson(item.value(QLatin1String("a"))),
                            ChoiceOption::fromJson(item.value(QLatin1String("b")))});
        out.append(q);
    }
    return out;
}

QList<SortGroup> sortGroups(const ActivitySpec& spec)
{
    QList<SortGroup> groups;
    for (const QJsonObject& g : spec.groups)
        groups.append({LocalizedText::fromJson(g.value(QLatin1String("label"))),
                       json::optionalString(g, QStringLiteral("emoji")).value_or(QString())});
    return groups;
}

// The "group" of every pool item. An index with no bin would make an item
// that can never be dropped right, so it fails like any other bad index.
QList<int> sortGroupIndexes(const ActivitySpec& spec, int groupCount)
{
    QList<int> indexes;
    for (const QJsonObject& item : spec.pool) {
        const int g = json::truncateToInt(json::requireNumber(item, QStringLiteral("group")));
        if (g < 0 || g >= groupCount)
            throw RangeError(QStringLiteral("\"group\" %1 is outside the %2 groups").arg(g).arg(groupCount));
        indexes.append(g);
    }
    return indexes;
}

SortItem sortItem(const QJsonObject& item, int group)
{
    const LocalizedText text = LocalizedText::fromJson(item.value(QLatin1String("item")));
    ChoiceOption option = ChoiceOption::ofText(text);
    option.emoji = json::optionalString(item, QStringLiteral("emoji"));
    return {option, group};
}

// Pool positions for one question: one item of every group that has any,
// then a sample of the rest up to `perQuestion`, shuffled.
QList<int> chooseSortItems(const QList<int>& groupOf, int groupCount, int perQuestion, Random& random)
{
    QList<int> chosen;
    for (int g = 0; g < groupCount; ++g) {
        QList<int> inGroup;
        for (int i = 0; i < groupOf.size(); ++i)
            if (groupOf.at(i) == g)
                inGroup.append(i);
        random.shuffle(inGroup);
        if (!inGroup.isEmpty())
            chosen.append(inGroup.first());
    }
    QList<int> rest;
    for (int i = 0; i < groupOf.size(); ++i)
        if (!chosen.contains(i))
            rest.append(i);
    chosen.append(sample(rest, perQuestion - int(chosen.size()), random));
    random.shuffle(chosen);
    return chosen;
}

QList<Question> buildSort(const ActivitySpec& spec, Random& random)
{
    const QList<SortGroup> groups = sortGroups(spec);
    const int perQuestion = intParam(spec.params, QStringLiteral("items"), kDefaultSortItems);
    const QList<int> groupOf = sortGroupIndexes(spec, int(groups.size()));
    QList<Question> out;
    for (int n = 0; n < spec.count; ++n) {
        SortQuestion q;
        q.prompt = spec.prompt;
        q.groups = groups;
        for (int i : chooseSortItems(groupOf, int(groups.size()), perQuestion, random))
            q.items.append(sortItem(spec.pool.at(i), groupOf.at(i)));
        out.append(q);
    }
    return out;
}

} // namespace

QList<Question> buildQuestions(const ActivitySpec& spec, Random& random)
{
    // Some kinds make exactly "count" questions, so a runaway count would
    // never finish building.
    if (spec.count > kMaxQuestions)
        throw RangeError(QStringLiteral("\"count\" %1 is more than the %2 questions an activity can have")
                             .arg(spec.count).arg(kMaxQuestions));
    if (spec.generator)
        return generateMath(spec, random);
    if (spec.pool.isEmpty())
        throw FormatError(QStringLiteral("Activity \"%1\" needs a generator or a pool").arg(name(spec.type)));
    switch (spec.type) {
    case ActivityType::multipleChoice:
    case ActivityType::balloonPop: return buildChoice(spec, random);
    case ActivityType::listenAndPick: return buildListen(spec, random);
    case ActivityType::spellWord: return buildSpell(spec, random);
    case ActivityType::dragMatch: return buildMatch(spec, random);
    case ActivityType::sortIntoGroups: return buildSort(spec, random);
    case ActivityType::numberLine: break;
    }
    throw FormatError(QStringLiteral("numberLine needs a generator"));
}

} // namespace tiko
