#include "core/voice/voice_lines.h"

#include "content/content_repository.h"
#include "content/question_factory.h"
#include "content/random.h"
#include "content/tiko_lines.h"
#include "core/voice/clip_id.h"
#include "models/curriculum.h"
#include "models/errors.h"
#include "models/question.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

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
// Marks a girl's form, so that a grown-up sees which of the two is asked.
const QString kGirlContext = QStringLiteral(" · Girl");

// The spoken Arabic forms of a text: as said to a boy, then, when it has
// one, as said to a girl.
struct SpokenForms {
    std::optional<QString> boy;
    std::optional<QString> girl;
};

SpokenForms spokenArabic(const LocalizedText& text)
{
    const LocalizedText spoken = text.forSpeech();
    return {spoken.ar, spoken.arGirl};
}

SpokenForms spokenArabic(const std::optional<LocalizedText>& text)
{
    if (!text)
        return {};
    return spokenArabic(*text);
}

SpokenForms promptOf(const Question& question)
{
    return std::visit(
        [](const auto& q) -> SpokenForms {
            if constexpr (std::is_same_v<std::decay_t<decltype(q)>, SpellQuestion>)
                return {}; // the spell activity shows its own instruction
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

// One text a question speaks, as the catalogue takes it.
struct SpokenText {
    QString speakable;
    bool counted; // generated and with a number: taken at its third occurrence
    bool girl;    // the form said to a girl
};

// What one activity's questions speak over the seeds, in order, or the error
// that building them gave. A text is listed only as often as it can still
// change the catalogue: a text taken as it is once, a counted one up to three
// times (at a later occurrence its count is past three, whatever came before).
struct ActivityTexts {
    QList<SpokenText> texts;
    std::exception_ptr error;
};

// Reads activities' texts on one thread. The seeds repeat most texts many
// times over, so each distinct text is cleaned and scanned once.
class TextReader {
public:
    ActivityTexts read(const ActivitySpec& activity, int index)
    {
        ActivityTexts out;
        try {
            const bool generated = activity.generator.has_value();
            QuestionBuilder builder(activity);
            for (int seed = 0; seed < kSeeds; ++seed) {
                Random random{quint64(seed)};
                for (const Question& question : builder.build(random)) {
                    take(promptOf(question), generated, index, out.texts);
                    take(spokenArabic(question.hint()), generated, index, out.texts);
                }
            }
        } catch (...) {
            out.error = std::current_exception();
        }
        return out;
    }

private:
    struct Known {
        QString speakable;
        bool hasDigit = false;
        int activity = -1; // the activity `times` counts in
        int times = 0;
    };

    void take(const SpokenForms& forms, bool generated, int activity, QList<SpokenText>& out)
    {
        take(forms.boy, false, generated, activity, out);
        take(forms.girl, true, generated, activity, out);
    }

    void take(const std::optional<QString>& text, bool girl, bool generated, int activity, QList<SpokenText>& out)
    {
        if (!text)
            return;
        Known& known = knownOf(*text);
        if (known.speakable.isEmpty())
            return;
        if (known.activity != activity) {
            known.activity = activity;
            known.times = 0;
        }
        const bool counted = generated && known.hasDigit;
        if (known.times == (counted ? kNumericOccurrence : 1))
            return;
        ++known.times;
        out.append({known.speakable, counted, girl});
    }

    Known& knownOf(const QString& text)
    {
        auto it = m_known.find(text);
        if (it == m_known.end()) {
            Known known;
            known.speakable = speakableText(text);
            known.hasDigit = hasDigit(known.speakable);
            it = m_known.insert(text, known);
        }
        return *it;
    }

    QHash<QString, Known> m_known;
};

int threadCount(int asked)
{
    if (asked > 0)
        return std::min(asked, VoiceLinesOptions::kMaxThreads);
    return std::clamp(int(std::thread::hardware_concurrency()), 1, VoiceLinesOptions::kMaxThreads);
}

// The texts of every activity, read by `threads` threads taking the next
// activity in turn. The activities are only read.
std::vector<ActivityTexts> readActivities(const std::vector<const ActivitySpec*>& activities, int threads,
                                          const std::stop_token& stop)
{
    std::vector<ActivityTexts> results(activities.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        TextReader reader;
        for (size_t i = next++; i < activities.size() && !stop.stop_requested(); i = next++)
            results[i] = reader.read(*activities[i], int(i));
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break; // fewer threads, the same lines
        }
    }
    work();
    for (std::thread& helper : helpers)
        helper.join();
    return results;
}

// The catalogue as it grows. Lines keep the order of their first addition.
class Catalogue {
public:
    void add(const SpokenForms& forms, const QString& context)
    {
        if (forms.boy)
            addSpeakable(speakableText(*forms.boy), context);
        if (forms.girl)
            addSpeakable(speakableText(*forms.girl), context + kGirlContext);
    }

    void addSpoken(const QList<SpokenText>& texts, const QString& context)
    {
        for (const SpokenText& text : texts) {
            // Counted before anything else, so a sentence already in the
            // catalogue still moves towards (and past) its third occurrence.
            if (text.counted && ++m_numericSeen[text.speakable] != kNumericOccurrence)
                continue;
            addSpeakable(text.speakable, text.girl ? context + kGirlContext : context);
        }
    }

    QList<VoiceLine> take() { return std::move(m_lines); }

private:
    void addSpeakable(const QString& speakable, const QString& context)
    {
        if (speakable.isEmpty())
            return;
        // Equal texts have equal ids: a text seen before spares its digest.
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
};

struct Loaded {
    Source source;
    SubjectContent content;
};

// One collection: the sources loaded so far, then the catalogue made of them.
struct Collection {
    VoiceLinesOptions options;
    QList<Loaded> loaded;
    std::exception_ptr loadError; // of the source after the last loaded one

    QList<VoiceLine> catalogue() const
    {
        std::vector<const ActivitySpec*> activities;
        forEachLesson([&](const QString&, const Lesson& lesson) {
            for (const ActivitySpec& activity : lesson.activities)
                activities.push_back(&activity);
        });
        const std::vector<ActivityTexts> texts =
            readActivities(activities, threadCount(options.threads), options.stop);
        if (options.stop.stop_requested())
            throw CancelledError(QStringLiteral("The voice lines were no longer needed"));

        Catalogue catalogue;
        for (const LocalizedText& line : TikoLines::all())
            catalogue.add(spokenArabic(line), kTikoContext);
        size_t next = 0;
        forEachLesson([&](const QString& context, const Lesson& lesson) {
            catalogue.add(spokenArabic(lesson.intro), context);
            for (const ActivitySpec& activity : lesson.activities) {
                catalogue.add(spokenArabic(activity.prompt), context);
                const ActivityTexts& read = texts[next++];
                // The first failure in catalogue order is the one reported.
                if (read.error)
                    std::rethrow_exception(read.error);
                catalogue.addSpoken(read.texts, context);
            }
        });
        if (loadError)
            std::rethrow_exception(loadError);
        return catalogue.take();
    }

    // Every lesson of the loaded sources with its context: units in order,
    // lessons in order within a unit.
    template <class Visit>
    void forEachLesson(Visit visit) const
    {
        for (const Loaded& source : loaded)
            for (const CurriculumUnit& unit : source.content.units)
                for (const Lesson& lesson : unit.lessons)
                    visit(lessonContext(source.source.grade, source.source.subject, lesson), lesson);
    }
};

// Loads the sources one after another. A source that fails to load ends the
// loading; its error counts after the sources before it have been replayed.
Future<void> loadFrom(ContentRepository& repository, std::shared_ptr<Collection> collection, int step)
{
    if (step == kSourceCount || collection->options.stop.stop_requested())
        return Future<void>::ready();
    const Source source = kSources[step];
    return repository.load(source.grade, source.subject)
        .then([&repository, collection, source, step](const SubjectContent& content) {
            collection->loaded.append({source, content});
            return loadFrom(repository, collection, step + 1);
        });
}

} // namespace

Future<QList<VoiceLine>> collectVoiceLines(ContentRepository& repository, const VoiceLinesOptions& options)
{
    auto collection = std::make_shared<Collection>();
    collection->options = options;
    return loadFrom(repository, collection, 0)
        .onError([collection](std::exception_ptr error) { collection->loadError = std::move(error); })
        .then([collection] { return collection->catalogue(); });
}

} // namespace tiko
