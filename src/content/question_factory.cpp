/*
 * Turns an activity's spec into its list of questions, either through a math generator or from the
 * items of its pool. A builder keeps one spec and caches what it reads from the JSON, so drawing
 * an item again costs no second read. Choice, listening and spelling questions come from distinct
 * pool items, one each, while match and sort boards combine several items and are redrawn through
 * drawUnlike when they repeat. A whole lesson is built activity by activity, each one given the
 * questions already made.
 */
#include "content/question_factory.h"

#include "content/math_generators.h"
#include "content/option_utils.h"
#include "content/question_repeats.h"
#include "models/errors.h"
#include "models/json_read.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>
#include <utility>
#include <vector>

namespace tiko {

namespace {

// The highest count that build accepts: 100 passes, 101 fails before any question is made.
constexpr int kMaxQuestions = 100;
constexpr int kDefaultPairs = 4;
constexpr int kDefaultSortItems = 6;
constexpr int kListenDistractors = 3;
const QString kAlphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");

// Letters, Arabic or digits make a word to show as text; anything else
// (emoji only) is a picture.
bool looksLikeText(const QString& s)
{
    // Works on UTF-16 units. Surrogates lie outside all four ranges, so an emoji made of a
    // surrogate pair does not count as text, but one digit or letter beside it makes the whole
    // string text.
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')
            || (u >= 0x0600 && u <= 0x06FF))
            return true;
    }
    return false;
}

// A missing or null value means no visual. A string becomes text or a picture depending on its
// characters, and any other JSON value is read as localized text.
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
        // The loop's own step adds one more: for a two-unit character at 0, i becomes 1 here and 2
        // on the next round.
        i += len - 1;
    }
    return out;
}

// A pool item's parts, read once per builder. Each reader checks the item in
// the order a single build always has, so a bad item fails with the same error
// whether it is read fresh or drawn again.
struct ChoiceItem {
    QList<ChoiceOption> options;
    ChoiceOption answer;
    LocalizedText prompt;
    std::optional<Visual> visual;
    std::optional<LocalizedText> hint;
};

ChoiceItem readChoiceItem(const ActivitySpec& spec, const QJsonObject& item)
{
    const QJsonArray raw = json::requireArray(item, QStringLiteral("options"));
    ChoiceItem out;
    out.options.reserve(raw.size());
    for (const QJsonValue& v : raw)
        out.options.append(ChoiceOption::fromJson(v));
    const int answer = json::truncateToInt(json::requireNumber(item, QStringLiteral("answer")));
    // With three options the valid answers are 0, 1 and 2.
    if (answer < 0 || answer >= out.options.size())
        throw RangeError(QStringLiteral("\"answer\" %1 is outside the %2 options").arg(answer).arg(out.options.size()));
    // Kept by value because the index stops being right once the options are shuffled;
    // shuffleWithAnswer finds the new place by comparing.
    out.answer = out.options.at(answer);
    // The item's own question replaces the activity's prompt whenever the key is present, even if
    // its value is null.
    out.prompt = item.contains(QLatin1String("q")) ? LocalizedText::fromJson(item.value(QLatin1String("q")))
                                                    : spec.prompt;
    out.visual = visualFromJson(item.value(QLatin1String("visual")));
    out.hint = LocalizedText::maybe(item.value(QLatin1String("hint")));
    return out;
}

const QString kEmojiKey = QStringLiteral("emoji");

struct ListenItem {
    QString emoji;
    QList<ChoiceOption> others; // each other picture of the pool once, in pool order
    QString word;
    LocalizedText hint;
};

// `poolEmojis` keeps every item's picture once they have all been read.
ListenItem readListenItem(const ActivitySpec& spec, int position, std::optional<QStringList>& poolEmojis)
{
    ListenItem item;
    const QJsonObject& json = spec.pool.at(position);
    item.emoji = json::requireString(json, kEmojiKey);
    // The list is built aside and stored only when complete, so a missing picture leaves
    // poolEmojis unset and the next read fails again. One bad item fails every listening question,
    // even when that item was not drawn.
    if (!poolEmojis) {
        QStringList all;
        for (const QJsonObject& other : spec.pool)
            all.append(json::requireString(other, kEmojiKey));
        poolEmojis = all;
    }
    // Each other picture once: a repeated emoji would show two equal options.
    QStringList others;
    for (const QString& e : std::as_const(*poolEmojis))
        if (e != item.emoji && !others.contains(e))
            others.append(e);
    for (const QString& e : std::as_const(others))
        item.others.append(ChoiceOption::ofEmoji(e));
    item.word = json::requireString(json, QStringLiteral("word"));
    item.hint = LocalizedText::of(QStringLiteral("اسمع تاني 👂"), QStringLiteral("اسمعي تاني 👂"),
                                  QStringLiteral("Listen again: ") + item.word);
    return item;
}

struct SpellItem {
    QString word; // lower case
    QString emoji;
    QStringList wordLetters;
    QStringList decoys; // the letters not in the word, in alphabet order
    qsizetype decoyCount;
    LocalizedText hint;
};

SpellItem readSpellItem(const QJsonObject& item)
{
    SpellItem out;
    out.word = json::requireString(item, QStringLiteral("word")).toLower();
    out.emoji = json::requireString(item, kEmojiKey);
    out.wordLetters = characters(out.word);
    // The word is already in lower case, so this comparison works for "Cat" too; otherwise "c"
    // would be offered as a decoy.
    for (const QChar c : kAlphabet)
        if (!out.word.contains(c))
            out.decoys.append(QString(c));
    // "cat" gets 2 decoys and "frog" gets 3. The minimum covers words that use nearly the whole
    // alphabet, so the count never exceeds the letters available.
    out.decoyCount = qMin<qsizetype>(out.wordLetters.size() > 3 ? 3 : 2, out.decoys.size());
    out.hint = LocalizedText::of(QStringLiteral("اسمع الكلمة كويس"),
                                 QStringLiteral("Say it slowly: ") + out.wordLetters.join(QLatin1Char('-')));
    return out;
}

MatchPair readMatchPair(const QJsonObject& item)
{
    return {ChoiceOption::fromJson(item.value(QLatin1String("a"))),
            ChoiceOption::fromJson(item.value(QLatin1String("b")))};
}

QList<SortGroup> sortGroups(const ActivitySpec& spec)
{
    QList<SortGroup> groups;
    for (const QJsonObject& g : spec.groups)
        groups.append({LocalizedText::fromJson(g.value(QLatin1String("label"))),
                       json::optionalString(g, kEmojiKey).value_or(QString())});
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

SortItem readSortItem(const QJsonObject& item, int group)
{
    const LocalizedText text = LocalizedText::fromJson(item.value(QLatin1String("item")));
    ChoiceOption option = ChoiceOption::ofText(text);
    option.emoji = json::optionalString(item, kEmojiKey);
    return {option, group};
}

// Pool positions for one question: one item of every group that has any,
// then a sample of the rest up to `perQuestion`, shuffled. `members` holds
// the positions of each group's items, in pool order.
QList<int> chooseSortItems(const QList<QList<int>>& members, qsizetype poolSize, int perQuestion, Random& random)
{
    QList<int> chosen;
    // Each group is taken as a copy, so shuffling it leaves the cached members in pool order for
    // the next question.
    for (QList<int> inGroup : members) {
        random.shuffle(inGroup);
        if (!inGroup.isEmpty())
            chosen.append(inGroup.first());
    }
    QList<int> rest;
    for (int i = 0; i < poolSize; ++i)
        if (!chosen.contains(i))
            rest.append(i);
    // With 6 items wanted and 2 non-empty groups, 4 more are sampled; a smaller pool simply gives
    // fewer. The wanted number must be at least the number of non-empty groups, since a negative
    // sample size is a RangeError.
    chosen.append(sample(rest, perQuestion - int(chosen.size()), random));
    // Without this the one guaranteed item of each group would come first, in group order, and
    // give the grouping away.
    random.shuffle(chosen);
    return chosen;
}

// Fills the parts that choice and listening questions share; the callers add the picture or the
// word themselves.
ChoiceQuestion choiceOf(const LocalizedText& prompt, const AnswerList<ChoiceOption>& options,
                        const std::optional<LocalizedText>& hint)
{
    ChoiceQuestion q;
    q.prompt = prompt;
    q.options = options.items;
    q.answerIndex = options.answerIndex;
    q.hint = hint;
    return q;
}

// One slot per pool item, filled on first use. A read that fails leaves the
// slot empty, so the next build fails the same way.
template <class T>
class Slots {
public:
    // The vector gets its full size here and never grows, so references returned by at stay valid
    // as long as the Slots object lives.
    explicit Slots(qsizetype size) : m_items(size_t(size)) {}

    // The position must lie within the pool. Read is called only for an empty slot, so it must
    // give the same result whichever question asks first.
    template <class Read>
    const T& at(int position, Read read)
    {
        std::optional<T>& slot = m_items[size_t(position)];
        // read() finishes before emplace starts, which is why an exception leaves the slot empty.
        if (!slot)
            slot.emplace(read());
        return *slot;
    }

private:
    std::vector<std::optional<T>> m_items;
};

} // namespace

// What a builder has read so far, kept across draws and across calls to build. It depends only on
// the spec and never on the random source.
struct QuestionBuilder::Items {
    explicit Items(qsizetype size) : choices(size), listens(size), spells(size), pairs(size), sortItems(size) {}

    Slots<ChoiceItem> choices;
    Slots<ListenItem> listens;
    Slots<SpellItem> spells;
    Slots<MatchPair> pairs;
    Slots<SortItem> sortItems;
    // An optional tells "not read yet" apart from a list that was read and is empty.
    std::optional<QStringList> poolEmojis;
    std::optional<QList<SortGroup>> groups;
    std::optional<QList<int>> groupOf;
    // Has no flag of its own: it is meaningful only once groupOf is set, as buildSort fills both
    // together.
    QList<QList<int>> groupMembers;
};

// The slots are sized from m_spec because spec has been moved from by then. This needs m_spec to
// be declared before m_items, since members are initialised in declaration order.
QuestionBuilder::QuestionBuilder(ActivitySpec spec)
    : m_spec(std::move(spec)), m_items(std::make_unique<Items>(m_spec.pool.size()))
{
    m_positions.reserve(m_spec.pool.size());
    for (int i = 0; i < m_spec.pool.size(); ++i)
        m_positions.append(i);
}

// Defined here because destroying the owned Items needs its full type, which only this source file
// has.
QuestionBuilder::~QuestionBuilder() = default;

template <class Make>
QList<Question> QuestionBuilder::eachDrawn(Random& random, Make make)
{
    // Draws positions without repeats, so a count of 10 on a pool of 6 gives 6 questions. A
    // negative count fails in sample. All positions are drawn before the first question uses the
    // random source, so changing that order changes the questions a given source produces.
    const QList<int> drawn = sample(m_positions, m_spec.count, random);
    QList<Question> out;
    out.reserve(drawn.size());
    for (int i : drawn)
        out.append(make(i));
    return out;
}

QList<Question> QuestionBuilder::buildChoice(Random& random)
{
    return eachDrawn(random, [&](int i) -> Question {
        const ChoiceItem& item = m_items->choices.at(i, [&] { return readChoiceItem(m_spec, m_spec.pool.at(i)); });
        // The cached options stay in pool order, as shuffleWithAnswer shuffles a copy.
        ChoiceQuestion q = choiceOf(item.prompt, shuffleWithAnswer(item.options, item.answer, random), item.hint);
        q.visual = item.visual;
        return q;
    });
}

QList<Question> QuestionBuilder::buildListen(Random& random)
{
    return eachDrawn(random, [&](int i) -> Question {
        const ListenItem& item =
            m_items->listens.at(i, [&] { return readListenItem(m_spec, i, m_items->poolEmojis); });
        // The right picture goes in first, so that options.first() can name the answer below.
        QList<ChoiceOption> options{ChoiceOption::ofEmoji(item.emoji)};
        // A pool with fewer than four different pictures gives fewer options: two different ones
        // make a choice of two.
        options.append(sample(item.others, kListenDistractors, random));
        ChoiceQuestion q = choiceOf(m_spec.prompt, shuffleWithAnswer(options, options.first(), random), item.hint);
        q.word = item.word;
        return q;
    });
}

QList<Question> QuestionBuilder::buildSpell(Random& random)
{
    return eachDrawn(random, [&](int i) -> Question {
        const SpellItem& item = m_items->spells.at(i, [&] { return readSpellItem(m_spec.pool.at(i)); });
        // A copy is shuffled and then cut to length, so each question gets its own random decoys
        // while the cached list stays whole.
        QStringList decoys = item.decoys;
        random.shuffle(decoys);
        decoys.resize(item.decoyCount);

        SpellQuestion q;
        q.word = item.word;
        q.emoji = item.emoji;
        // Repeated letters stay separate tiles: "book" gives b, o, o, k and 3 decoys, 7 in all.
        q.letters = item.wordLetters + decoys;
        random.shuffle(q.letters);
        q.hint = item.hint;
        return q;
    });
}

QList<Question> QuestionBuilder::buildMatch(Random& random, const QList<Question>& asked)
{
    // More pairs than the pool has items puts the whole pool on the board. A negative number is
    // refused by sample when the first board is drawn.
    const int pairs = intParam(m_spec.params, QStringLiteral("pairs"), kDefaultPairs);
    // A board with nothing to join could never be finished.
    if (pairs == 0)
        throw RangeError(QStringLiteral("\"pairs\" must be at least 1"));
    QList<Question> out;
    out.reserve(qMax(0, m_spec.count));
    // Unlike eachDrawn, this makes exactly count boards whatever the pool size, so pool items may
    // return on later boards, though a position is used at most once per board.
    for (int n = 0; n < m_spec.count; ++n) {
        out.append(drawUnlike(asked, out, [&]() -> Question {
            MatchQuestion q;
            q.prompt = m_spec.prompt;
            for (int i : sample(m_positions, pairs, random))
                q.pairs.append(m_items->pairs.at(i, [&] { return readMatchPair(m_spec.pool.at(i)); }));
            return q;
        }));
    }
    return out;
}

QList<Question> QuestionBuilder::buildSort(Random& random, const QList<Question>& asked)
{
    // The labels are read before the item indexes, because the indexes are checked against the
    // number of groups.
    if (!m_items->groups)
        m_items->groups = sortGroups(m_spec);
    const QList<SortGroup>& groups = *m_items->groups;
    const int perQuestion = intParam(m_spec.params, QStringLiteral("items"), kDefaultSortItems);
    // Checks every pool item, drawn or not, so a bad group index fails the activity at once
    // instead of only on some draws.
    if (!m_items->groupOf) {
        const QList<int> groupOf = sortGroupIndexes(m_spec, int(groups.size()));
        QList<QList<int>> members(groups.size());
        // Turns the index list around: groups 0, 1, 0 become the positions [0, 2] for the first
        // group and [1] for the second.
        for (int i = 0; i < groupOf.size(); ++i)
            members[groupOf.at(i)].append(i);
        // Stored only after all indexes passed, so a failure leaves nothing half filled and the
        // next build checks again.
        m_items->groupOf = groupOf;
        m_items->groupMembers = members;
    }
    const QList<int>& groupOf = *m_items->groupOf;
    QList<Question> out;
    out.reserve(qMax(0, m_spec.count));
    for (int n = 0; n < m_spec.count; ++n) {
        out.append(drawUnlike(asked, out, [&]() -> Question {
            SortQuestion q;
            q.prompt = m_spec.prompt;
            q.groups = groups;
            // Runs anew for each redraw, but the slots spare reading the same items again.
            for (int i : chooseSortItems(m_items->groupMembers, m_spec.pool.size(), perQuestion, random))
                q.items.append(
                    m_items->sortItems.at(i, [&] { return readSortItem(m_spec.pool.at(i), groupOf.at(i)); }));
            return q;
        }));
    }
    return out;
}

QList<Question> QuestionBuilder::build(Random& random, const QList<Question>& asked)
{
    // Some kinds make exactly "count" questions, so a runaway count would
    // never finish building.
    if (m_spec.count > kMaxQuestions)
        throw RangeError(QStringLiteral("\"count\" %1 is more than the %2 questions an activity can have")
                             .arg(m_spec.count).arg(kMaxQuestions));
    // A generator takes precedence: when one is set, the pool and the activity type are not looked
    // at here.
    if (m_spec.generator)
        return generateMath(m_spec, random, asked);
    if (m_spec.pool.isEmpty())
        throw FormatError(QStringLiteral("Activity \"%1\" needs a generator or a pool").arg(name(m_spec.type)));
    // Only match and sort receive the asked questions. The other pool kinds avoid repeats within
    // an activity by drawing each position at most once.
    switch (m_spec.type) {
    case ActivityType::multipleChoice:
    case ActivityType::balloonPop: return buildChoice(random);
    case ActivityType::listenAndPick: return buildListen(random);
    case ActivityType::spellWord: return buildSpell(random);
    case ActivityType::dragMatch: return buildMatch(random, asked);
    case ActivityType::sortIntoGroups: return buildSort(random, asked);
    // Has no pool form, so a number line without a generator ends in the error below.
    case ActivityType::numberLine: break;
    }
    throw FormatError(QStringLiteral("numberLine needs a generator"));
}

// Copies the spec into a builder that lives for this call only, so nothing read is kept for the
// next one.
QList<Question> buildQuestions(const ActivitySpec& spec, Random& random, const QList<Question>& asked)
{
    return QuestionBuilder(spec).build(random, asked);
}

QList<QList<Question>> buildLessonQuestions(const QList<ActivitySpec>& activities, Random& random)
{
    QList<QList<Question>> built;
    built.reserve(activities.size());
    // One flat list of all earlier questions in lesson order, so its last entry is the question
    // just before the next activity begins.
    QList<Question> asked;
    for (const ActivitySpec& activity : activities) {
        built.append(buildQuestions(activity, random, asked));
        asked.append(built.last());
    }
    return built;
}

} // namespace tiko
