/*
 * Checks the generators for adding, subtracting, multiplying, dividing, equal groups and story
 * problems by rebuilding what a question should contain. Most tests make 200 questions per row,
 * read the operands back out of the equation, picture or story, work out the answer and the likely
 * wrong answers on their own, and pass them to optionsProblem and textProblem. Both return an
 * empty text when nothing is wrong, so their results are joined and reported once with the seed.
 * Further tests pin exact questions, check how one random source is carried on, and check which
 * errors bad parameters raise.
 */
#include "content/math_generators.h"
#include "content/random.h"
#include "models/errors.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <optional>
#include <tuple>

using namespace tiko;

namespace {

// Unsigned like the seed itself, so the loops need no cast. Some tests need this many questions to
// meet each case, such as the 14 mixes of story and child in wordProblem.
constexpr quint64 kSeeds = 200;

// Difference equations use the minus sign U+2212 and not the ASCII hyphen, and operands compares
// the sign exactly.
const QString kMinus = QString(QChar(0x2212));

// Returns a copy, since the question made here ends with the call. Another kind of question gives
// an empty ChoiceQuestion, which optionsProblem then reports as a problem instead of stopping the
// run.
ChoiceQuestion generate(const QString& key, const QJsonObject& params, quint64 seed)
{
    Random random(seed);
    const Question q = generateMath(key, params, random);
    const ChoiceQuestion* choice = q.as<ChoiceQuestion>();
    return choice ? *choice : ChoiceQuestion{};
}

QString describe(const QString& what, quint64 seed)
{
    return what + QStringLiteral(" (seed ") + QString::number(seed) + QStringLiteral(")");
}

// What is wrong with a question's number options, or an empty text: exactly
// four different numbers at least `min`, the answer at answerIndex, and the
// others taken from the generator's near misses first. Only when fewer than
// three near misses are usable may random ones (within `spread`) or the
// upward fill join them.
QString optionsProblem(const ChoiceQuestion& q, int answer, const QList<int>& misses, int spread, int min)
{
    if (q.options.size() != 4)
        return QStringLiteral("%1 options").arg(q.options.size());
    QSet<int> numbers;
    for (const ChoiceOption& o : q.options) {
        if (!o.number || o.text || o.emoji || o.money || o.fraction)
            return QStringLiteral("not a number option: ") + o.key();
        if (*o.number < min)
            return QStringLiteral("option %1 below %2").arg(*o.number).arg(min);
        numbers.insert(*o.number);
    }
    if (numbers.size() != 4)
        return QStringLiteral("options repeat");
    if (q.answerIndex < 0 || q.answerIndex >= 4 || q.options.at(q.answerIndex).number != answer)
        return QStringLiteral("answer %1 is not at the answer index").arg(answer);

    // Leaves out misses that cannot be offered and merges equal ones. For 1 × 1 the misses 2, 0, 2
    // and 2 shrink to the single 2, because 0 is below the minimum of 1.
    QSet<int> usable;
    for (int m : misses)
        if (m >= min && m != answer)
            usable.insert(m);
    // With three or more usable misses each wrong option must be one of them. With fewer, only a
    // lower bound holds, because the upward fill may pass answer + spread: 6 ÷ 2 = 3 has the
    // misses 2 and 4, and 1 is accepted since it is not below 3 - 3.
    for (int n : numbers) {
        if (n == answer || usable.contains(n))
            continue;
        if (usable.size() >= 3)
            return QStringLiteral("option %1 is no near miss").arg(n);
        if (n < answer - spread)
            return QStringLiteral("option %1 strays beyond the spread").arg(n);
    }
    // Three places are free beside the answer, so one or two usable misses fit and must be there.
    if (usable.size() < 3) {
        for (int m : usable)
            if (!numbers.contains(m))
                return QStringLiteral("near miss %1 left out").arg(m);
    }
    return {};
}

// Returns the first difference found in Arabic, English or spoken text, in that order. Without a
// say argument the text must have no spoken line, so a line added to a generator shows up here.
QString textProblem(const std::optional<LocalizedText>& got, const QString& ar, const QString& en,
                    const std::optional<QString>& say = std::nullopt)
{
    if (!got)
        return QStringLiteral("no text");
    // The two-argument form of arg fills both places in one pass, so a percent sign in the first
    // text is not taken for a place to fill.
    if (got->ar != ar)
        return QStringLiteral("ar \"%1\" is not \"%2\"").arg(got->ar.value_or("-"), ar);
    if (got->en != en)
        return QStringLiteral("en \"%1\" is not \"%2\"").arg(got->en.value_or("-"), en);
    if (got->say != say)
        return QStringLiteral("say \"%1\" is not \"%2\"").arg(got->say.value_or("-"), say.value_or("-"));
    return {};
}

QList<EquationPart> parts(const ChoiceQuestion& q)
{
    const EquationVisual* e = q.visual ? q.visual->as<EquationVisual>() : nullptr;
    return e ? e->parts : QList<EquationPart>{};
}

// The numbers of an equation [x, sign, y, "=", "?"], when it has that form.
std::optional<std::pair<int, int>> operands(const ChoiceQuestion& q, const QString& sign)
{
    const QList<EquationPart> p = parts(q);
    // The size is tested first, since at() needs a valid index. Apples in place of a number are
    // strings, so addWithin gets no value from here and reads them itself.
    if (p.size() != 5 || p.at(1) != EquationPart(sign) || p.at(3) != EquationPart(QStringLiteral("="))
        || p.at(4) != EquationPart(QStringLiteral("?")))
        return std::nullopt;
    const int* x = std::get_if<int>(&p.at(0));
    const int* y = std::get_if<int>(&p.at(2));
    if (!x || !y)
        return std::nullopt;
    return std::make_pair(*x, *y);
}

// n things as Arabic says them, written out from the four forms: one (with
// "واحد" or "واحدة" after it), two, 3 to 10 and 11 up; above 100 the last
// two digits choose ("103 خرزات", "112 خرزة").
QString arabicCount(int n, const QString& one, const QString& two, const QString& many, const QString& single)
{
    // 1 is written without a digit: the noun, then the word for one. 2 is the noun's dual form
    // alone, but 102 is not, since only the exact number 2 takes it.
    if (n == 1)
        return one + QLatin1Char(' ') + single;
    if (n == 2)
        return two;
    // 10 still takes the plural and 11 the singular again; 100 and 102 leave 0 and 2, outside 3 to
    // 10, and take the singular too.
    const int last = n % 100;
    return QString::number(n) + QLatin1Char(' ') + (last >= 3 && last <= 10 ? many : one);
}

QString arabicGroups(int n)
{
    return arabicCount(n, QStringLiteral("مجموعة"), QStringLiteral("مجموعتين"), QStringLiteral("مجموعات"), QStringLiteral("واحدة"));
}

QString englishGroups(int n)
{
    return QString::number(n) + (n == 1 ? QStringLiteral(" group") : QStringLiteral(" groups"));
}

// A column past the front of the number reads as 0, so numbers of different length line up: column
// 2 of 87 is 0. n must not be negative, or the sign would count as a column.
int digitAt(int n, int column) // column 0 is the ones
{
    const QString s = QString::number(n);
    return column < s.size() ? s.at(s.size() - 1 - column).digitValue() : 0;
}

int columns(int a, int b)
{
    return int(std::max(QString::number(a).size(), QString::number(b).size()));
}

// Ignores what a column receives from the one to its right. That is enough, because the first
// carry of a sum must start in a column that reaches 10 by itself: in 186 + 229 the ones give 15.
bool someColumnOverflows(int a, int b)
{
    for (int c = 0; c < columns(a, b); ++c)
        if (digitAt(a, c) + digitAt(b, c) >= 10)
            return true;
    return false;
}

// Builds the result of forgetting to carry by keeping the last digit of each column: 186 + 229
// gives 3, 0 and 5, so 305. When no column carries, it equals the true sum.
int sumWithoutCarry(int a, int b)
{
    QString digits;
    for (int c = columns(a, b) - 1; c >= 0; --c)
        digits += QString::number((digitAt(a, c) + digitAt(b, c)) % 10);
    return digits.toInt();
}

// Only the columns of b matter, as its missing columns count as 0 and cannot exceed a digit of a.
// The first borrow starts in such a column: 116 - 87 borrows because 6 is less than 7.
bool someColumnBorrows(int a, int b)
{
    for (int c = 0; c < int(QString::number(b).size()); ++c)
        if (digitAt(a, c) < digitAt(b, c))
            return true;
    return false;
}

QList<int> numbersOf(const ChoiceQuestion& q)
{
    QList<int> out;
    for (const ChoiceOption& o : q.options)
        out.append(o.number.value_or(-999));
    return out;
}

// equalGroups must take its picture from this list. It is written out here, so an emoji added to
// the generator has to be added here as well.
const QStringList kEmoji10{"🍎", "⭐", "🐟", "🎈", "🌸", "🐞", "🍓", "⚽", "🐥", "🍬"};

} // namespace

// Tests with a _data slot run once per row; a failing check ends that row, and the message carries
// the seed where describe is used.
class TestGeneratorsOperations : public QObject {
    Q_OBJECT

private slots:
    void addWithin_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("pictures");
        QTest::newRow("defaults") << QJsonObject{} << 10 << false;
        QTest::newRow("pictures within 10") << QJsonObject({{"pictures", true}}) << 10 << true;
        QTest::newRow("pictures within 20") << QJsonObject({{"max", 20}, {"pictures", true}}) << 20 << true;
    }

    // Apples stand in for the numbers only while the sum is at most 10.
    void addWithin()
    {
        QFETCH(QJsonObject, params);
        QFETCH(int, max);
        QFETCH(bool, pictures);
        QSet<int> sums;
        for (quint64 seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = generate("addWithin", params, seed);
            const QList<EquationPart> p = parts(q);
            QCOMPARE(p.size(), 5);
            int a = 0;
            int b = 0;
            if (const auto numbers = operands(q, "+")) {
                std::tie(a, b) = *numbers;
                QVERIFY2(!pictures || a + b > 10, qPrintable(describe("numbers instead of apples", seed)));
            } else {
                const QString* left = std::get_if<QString>(&p.at(0));
                const QString* right = std::get_if<QString>(&p.at(2));
                QVERIFY2(pictures && left && right, qPrintable(describe("not a sum", seed)));
                // The apple takes two UTF-16 units, so three apples have size 6. Comparing with a
                // repeated string afterwards rules out other characters.
                a = int(left->size() / 2);
                b = int(right->size() / 2);
                QCOMPARE(*left, QStringLiteral("🍎").repeated(a));
                QCOMPARE(*right, QStringLiteral("🍎").repeated(b));
                QVERIFY(a + b <= 10);
            }
            const int s = a + b;
            QVERIFY(a >= 1 && b >= 1 && s <= max);
            sums.insert(s);
            // The near misses are one too many, one too few and the first number: 3 + 3 gives 7, 5
            // and 3. At 1 + 1 the last two are both 1, so one option has to come from elsewhere.
            const QString problem = optionsProblem(q, s, {s + 1, s - 1, a}, 3, 0)
                + textProblem(q.prompt, "يطلع كام؟", "How much is it?")
                + textProblem(q.hint, "ابدأ بالرقم الكبير وعُدّ لقدام.", "Start from the bigger number and count on.");
            QVERIFY2(problem.isEmpty(), qPrintable(describe(problem, seed)));
        }
        // The smallest sum and the limit itself must both come up. In the row up to 20, 10 and 11
        // must too: the last sum with apples and the first with figures.
        QVERIFY(sums.contains(2) && sums.contains(max));
        if (max > 10)
            QVERIFY(sums.contains(10) && sums.contains(11));
    }

    void subWithin_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<int>("max");
        QTest::newRow("defaults") << QJsonObject{} << 10;
        QTest::newRow("within 20") << QJsonObject({{"max", 20}}) << 20;
    }

    void subWithin()
    {
        QFETCH(QJsonObject, params);
        QFETCH(int, max);
        for (quint64 seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = generate("subWithin", params, seed);
            const auto numbers = operands(q, kMinus);
            QVERIFY2(numbers, qPrintable(describe("not a difference with U+2212", seed)));
            const auto [a, b] = *numbers;
            // b stays below a, so the difference is at least 1 and 0 can only be a wrong option.
            // The miss a + b below is the result of adding instead of subtracting.
            QVERIFY(a >= 2 && a <= max && b >= 1 && b < a);
            const int d = a - b;
            const QString problem = optionsProblem(q, d, {d + 1, d - 1, a + b}, 3, 0)
                + textProblem(q.prompt, "يفضل كام؟", "How many are left?")
                + textProblem(q.hint, "ابدأ من الرقم الكبير وعُدّ لورا.", "Start at the big number and count back.");
            QVERIFY2(problem.isEmpty(), qPrintable(describe(problem, seed)));
        }
    }

    void addition_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("regroup");
        QTest::newRow("defaults: 3 digits, carrying") << QJsonObject{} << 3 << true;
        QTest::newRow("3 digits, no carry") << QJsonObject({{"regroup", false}}) << 3 << false;
        QTest::newRow("1 digit, carrying") << QJsonObject({{"digits", 1}}) << 1 << true;
        QTest::newRow("1 digit, no carry") << QJsonObject({{"digits", 1}, {"regroup", false}}) << 1 << false;
        QTest::newRow("2 digits (2.9 cut), no carry")
            << QJsonObject({{"digits", 2.9}, {"regroup", false}}) << 2 << false;
        QTest::newRow("4 digits, no carry") << QJsonObject({{"digits", 4}, {"regroup", false}}) << 4 << false;
    }

    void addition()
    {
        QFETCH(QJsonObject, params);
        QFETCH(int, digits);
        QFETCH(bool, regroup);
        for (quint64 seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = generate("addition", params, seed);
            const auto numbers = operands(q, "+");
            QVERIFY2(numbers, qPrintable(describe("not a sum", seed)));
            const auto [a, b] = *numbers;
            const int s = a + b;
            QCOMPARE(int(QString::number(a).size()), digits);
            // Holds both ways: with regroup there must be a carry, without it there must be none.
            QCOMPARE(someColumnOverflows(a, b), regroup);
            // The one case where the sum may have more digits than its terms; 9 + 9 = 18 is the
            // largest. In the other rows the sum keeps the asked length, so three-digit sums end
            // at 999.
            if (digits == 1 && regroup) // two one-digit numbers that carry
                QVERIFY2(b <= 9 && s >= 10 && s <= 18, qPrintable(describe("not a one-digit carry", seed)));
            else
                QVERIFY(QString::number(b).size() == digits && QString::number(s).size() == digits);
            // For 186 + 229 = 415 the misses are 305, 425, 405 and 416. Without a carry the first
            // equals the answer and drops out, and for sums below 10 the miss s - 10 is negative
            // and drops out too.
            const QString problem = optionsProblem(q, s, {sumWithoutCarry(a, b), s + 10, s - 10, s + 1}, 12, 0)
                + textProblem(q.prompt, "الجمع ده يطلع كام؟", "What is the sum?")
                + textProblem(q.hint, "اجمع الآحاد الأول، وما تنساش الشايل.",
                              "Add the ones first, and remember to carry.");
            QVERIFY2(problem.isEmpty(), qPrintable(describe(problem, seed)));
        }
    }

    void subtraction_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("regroup");
        QTest::newRow("defaults: 3 digits, borrowing") << QJsonObject{} << 3 << true;
        QTest::newRow("3 digits, no borrow") << QJsonObject({{"regroup", false}}) << 3 << false;
        // One digit appears here only without borrowing, because b < a leaves nothing to borrow;
        // the other case is tested in unsatisfiableParametersFail.
        QTest::newRow("1 digit, no borrow") << QJsonObject({{"digits", 1}, {"regroup", false}}) << 1 << false;
        QTest::newRow("2 digits, borrowing") << QJsonObject({{"digits", 2}}) << 2 << true;
        QTest::newRow("4 digits, no borrow") << QJsonObject({{"digits", 4}, {"regroup", false}}) << 4 << false;
    }

    void subtraction()
    {
        QFETCH(QJsonObject, params);
        QFETCH(int, digits);
        QFETCH(bool, regroup);
        for (quint64 seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = generate("subtraction", params, seed);
            const auto numbers = operands(q, kMinus);
            QVERIFY2(numbers, qPrintable(describe("not a difference with U+2212", seed)));
            const auto [a, b] = *numbers;
            QCOMPARE(int(QString::number(a).size()), digits);
            QVERIFY(a >= 2 && b >= 1 && b < a); // a one-digit 1 is raised to 2
            // b may be one digit shorter than a, as in 116 - 87.
            QVERIFY(QString::number(b).size() >= digits - 1);
            QCOMPARE(someColumnBorrows(a, b), regroup);
            const int d = a - b;
            // For 116 - 87 = 29 the misses are 39, 19, 203 and 129: a ten off either way, adding
            // instead, and a hundred too many.
            const QString problem = optionsProblem(q, d, {d + 10, d - 10, a + b, d + 100}, 12, 0)
                + textProblem(q.prompt, "الطرح ده يطلع كام؟", "What is the difference?")
                + textProblem(q.hint, "ابدأ بالآحاد، ولو الرقم صغير استلف من العشرات.",
                              "Start with the ones; borrow from the tens if needed.");
            QVERIFY2(problem.isEmpty(), qPrintable(describe(problem, seed)));
        }
    }

    void multiplication_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QList<int>>("tables");
        QTest::addColumn<int>("maxFactor");
        QTest::newRow("defaults") << QJsonObject{} << QList<int>{2, 3, 4, 5, 10} << 10;
        QTest::newRow("6 to 9, up to 12")
            << QJsonObject({{"tables", QJsonArray{6, 7, 8, 9}}, {"maxFactor", 12}}) << QList<int>{6, 7, 8, 9} << 12;
        QTest::newRow("one times one")
            << QJsonObject({{"tables", QJsonArray{1}}, {"maxFactor", 1}}) << QList<int>{1} << 1;
    }

    // The first operand counts the groups, so 10 × 5 means 10 groups of 5. Its near misses are 60,
    // 40, 15 and 55: one more or one fewer in each group, the sum, and one group more. The 0 that
    // comes from a factor of 1 is below the minimum and dropped.
    void multiplication()
    {
        QFETCH(QJsonObject, params);
        QFETCH(QList<int>, tables);
        QFETCH(int, maxFactor);
        QSet<int> tablesSeen;
        for (quint64 seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = generate("multiplication", params, seed);
            const auto numbers = operands(q, "×");
            QVERIFY2(numbers, qPrintable(describe("not a product", seed)));
            const auto [t, f] = *numbers; // the table comes first
            QVERIFY(tables.contains(t) && f >= 1 && f <= maxFactor);
            tablesSeen.insert(t);
            // t × f is t groups of f, as the lessons write 2 + 2 + 2 = 3 × 2.
            const QString problem = optionsProblem(q, f * t, {t * (f + 1), t * (f - 1), f + t, f * (t + 1)}, t, 1)
                + textProblem(q.prompt, "الضرب ده يطلع كام؟", "What is the product?")
                + textProblem(q.hint,
                              QStringLiteral("الضرب جمع بيتكرر: %1 في كل واحدة %2.").arg(arabicGroups(t)).arg(f),
                              QStringLiteral("Multiplying is repeated adding: %1 of %2.").arg(englishGroups(t)).arg(f),
                              QStringLiteral("الضرب جمع بيتكرر. عُدّ المجموعات!"));
            QVERIFY2(problem.isEmpty(), qPrintable(describe(problem, seed)));
        }
        QCOMPARE(tablesSeen.size(), tables.size());
    }

    void division_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QList<int>>("tables");
        QTest::newRow("defaults") << QJsonObject{} << QList<int>{2, 3, 4, 5, 10};
        QTest::newRow("3 and 4") << QJsonObject({{"tables", QJsonArray{3, 4}}}) << QList<int>{3, 4};
    }

    // Story or plain, the numbers come back out of what the child sees; 0 is
    // never offered.
    void division()
    {
        QFETCH(QJsonObject, params);
        QFETCH(QList<int>, tables);
        // The anchors refuse extra words before or after. Both counts are plural here, since the
        // tables start at 2 and a quotient of at least 1 makes n at least 2.
        const QRegularExpression storyEn(
            "^Share (\\d+) sweets equally between (\\d+) children\\. How many does each get\\?$");
        int stories = 0;
        for (quint64 seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = generate("division", params, seed);
            int n = 0;
            int t = 0;
            QString problem;
            // A question that is no ÷ equation must be the sweets story; its two numbers exist
            // only in the text, so they are taken from there.
            if (const auto numbers = operands(q, "÷")) {
                std::tie(n, t) = *numbers;
                problem += textProblem(q.prompt, "القسمة دي تطلع كام؟", "What is the answer?");
            } else {
                const QRegularExpressionMatch m = storyEn.match(q.prompt.en.value_or(""));
                QVERIFY2(m.hasMatch() && q.visual == Visual(EmojiVisual{"🍬"}),
                         qPrintable(describe("neither form", seed)));
                // The pattern has already checked the English, so the call below hands it back as
                // its own expected text, and only the Arabic is built anew from n and t.
                n = m.captured(1).toInt();
                t = m.captured(2).toInt();
                ++stories;
                // Spoken as it is written: no line of its own.
                problem += textProblem(
                    q.prompt,
                    QStringLiteral("وزعنا %1 بالتساوي على %2. كل واحد ياخد كام؟")
                        .arg(arabicCount(n, "حتة حلويات", "حتتين حلويات", "حتت حلويات", "واحدة"),
                             arabicCount(t, "ولد", "ولدين", "أولاد", "واحد")),
                    *q.prompt.en);
            }
            QVERIFY(tables.contains(t) && n % t == 0);
            const int quotient = n / t;
            QVERIFY(quotient >= 1 && quotient <= 10);
            // 12 ÷ 4 = 3 has the misses 4, 2, 8 and again 4, the divisor. The minimum of 1 keeps
            // quotient - 1 out when the quotient is 1.
            problem += optionsProblem(q, quotient, {quotient + 1, quotient - 1, n - t, t}, 3, 1)
                + textProblem(q.hint, QStringLiteral("فكّر: %1 × كام = %2").arg(t).arg(n),
                              QStringLiteral("Think: %1 × ? = %2").arg(t).arg(n),
                              QStringLiteral("فكّر في جدول الضرب!"));
            QVERIFY2(problem.isEmpty(), qPrintable(describe(problem, seed)));
        }
        QVERIFY(stories > 0 && stories < int(kSeeds));
    }

    void equalGroups_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<int>("maxGroups");
        QTest::addColumn<int>("maxEach");
        QTest::newRow("defaults") << QJsonObject{} << 5 << 5;
        QTest::newRow("4 groups of up to 5") << QJsonObject({{"maxGroups", 4}, {"maxEach", 5}}) << 4 << 5;
        QTest::newRow("always 2 of 2") << QJsonObject({{"maxGroups", 2}, {"maxEach", 2}}) << 2 << 2;
    }

    void equalGroups()
    {
        QFETCH(QJsonObject, params);
        QFETCH(int, maxGroups);
        QFETCH(int, maxEach);
        for (quint64 seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = generate("equalGroups", params, seed);
            const CountVisual* v = q.visual ? q.visual->as<CountVisual>() : nullptr;
            QVERIFY2(v && v->boxed && kEmoji10.contains(v->emoji), qPrintable(describe("no boxed count", seed)));
            // The operands are not in an equation but in the picture: 12 items in boxes of 4 make
            // g = 3.
            const int e = v->perGroup;
            QVERIFY(e >= 2 && e <= maxEach && v->count % e == 0);
            const int g = v->count / e;
            QVERIFY(g >= 2 && g <= maxGroups);
            // The hint counts up by the size of a group and ends at the answer: 4, 8, 12 for 3
            // groups of 4.
            QStringList multiples;
            for (int i = 1; i <= g; ++i)
                multiples.append(QString::number(i * e));
            // 3 groups of 4 have the misses 7, 16 and 8. For 2 groups of 2, g + e equals the
            // answer 4, so only 6 and 2 remain.
            const QString problem = optionsProblem(q, g * e, {g + e, e + g * e, g * e - e}, 3, 1)
                + textProblem(q.prompt, QStringLiteral("%1، وفي كل مجموعة %2. المجموع كام؟").arg(arabicGroups(g)).arg(e),
                              QStringLiteral("%1 of %2. How many altogether?").arg(englishGroups(g)).arg(e),
                              QStringLiteral("عُدّ كل المجموعات. المجموع كام؟"))
                + textProblem(q.hint, QStringLiteral("عُدّ بالـ %1: ").arg(e) + multiples.join("، "),
                              QStringLiteral("Count by %1s: ").arg(e) + multiples.join(", "),
                              QStringLiteral("عُدّ المجموعات واحدة واحدة وزوّد!"));
            QVERIFY2(problem.isEmpty(), qPrintable(describe(problem, seed)));
        }
    }

    void wordProblem_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<int>("digits");
        QTest::newRow("defaults: 3 digits") << QJsonObject{} << 3;
        QTest::newRow("2 digits") << QJsonObject({{"digits", 2}}) << 2;
        QTest::newRow("1 digit") << QJsonObject({{"digits", 1}}) << 1;
    }

    // Each of the four stories is recognised by its English words; the
    // Arabic words, picture, hint and options must then match that story.
    void wordProblem()
    {
        QFETCH(QJsonObject, params);
        QFETCH(int, digits);
        // Arabic templates: {n} the child, {has} and {bought} the child's
        // forms of "has" and "bought", {a} and {b} the counted things
        // ("خرزة واحدة", "خرزتين", "4 خرزات", "15 خرزة"), {for b} the price.
        struct StoryForm {
            // Capture 1 is the child, 2 and 3 are the numbers. Stories without a child have an
            // empty first group, so the numbering stays the same.
            QRegularExpression en;
            bool adding;
            QString emoji;
            QString ar;
            QStringList noun; // one, two, 3 to 10, and the word for "one"
            QString hintAr;
            QString hintEn;
        };
        // Only these six names match; another one would be reported as an unknown story. A new
        // child also needs an Arabic form in arabicName and, for a girl, an entry in girls.
        const QString who = "^(Tiko|Omar|Mariam|Youssef|Salma|Ali)";
        const StoryForm forms[] = {
            {QRegularExpression(who + " has (\\d+) beads? and buys (\\d+) more\\. How many beads now\\?$"), true,
             "📿", "{n} {has} {a}، و{bought} {b} كمان. بقى {has} كام خرزة؟", {"خرزة", "خرزتين", "خرزات", "واحدة"},
             "\"كمان\" يعني هنجمع.", "\"More\" means we add."},
            {QRegularExpression("^()The library has (\\d+) books? and gets (\\d+) more\\. How many books now\\?$"),
             true, "📚", "في المكتبة {a}، ووصلها {b}. بقى في المكتبة كام كتاب؟", {"كتاب", "كتابين", "كتب", "واحد"},
             "\"وصلها\" يعني الكتب زادت، يبقى هنجمع.", "\"More\" means we add."},
            {QRegularExpression(who + " has (\\d+) pounds and buys a toy for (\\d+) pounds?\\. How much is left\\?$"),
             false, "🧸", "{n} {has} {a}، و{bought} لعبة {for b}. فضل {has} كام جنيه؟", {"جنيه", "جنيهين", "جنيه", "واحد"},
             "\"فضل\" يعني هنطرح.", "\"Left\" means we subtract."},
            {QRegularExpression("^()A farm has (\\d+) hens\\. The farmer sells (\\d+)\\. How many hens are left\\?$"),
             false, "🐔", "في المزرعة {a}، والفلاح باع {b}. فضل كام فرخة؟", {"فرخة", "فرختين", "فراخ", "واحدة"},
             "\"فضل\" يعني هنطرح.", "\"Left\" means we subtract."},
        };
        const QHash<QString, QString> arabicName{{"Tiko", "تيكو"},   {"Omar", "عمر"},   {"Mariam", "مريم"},
                                                 {"Youssef", "يوسف"}, {"Salma", "سلمى"}, {"Ali", "علي"}};
        const QSet<QString> girls{"Tiko", "Mariam", "Salma"};
        QSet<QString> seen;
        for (quint64 seed = 0; seed < kSeeds; ++seed) {
            const ChoiceQuestion q = generate("wordProblem", params, seed);
            const QString en = q.prompt.en.value_or("");
            const StoryForm* form = nullptr;
            QRegularExpressionMatch m;
            for (const StoryForm& f : forms) {
                m = f.en.match(en);
                if (m.hasMatch()) {
                    form = &f;
                    break;
                }
            }
            QVERIFY2(form, qPrintable(describe("unknown story: " + en, seed)));
            // Emoji and child together name the variant; for stories without a child capture 1 is
            // empty and the emoji stands alone.
            seen.insert(form->emoji + m.captured(1));
            const int a = m.captured(2).toInt();
            const int b = m.captured(3).toInt();
            QCOMPARE(int(QString::number(a).size()), digits);
            if (form->adding) {
                // When adding, the second number has one digit fewer than the first but at least
                // one, as in 337 + 18 or 600 + 63, and the sum may not grow a digit.
                QCOMPARE(int(QString::number(b).size()), std::max(digits - 1, 1));
                QVERIFY(QString::number(a + b).size() == digits);
            } else {
                QVERIFY(a >= 2 && b >= 1 && b < a);
            }
            // The opposite operation is the first near miss: 600 + 63 = 663 can be offered beside
            // 537. With one digit, a - b can be negative when adding and is then dropped.
            const int answer = form->adding ? a + b : a - b;
            const auto count = [form](int n) {
                const QStringList& w = form->noun;
                return arabicCount(n, w[0], w[1], w[2], w[3]);
            };
            // The prefix for the price depends on how it begins: before digits, as in 314, it is
            // set apart with a space, but 1 and 2 begin with the noun itself and take it directly.
            const QString priceB = count(b);
            const QString arabic = QString(form->ar)
                                       .replace("{n}", arabicName.value(m.captured(1)))
                                       .replace("{has}", girls.contains(m.captured(1)) ? "معاها" : "معاه")
                                       .replace("{bought}", girls.contains(m.captured(1)) ? "اشترت" : "اشترى")
                                       .replace("{a}", count(a))
                                       .replace("{for b}", priceB.front().isDigit() ? "بـ " + priceB : "ب" + priceB)
                                       .replace("{b}", count(b));
            // The story is spoken as written, and its hint quotes its own words.
            const QString problem =
                optionsProblem(q, answer, {form->adding ? a - b : a + b, answer + 10, answer - 10}, 12, 0)
                + textProblem(q.prompt, arabic, en) + textProblem(q.hint, form->hintAr, form->hintEn);
            QVERIFY2(problem.isEmpty(), qPrintable(describe(problem, seed)));
            // section takes what stands between the first and second double quote. The English
            // story is searched without regard to case, since the hint writes More and the story
            // more.
            const QString quotedAr = form->hintAr.section('"', 1, 1);
            const QString quotedEn = form->hintEn.section('"', 1, 1);
            QVERIFY2(arabic.contains(quotedAr) && en.contains(quotedEn, Qt::CaseInsensitive),
                     qPrintable(describe("the hint quotes a word the story does not use", seed)));
            QVERIFY(q.visual == Visual(EmojiVisual{form->emoji}));
        }
        // Both unnamed stories and each named one with all six children.
        QCOMPARE(seen.size(), 2 + 2 * 6);
    }

    // A thousand stories with fixed seeds, read word by word: whatever the
    // story, every form of "has" and "bought" about a girl (Tiko is one) is
    // feminine and about a boy masculine, and a story without a child has none.
    void storiesAgreeWithTheirChild()
    {
        const QSet<QString> girls{"تيكو", "مريم", "سلمى"};
        const QSet<QString> boys{"عمر", "يوسف", "علي"};
        const QSet<QString> feminine{"معاها", "اشترت"};
        const QSet<QString> masculine{"معاه", "اشترى"};
        // Splits at white space, full stops and the Arabic comma and question mark, so that a form
        // at the end of a clause is still a bare word.
        const QRegularExpression between("[\\s،.؟]+");
        int named = 0;
        QStringList wrong;
        for (quint64 seed = 0; seed < 1000; ++seed) {
            const QString ar = generate("wordProblem", {}, seed).prompt.ar.value_or("");
            QStringList words = ar.split(between, Qt::SkipEmptyParts);
            QSet<QString> forms;
            // The Arabic word for and is one letter joined to the next word. It is cut off only
            // when a known form follows, so other words that begin with that letter stay whole.
            for (QString& word : words) {
                if (word.startsWith("و") && (feminine.contains(word.mid(1)) || masculine.contains(word.mid(1))))
                    word = word.mid(1);
                if (feminine.contains(word) || masculine.contains(word))
                    forms.insert(word);
            }
            // A story about a child opens with the name. The other two open with a word that is in
            // neither set and must contain no such form.
            const QString who = words.value(0);
            const bool girl = girls.contains(who);
            if (girl || boys.contains(who))
                ++named;
            const QSet<QString> expected = girl ? feminine : boys.contains(who) ? masculine : QSet<QString>{};
            // Equality asks for both forms of the child's gender and refuses those of the other,
            // so a missing verb fails as well as a wrong one.
            if (forms != expected)
                wrong.append(describe(ar, seed));
        }
        QVERIFY2(named > 300, qPrintable(QString::number(named)));
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of 1000 wrong, first: ").arg(wrong.size())
                                              + wrong.value(0)));
    }

    // Worked out by hand from the steps and the random source's algorithm;
    // they pin the order of the draws.
    void fixedSeeds()
    {
        struct Golden {
            QString key;
            QJsonObject params;
            quint64 seed;
            Visual visual;
            QList<int> options;
            int answerIndex;
            QString promptEn;
            QString promptAr;
        };
        const QString apples3 = QStringLiteral("🍎🍎🍎");
        // Two rows to check by hand: 337 + 18 = 355 is offered with 345, 365 and 319, which is 337
        // - 18; 567 - 531 = 36 is offered with 46, 26 and 1098, the sum.
        const Golden goldens[] = {
            {"addWithin", QJsonObject({{"pictures", true}}), 1, EquationVisual{{apples3, "+", apples3, "=", "?"}},
             {5, 6, 7, 3}, 1, "How much is it?", "يطلع كام؟"},
            // 186 + 229: 6 + 9 and 8 + 2 carry; without carrying 305.
            {"addition", {}, 1, EquationVisual{{186, "+", 229, "=", "?"}}, {416, 305, 415, 405}, 2,
             "What is the sum?", "الجمع ده يطلع كام؟"},
            {"subtraction", {}, 7, EquationVisual{{116, kMinus, 87, "=", "?"}}, {203, 129, 19, 29}, 3,
             "What is the difference?", "الطرح ده يطلع كام؟"},
            {"multiplication", {}, 7, EquationVisual{{10, "×", 5, "=", "?"}}, {60, 50, 40, 55}, 1,
             "What is the product?", "الضرب ده يطلع كام؟"},
            {"division", {}, 1, EmojiVisual{"🍬"}, {8, 2, 3, 4}, 2,
             "Share 12 sweets equally between 4 children. How many does each get?",
             "وزعنا 12 حتة حلويات بالتساوي على 4 أولاد. كل واحد ياخد كام؟"},
            {"division", {}, 2, EquationVisual{{6, "÷", 2, "=", "?"}}, {3, 1, 2, 4}, 0, "What is the answer?",
             "القسمة دي تطلع كام؟"},
            {"equalGroups", {}, 1, CountVisual{"🍎", 12, 4, true}, {12, 7, 8, 16}, 0,
             "3 groups of 4. How many altogether?", "3 مجموعات، وفي كل مجموعة 4. المجموع كام؟"},
            {"wordProblem", {}, 0, EmojiVisual{"📿"}, {355, 345, 365, 319}, 0,
             "Mariam has 337 beads and buys 18 more. How many beads now?",
             "مريم معاها 337 خرزة، واشترت 18 خرزة كمان. بقى معاها كام خرزة؟"},
            {"wordProblem", {}, 1, EmojiVisual{"📚"}, {537, 663, 673, 653}, 1,
             "The library has 600 books and gets 63 more. How many books now?",
             "في المكتبة 600 كتاب، ووصلها 63 كتاب. بقى في المكتبة كام كتاب؟"},
            {"wordProblem", {}, 7, EmojiVisual{"🧸"}, {214, 852, 234, 224}, 3,
             "Tiko has 538 pounds and buys a toy for 314 pounds. How much is left?",
             "تيكو معاها 538 جنيه، واشترت لعبة بـ 314 جنيه. فضل معاها كام جنيه؟"},
            {"wordProblem", {}, 9, EmojiVisual{"🐔"}, {36, 46, 26, 1098}, 0,
             "A farm has 567 hens. The farmer sells 531. How many hens are left?",
             "في المزرعة 567 فرخة، والفلاح باع 531 فرخة. فضل كام فرخة؟"},
            {"wordProblem", QJsonObject({{"digits", 2}}), 3, EmojiVisual{"📿"}, {27, 17, 7, 13}, 1,
             "Mariam has 15 beads and buys 2 more. How many beads now?",
             "مريم معاها 15 خرزة، واشترت خرزتين كمان. بقى معاها كام خرزة؟"},
        };
        for (const Golden& g : goldens) {
            const ChoiceQuestion q = generate(g.key, g.params, g.seed);
            const QString label = describe(g.key, g.seed);
            QVERIFY2(q.visual == g.visual, qPrintable(label));
            QCOMPARE(numbersOf(q), g.options);
            QCOMPARE(q.answerIndex, g.answerIndex);
            QCOMPARE(q.prompt.en, std::optional<QString>(g.promptEn));
            QCOMPARE(q.prompt.ar, std::optional<QString>(g.promptAr));
            QVERIFY(!q.word);
        }
    }

    // Questions of one activity keep drawing from the one source.
    void consecutiveQuestionsShareTheSource()
    {
        // Created once outside the loop. The first question is therefore that of seed 1, 186 + 229
        // as in fixedSeeds, and the next two differ because the source has moved on; a source made
        // anew per question would give the same sum three times.
        Random random(1);
        QList<QList<EquationPart>> seen;
        for (int i = 0; i < 3; ++i) {
            const Question q = generateMath("addition", {}, random);
            seen.append(parts(*q.as<ChoiceQuestion>()));
        }
        QCOMPARE(seen.at(0), (QList<EquationPart>{186, "+", 229, "=", "?"}));
        QCOMPARE(seen.at(1), (QList<EquationPart>{325, "+", 377, "=", "?"}));
        QCOMPARE(seen.at(2), (QList<EquationPart>{264, "+", 686, "=", "?"}));
    }

    void nullParametersTakeDefaults()
    {
        // One object serves for six generators, with names that not each of them uses. Null must
        // act as if the name were absent, so the whole question has to equal the one made from
        // empty parameters.
        const QJsonObject nulls({{"max", QJsonValue::Null}, {"pictures", QJsonValue::Null},
                                 {"digits", QJsonValue::Null}, {"regroup", QJsonValue::Null},
                                 {"tables", QJsonValue::Null}, {"maxFactor", QJsonValue::Null}});
        for (const QString key : {"addWithin", "addition", "subtraction", "multiplication", "division", "wordProblem"})
            for (quint64 seed = 0; seed < 5; ++seed)
                QVERIFY2(generate(key, nulls, seed) == generate(key, {}, seed), qPrintable(describe(key, seed)));
    }

    void unsatisfiableParametersFail_data()
    {
        QTest::addColumn<QJsonObject>("params");
        // Holds a part of the message: the parameters as compact JSON, with digits before regroup
        // because QJsonObject sorts its keys.
        QTest::addColumn<QString>("shown");
        QTest::newRow("borrow asked by default") << QJsonObject({{"digits", 1}}) << R"({"digits":1})";
        QTest::newRow("borrow asked outright") << QJsonObject({{"digits", 1}, {"regroup", true}})
                                               << R"({"digits":1,"regroup":true})";
    }

    // One-digit subtraction never borrows: the search gives up with a content
    // error naming the generator and its parameters instead of hanging.
    void unsatisfiableParametersFail()
    {
        QFETCH(QJsonObject, params);
        QFETCH(QString, shown);
        try {
            generate("subtraction", params, 3);
            QFAIL("no error");
        } catch (const FormatError& e) {
            QVERIFY2(e.message().contains("\"subtraction\"") && e.message().contains(shown),
                     qPrintable(e.message()));
        }
    }

    void badParametersFail_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<bool>("typeError"); // else an empty range
        // The smallest sum is 1 + 1 = 2, and the smallest starting number for subtraction is 2, so
        // a max of 1 leaves nothing to draw.
        QTest::newRow("addWithin max 1") << "addWithin" << QJsonObject({{"max", 1}}) << false;
        QTest::newRow("subWithin max 1") << "subWithin" << QJsonObject({{"max", 1}}) << false;
        QTest::newRow("multiplication maxFactor 0") << "multiplication" << QJsonObject({{"maxFactor", 0}}) << false;
        QTest::newRow("multiplication no tables")
            << "multiplication" << QJsonObject({{"tables", QJsonArray{}}}) << false;
        QTest::newRow("division no tables") << "division" << QJsonObject({{"tables", QJsonArray{}}}) << false;
        // Groups and their size both start at 2, so 1 is an empty range.
        QTest::newRow("equalGroups maxGroups 1") << "equalGroups" << QJsonObject({{"maxGroups", 1}}) << false;
        QTest::newRow("equalGroups maxEach 1") << "equalGroups" << QJsonObject({{"maxEach", 1}}) << false;
        QTest::newRow("max as text") << "addWithin" << QJsonObject({{"max", "10"}}) << true;
        QTest::newRow("pictures as text") << "addWithin" << QJsonObject({{"pictures", "yes"}}) << true;
        QTest::newRow("max as list") << "subWithin" << QJsonObject({{"max", QJsonArray{10}}}) << true;
        // A number is not accepted in place of true or false, nor, in the next row, a boolean in
        // place of a number.
        QTest::newRow("regroup as number") << "addition" << QJsonObject({{"regroup", 1}}) << true;
        QTest::newRow("digits as boolean") << "subtraction" << QJsonObject({{"digits", true}}) << true;
        QTest::newRow("tables as text") << "multiplication" << QJsonObject({{"tables", "2,3"}}) << true;
        QTest::newRow("maxFactor as text") << "multiplication" << QJsonObject({{"maxFactor", "ten"}}) << true;
        QTest::newRow("a table as text") << "division" << QJsonObject({{"tables", QJsonArray{2, "3"}}}) << true;
        QTest::newRow("maxEach as object") << "equalGroups" << QJsonObject({{"maxEach", QJsonObject{}}}) << true;
        QTest::newRow("digits as text") << "wordProblem" << QJsonObject({{"digits", "3"}}) << true;
    }

    void badParametersFail()
    {
        QFETCH(QString, key);
        QFETCH(QJsonObject, params);
        QFETCH(bool, typeError);
        // The class of the error counts, not just that one is thrown; a call that returns normally
        // fails in both branches.
        if (typeError)
            QVERIFY_THROWS_EXCEPTION(TypeError, generate(key, params, 0));
        else
            QVERIFY_THROWS_EXCEPTION(RangeError, generate(key, params, 0));
    }
};

// Creates a QCoreApplication and needs no display. The moc output follows because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestGeneratorsOperations)
#include "test_generators_operations.moc"
