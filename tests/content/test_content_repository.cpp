/*
 * Checks the wording of the shipped lessons and of the math generators, and how ContentRepository
 * loads, caches and refuses content files. The wording tests read the shipped JSON directly, walk
 * it with forEachSentence and collect each bad sentence with its path before failing, so one run
 * shows them together. The loading tests put a repository on top of FakeLoader, whose list of
 * reads shows whether a result came from the cache, or on an AssetBundle over a temporary folder.
 * A loader is used by the repository for as long as it loads, so it has to be declared first.
 */
#include "content/content_repository.h"
#include "content/math_generators.h"
#include "content/random.h"
#include "models/errors.h"
#include "platform/asset_bundle.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace tiko;

namespace {

// A small file that loads without errors as grade 1 math. The cache test compares its unit title
// and lesson id, so a change here needs one there.
const QString kFile = QStringLiteral(R"({"grade":1,"subject":"math","units":[{"id":"u1","title":{"ar":"الأعداد","en":"Numbers"},
  "lessons":[{"id":"count","activities":[{"type":"multipleChoice","generator":"countObjects"}]}]}]})");

// A loader over a map of texts that counts its reads.
struct FakeLoader {
    // Keyed by the full asset path; a path not in the map acts as a missing file. It is looked up
    // at each read, so a test can put a file right between two loads.
    QHash<QString, QString> files;
    QStringList reads;

    // The returned function holds a pointer to this object, which must therefore stay in place and
    // outlive the repository.
    ContentRepository::Loader loader()
    {
        return [this](const QString& path) {
            // Noted before the lookup, so a failed read counts as well.
            reads.append(path);
            // Both futures are finished when returned, so a test can look at the result right
            // after load() without an event loop.
            if (!files.contains(path))
                return Future<QString>::failedWith(ArgumentError(QStringLiteral("Unable to load asset: ") + path));
            return Future<QString>::ready(files.value(path));
        };
    }
};

// The keys whose texts are sentences shown to the child.
const QStringList kSentenceKeys{QStringLiteral("title"), QStringLiteral("intro"), QStringLiteral("prompt"),
                                QStringLiteral("q"), QStringLiteral("hint")};

// One Arabic letter is enough. "6 + 2" and an empty text give false, and an Arabic digit or vowel
// mark alone does not count, as it is no letter.
bool hasArabicLetter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.script() == QChar::Script_Arabic && c.isLetter();
    });
}

// Calls `visit(path, sentence)` for every sentence under `value`: the value
// of a sentence key, a string or a text object.
template <class Visit>
void forEachSentence(const QJsonValue& value, const QString& path, const Visit& visit)
{
    // Elements get their index in the path, as in "grade1/math.units[0].title", so a failure
    // points to its place in the file.
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            forEachSentence(array.at(i), path + QStringLiteral("[%1]").arg(i), visit);
        return;
    }
    // A string, number, bool or null has nothing under it and ends the recursion.
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString at = path + QLatin1Char('.') + it.key();
        // The value is handed over whatever its type, so the visitor has to check for a string or
        // an object itself.
        if (kSentenceKeys.contains(it.key()))
            visit(at, it.value());
        // Goes on into the sentence as well. The language keys of a text object are not sentence
        // keys, so it is not visited a second time.
        forEachSentence(it.value(), at, visit);
    }
}

// A sentence's Arabic, and the Arabic said to a girl (empty without one).
QJsonValue arabicOf(const QJsonValue& sentence)
{
    // An object without "ar" gives an undefined value, which is no string and reads as empty text,
    // so neither test reports it. A plain string counts as the Arabic itself.
    return sentence.isObject() ? sentence.toObject().value(QStringLiteral("ar")) : sentence;
}

// Words that can only speak to a boy: a sentence with one of them needs a
// girl's form beside it.
const QStringList kToABoy{QStringLiteral("يا بطل"), QStringLiteral("إنت"), QStringLiteral("معاك"),
                          QStringLiteral("وصّل"), QStringLiteral("اختار"), QStringLiteral("عُدّ"),
                          QStringLiteral("فرقع"), QStringLiteral("اسمع"), QStringLiteral("اطرح"),
                          QStringLiteral("اجمع"), QStringLiteral("كمّل"), QStringLiteral("اعرف"),
                          QStringLiteral("حط"), QStringLiteral("بص"), QStringLiteral("فكّر"),
                          QStringLiteral("اقرا"), QStringLiteral("احسب"), QStringLiteral("تعالى"),
                          QStringLiteral("ابدأ"), QStringLiteral("دوّر"), QStringLiteral("المس"),
                          QStringLiteral("قارن"), QStringLiteral("زوّد"), QStringLiteral("استلف"),
                          QStringLiteral("تنساش"), QStringLiteral("وعُدّ"), QStringLiteral("وقولّي")};

// Finds whole words only: "اختار الصورة" matches, "اختاري الصورة" does not, because a letter
// follows. A joined "و" also hides a word, which is why "عُدّ" and "وعُدّ" are both listed. Vowel
// marks must match exactly.
bool speaksToABoy(const QString& text)
{
    return std::any_of(kToABoy.cbegin(), kToABoy.cend(), [&](const QString& word) {
        static const QString edge = QStringLiteral("(^|[\\s،.!؟:])");
        // Escaped, so the word is matched letter by letter and no sign in it can act as part of
        // the pattern.
        return QRegularExpression(edge + QRegularExpression::escape(word) + QStringLiteral("($|[\\s،.!؟:])"))
            .match(text)
            .hasMatch();
    });
}

QJsonObject shippedFile(int grade, const QString& subject)
{
    const AssetBundle assets;
    QFile file(QDir(assets.root()).filePath(QStringLiteral("content/grade%1/%2.json").arg(grade).arg(subject)));
    // Without the file there is nothing to check, so the whole run stops here instead of passing
    // on an empty object.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing content file grade %d %s", grade, qPrintable(subject));
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

class TestContentRepository : public QObject {
    Q_OBJECT

private slots:
    // Sentences shown to the child: their Arabic must have Arabic words, not
    // only digits and signs (a hint "6 + 2 + 6 + 2." says nothing).
    void everyArabicSentenceHasArabicWords()
    {
        QStringList found;
        for (int grade = 1; grade <= 3; ++grade) {
            for (const QString& subject : {QStringLiteral("math"), QStringLiteral("science"), QStringLiteral("english")}) {
                const QString path = QStringLiteral("grade%1/%2").arg(grade).arg(subject);
                forEachSentence(shippedFile(grade, subject), path, [&](const QString& at, const QJsonValue& sentence) {
                    const QJsonValue text = arabicOf(sentence);
                    // Asks for a string first, so a sentence without an Arabic text is left alone
                    // and only an Arabic text without words is reported.
                    if (text.isString() && !hasArabicLetter(text.toString()))
                        found.append(at + QStringLiteral(": ") + text.toString());
                });
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The lessons that Tiko speaks in Arabic say to a girl what they say to
    // a boy, in her form: a sentence that speaks to a boy has a girl's form,
    // and a girl's form is never the boy's sentence again.
    void sentencesToTheChildHaveAGirlsForm()
    {
        QStringList found;
        int girlForms = 0;
        for (int grade = 1; grade <= 3; ++grade) {
            for (const QString& subject : {QStringLiteral("math"), QStringLiteral("science")}) {
                const QString path = QStringLiteral("grade%1/%2").arg(grade).arg(subject);
                forEachSentence(shippedFile(grade, subject), path, [&](const QString& at, const QJsonValue& sentence) {
                    const QString boy = arabicOf(sentence).toString();
                    // For a plain string toObject() is empty, so there is no girl's form, and the
                    // string is reported if it speaks to a boy.
                    const QJsonValue girl = sentence.toObject().value(QStringLiteral("arGirl"));
                    if (girl.isString())
                        ++girlForms;
                    const bool missing = speaksToABoy(boy) && !girl.isString();
                    // Catches a copy of the boy's sentence and also a changed one that still holds
                    // a boy's word, such as "اختار" left where "اختاري" is needed.
                    const bool same = girl.isString() && (girl.toString() == boy || speaksToABoy(girl.toString()));
                    if (missing || same)
                        found.append(at + QStringLiteral(": ") + boy + QStringLiteral(" / ") + girl.toString());
                });
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        // The loop would also find nothing wrong in files without sentences; this lower bound
        // shows that girl's forms were really read.
        QVERIFY(girlForms > 100);
    }

    // What the generators say to the child has a girl's form too, shown and
    // spoken.
    void generatedSentencesHaveAGirlsForm()
    {
        QStringList found;
        // Takes the keys from the generators themselves, so a new one is covered without a change
        // here. Each must be able to make a question from empty params.
        for (const QString& key : mathGenerators().keys()) {
            for (quint32 seed = 0; seed < 40; ++seed) {
                // Each seed starts its own Random, so a question does not depend on how much the
                // one before it drew.
                Random random(seed);
                const Question question = generateMath(key, QJsonObject(), random);
                const Question forGirl = question.forGirl();
                // Only the girl's text is examined; the boy's tells whether there is one at all.
                // forGirl() must keep a hint or prompt that the question has, since `girl` is read
                // without asking.
                const auto check = [&](const std::optional<LocalizedText>& boy, const std::optional<LocalizedText>& girl) {
                    if (!boy)
                        return;
                    // The spoken form can differ from the shown one, so both are searched.
                    for (const LocalizedText& form : {girl->forSpeech(), *girl})
                        if (speaksToABoy(form.ar.value_or(QString())))
                            found.append(key + QStringLiteral(": ") + form.ar.value_or(QString()));
                };
                check(question.hint(), forGirl.hint());
                std::visit(
                    [&](const auto& q) {
                        // Decided at compile time for each question type, so types without a
                        // prompt skip the line below. That line expects forGirl() to keep the
                        // question's type; std::get throws otherwise.
                        if constexpr (requires { q.prompt; })
                            check(q.prompt, std::get<std::decay_t<decltype(q)>>(forGirl.body()).prompt);
                    },
                    question.body());
            }
        }
        // Many seeds can lead to the same sentence, which is then listed once.
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void assetPaths()
    {
        QCOMPARE(ContentRepository::assetPath(2, Subject::science), QStringLiteral("assets/content/grade2/science.json"));
        QCOMPARE(ContentRepository::assetPath(3, Subject::english), QStringLiteral("assets/content/grade3/english.json"));
    }

    void secondLoadComesFromTheCache()
    {
        FakeLoader fake;
        fake.files.insert(QStringLiteral("assets/content/grade1/math.json"), kFile);
        ContentRepository repo(fake.loader());
        const Future<SubjectContent> first = repo.load(1, Subject::math);
        QVERIFY(first.hasValue());
        QCOMPARE(first.value().units.at(0).title.display(AppLang::ar), QStringLiteral("الأعداد"));
        const Future<SubjectContent> second = repo.load(1, Subject::math);
        QVERIFY(second.hasValue());
        QCOMPARE(second.value().allLessons().at(0).id, QStringLiteral("count"));
        // Two loads and one read: the second result did not come from the loader.
        QCOMPARE(fake.reads.size(), 1);
        QVERIFY(repo.isCached(1, Subject::math));
    }

    // The rows fail at different steps: reading, parsing the JSON, checking its top level, and
    // building the activities.
    void failedLoadsAreNotCached_data()
    {
        // Null and empty differ here: an empty text would be put in the map as a file with nothing
        // in it.
        QTest::addColumn<QString>("text");    // null: the file is missing
        QTest::addColumn<QString>("message"); // what the error says
        QTest::newRow("missing file") << QString() << "Unable to load asset";
        QTest::newRow("not json") << "{\"grade\": 1," << "Invalid JSON";
        QTest::newRow("top level array") << "[1, 2]" << "must hold one JSON object";
        QTest::newRow("unknown type")
            << R"({"grade":1,"subject":"math","units":[{"id":"u","lessons":[{"id":"l","activities":[{"type":"quiz"}]}]}]})"
            << "Unknown activity type \"quiz\"";
    }

    void failedLoadsAreNotCached()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QString path = QStringLiteral("assets/content/grade1/math.json");
        FakeLoader fake;
        // Only a null text leaves the path out of the map, which makes the loader itself fail.
        if (!text.isNull())
            fake.files.insert(path, text);
        ContentRepository repo(fake.loader());
        const Future<SubjectContent> failed = repo.load(1, Subject::math);
        // The error arrives in the future, not as an exception thrown by load().
        QVERIFY(failed.hasError());
        QVERIFY2(failed.errorMessage().contains(message), qPrintable(failed.errorMessage()));
        QVERIFY(!repo.isCached(1, Subject::math));

        // Once the file is fixed, the next call reads it again and succeeds.
        fake.files.insert(path, kFile);
        QVERIFY(repo.load(1, Subject::math).hasValue());
        // The failed read and the good one. A kept failure would have left the count at 1.
        QCOMPARE(fake.reads.size(), 2);
    }

    void readsFilesOfAnAssetsFolder()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("content/grade1")));
        QFile f(dir.filePath(QStringLiteral("content/grade1/math.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kFile.toUtf8());
        // Closing writes out what is still buffered, so the repository reads the whole file.
        f.close();

        AssetBundle assets(dir.path());
        // Holds the bundle by reference, so `assets` must outlive the repository.
        ContentRepository repo([&](const QString& p) { return assets.loadString(p); });
        QVERIFY(repo.load(1, Subject::math).hasValue());
        QVERIFY(repo.load(2, Subject::math).hasError());
        // The manifest names files by their "assets/" path, not by their place on disk, and the
        // failed load of grade 2 adds nothing to it.
        QCOMPARE(assets.manifest(), QStringList{QStringLiteral("assets/content/grade1/math.json")});
        // Paths never leave the assets folder.
        QVERIFY(assets.filePath(QStringLiteral("assets/../secret.txt")).isEmpty());
        // The file exists, but a path that does not begin with "assets/" is refused.
        QVERIFY(assets.filePath(QStringLiteral("content/grade1/math.json")).isEmpty());
        // A path that climbs out further along ends in an error, not in an empty text.
        QVERIFY(assets.loadString(QStringLiteral("assets/content/../../x")).hasError());
    }
};

// These tests show no widgets, so an application object without a GUI is enough and no display is
// needed.
QTEST_GUILESS_MAIN(TestContentRepository)
#include "test_content_repository.moc"
