#include "core/voice/voice_lines.h"

#include "content/content_repository.h"
#include "content/question_factory.h"
#include "content/random.h"
#include "content/tiko_lines.h"
#include "core/voice/clip_id.h"
#include "models/curriculum.h"
#include "models/question.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <type_traits>
#include <utility>

namespace tiko {

namespace {

constexpr int kSeeds = 40;
// Generated sentences with numbers must recur this often to be offered.
constexpr int kNumericOccurrence = 3;

struct Source {
    int grade;
    Subject subject;
};
// English has no Arabic sentences of its own to record.
constexpr Source kSources[] = {
    {1, Subject::math}, {1, Subject::science}, {2, Subject::math},
    {2, Subject::science}, {3, Subject::math}, {3, Subject::science},
};
constexpr int kSourceCount = int(std::size(kSources));

const QString kTikoContext = QStringLiteral("Tiko");

std::optional<QString> spokenArabic(const LocalizedText& text)
{
    return text.forSpeech().ar;
}

std::optional<QString> spokenArabic(const std::optional<LocalizedText>& text)
{
    if (!text)
        return std::nullopt;
    return spokenArabic(*text);
}

std::optional<QString> promptOf(const Question& question)
{
    return std::visit(
        [](const auto& q) -> std::optional<QString> {
            if constexpr (std::is_same_v<std::decay_t<decltype(q)>, SpellQuestion>)
                return std::nullopt; // the spell activity shows its own instruction
            else
                return spokenArabic(q.prompt);
        },
        question.body());
}

bool hasDigit(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'\u0660' && u <= u'\u0669'))
            return true;
    }
    return false;
}

QString lessonContext(int grade, Subject subject, const Lesson& lesson)
{
    return QStringLiteral("Grade %1 · %2 · %3")
        .arg(grade)
        .arg(label(subject).display(AppLang::en), lesson.title.display(AppLang::en));
}

// The catalogue as it grows. Lines keep the order of their first addition.
class Catalogue {
public:
    void add(const std::optional<QString>& text, const QString& context)
    {
        if (!text)
            return;
        addSpeakable(speakableText(*text), context);
    }

    void addContent(int grade, Subject subject, const SubjectContent& content)
    {
        for (const CurriculumUnit& unit : content.units)
            for (const Lesson& lesson : unit.lessons)
                addLesson(lessonContext(grade, subject, lesson), lesson);
    }

    QList<VoiceLine> take() { return std::move(m_lines); }

private:
    void addLesson(const QString& context, const Lesson& lesson)
    {
        add(spokenArabic(lesson.intro), context);
        for (const ActivitySpec& activity : lesson.activities) {
            add(spokenArabic(activity.prompt), context);
            const bool generated = activity.generator.has_value();
            for (int seed = 0; seed < kSeeds; ++seed) {
                Random random{quint64(seed)};
                for (const Question& question : buildQuestions(activity, random)) {
                    addQuestionText(promptOf(question), generated, context);
                    addQuestionText(spokenArabic(question.hint()), generated, context);
                }
            }
        }
    }

    void addQuestionText(const std::optional<QString>& text, bool generated, const QString& context)
    {
        if (!text)
            return;
        const QString speakable = speakableOf(*text);
        if (speakable.isEmpty())
            return;
        if (generated && hasDigit(speakable)) {
            // Counted before anything else, so a sentence already in the
            // catalogue still moves towards (and past) its third occurrence.
            if (++m_numericSeen[speakable] != kNumericOccurrence)
                return;
        }
        addSpeakable(speakable, context);
    }

    // The seeds repeat most texts many times over; cleaning each text once
    // halves the time of a collection.
    QString speakableOf(const QString& text)
    {
        auto it = m_speakable.constFind(text);
        if (it == m_speakable.constEnd())
            it = m_speakable.insert(text, speakableText(text));
        return *it;
    }

    void addSpeakable(const QString& speakable, const QString& context)
    {
        if (speakable.isEmpty())
            return;
        // Most texts recur once per seed: remembering the texts already
        // handled spares a digest per repetition. Equal texts have equal ids.
        if (m_handled.contains(speakable))
            return;
        m_handled.insert(speakable);
        const QString id = clipId(AppLang::ar, speakable);
        if (m_ids.contains(id))
            return;
        m_ids.insert(id);
        m_lines.append(VoiceLine{id, AppLang::ar, speakable, context});
    }

    QList<VoiceLine> m_lines;
    QSet<QString> m_ids;
    QSet<QString> m_handled;
    QHash<QString, int> m_numericSeen;
    QHash<QString, QString> m_speakable;
};

// Loads the sources one after another, each added once it has arrived.
Future<void> collectFrom(ContentRepository& repository, std::shared_ptr<Catalogue> catalogue, int step)
{
    if (step == kSourceCount)
        return Future<void>::ready();
    const Source source = kSources[step];
    return repository.load(source.grade, source.subject)
        .then([&repository, catalogue, source, step](const SubjectContent& content) {
            catalogue->addContent(source.grade, source.subject, content);
            return collectFrom(repository, catalogue, step + 1);
        });
}

} // namespace

Future<QList<VoiceLine>> collectVoiceLines(ContentRepository& repository)
{
    auto catalogue = std::make_shared<Catalogue>();
    for (const LocalizedText& line : TikoLines::all())
        catalogue->add(spokenArabic(line), kTikoContext);
    return collectFrom(repository, catalogue, 0).then([catalogue] { return catalogue->take(); });
}

} // namespace tiko
