/*
 * Runs arbitrary bytes through the program's own parsers, notifiers and clip index, and tests the
 * results against rules that must hold whatever the input. Each of the four entries turns its
 * bytes into text, feeds that to the loading code and hands what comes back to the checks. A
 * broken rule leaves as Broken; a TikoError is swallowed where refusing the input is a fair
 * answer. Stores, repositories and libraries are built anew for each input, so one input's records
 * do not reach the next.
 */
#include "fuzz_entries.h"

#include "content/content_repository.h"
#include "content/question_factory.h"
#include "content/question_json.h"
#include "core/play_history_notifier.h"
#include "core/profiles_notifier.h"
#include "core/settings_notifier.h"
#include "core/voice/clip_library.h"
#include "memory_store.h"
#include "models/errors.h"
#include "models/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QtGlobal>

namespace tiko::fuzz {

namespace {

// Broken derives from std::logic_error and not from TikoError, so a check that fails inside
// refusedQuietly still escapes it.
void check(bool condition, const char* promise)
{
    if (!condition)
        throw Broken(promise);
}

// The program's own errors are how bad input is refused; they end an input
// quietly. Anything else (another exception, a sanitizer report) is a finding.
template <class Fn>
void refusedQuietly(Fn&& fn)
{
    try {
        fn();
    } catch (const TikoError&) {
    }
}

// The type behind an exception_ptr shows only when it is thrown again. The pointer must not be
// null, so callers ask hasError() first.
bool isTikoError(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const TikoError&) {
        return true;
    } catch (...) {
        return false;
    }
}

// ---- content files and questions -------------------------------------------

void checkRepositoryLoad(const QString& text)
{
    // Counts calls of the loader, which is how a cache hit is told from a second read. Declared
    // before the repository because the loader keeps a reference to it.
    int reads = 0;
    ContentRepository repository([&reads, text](const QString&) {
        ++reads;
        return Future<QString>::ready(text);
    });
    // The loader ignores the path it is given, so grade and subject only serve as the cache key
    // here; the later calls must use the same pair.
    const Future<SubjectContent> first = repository.load(2, Subject::science);
    check(first.isDone(), "a load from a ready text completes at once");
    // A refusal is a valid outcome, but it must be of the program's own error type and leave
    // nothing in the cache.
    if (first.hasError()) {
        check(isTikoError(first.error()), "a content file is refused with a content error");
        check(!repository.isCached(2, Subject::science), "a failed load is not cached");
        return;
    }
    check(repository.isCached(2, Subject::science), "a loaded file is cached");
    const Future<SubjectContent> again = repository.load(2, Subject::science);
    // The count stays at 1 only if the second load did not call the loader.
    check(again.hasValue() && reads == 1, "the second load comes from the cache");
}

void checkLessonLookup(const SubjectContent& content)
{
    const QList<Lesson> all = content.allLessons();
    // Counted unit by unit, so that allLessons() is measured against something other than itself.
    qsizetype count = 0;
    for (const CurriculumUnit& unit : content.units)
        count += unit.lessons.size();
    check(all.size() == count, "allLessons holds every lesson of every unit");
    for (const Lesson& lesson : all) {
        const std::optional<Lesson> found = content.lessonById(lesson.id);
        check(found && found->id == lesson.id, "every lesson is found by its id");
    }
}

// Tests the numbers a picture is drawn from. A kind of visual without a branch here passes
// unchecked.
void checkVisual(const Visual& visual)
{
    if (const auto* count = visual.as<CountVisual>()) {
        int shown = 0;
        for (int run : count->runs())
            shown += run;
        // The runs must add up to the count: 7 may come as 5 and 2. A negative count is taken as
        // 0, so for -3 the runs must add up to 0.
        check(shown == qMax(count->count, 0), "a count picture shows its count");
    } else if (const auto* clock = visual.as<ClockVisual>()) {
        check(clock->hour >= 1 && clock->hour <= 12 && clock->minute >= 0 && clock->minute <= 59,
              "a clock shows a time of day");
    } else if (const auto* fraction = visual.as<FractionVisual>()) {
        check(fraction->denominator >= 1 && fraction->numerator >= 0 && fraction->numerator <= fraction->denominator,
              "a fraction picture has parts to fill");
    } else if (const auto* pair = visual.as<FractionPairVisual>()) {
        for (const Fraction& f : {pair->first, pair->second})
            check(f.denominator >= 1 && f.numerator >= 0 && f.numerator <= f.denominator,
                  "both fractions compared have parts to fill");
    } else if (const auto* area = visual.as<AreaVisual>()) {
        // Cells are numbered from 0, so a grid of 3 columns and 2 rows allows 0 to 5.
        for (int cell : area->cells)
            check(cell >= 0 && cell < area->columns * area->rows, "an area's squares lie on its grid");
    } else if (const auto* page = visual.as<CalendarVisual>()) {
        check(page->month >= 1 && page->month <= 12, "a calendar page shows a month");
    } else if (const auto* thermometer = visual.as<ThermometerVisual>()) {
        check(thermometer->step >= 1 && thermometer->min < thermometer->max && thermometer->reading >= thermometer->min
                  && thermometer->reading <= thermometer->max,
              "a thermometer reads a temperature on its scale");
    }
}

void checkQuestion(const Question& question)
{
    if (const auto* choice = question.as<ChoiceQuestion>()) {
        // With no options at all no index can pass, so this also rules out an empty choice
        // question.
        check(choice->answerIndex >= 0 && choice->answerIndex < choice->options.size(),
              "a choice question's answer is one of its options");
        if (choice->visual)
            checkVisual(*choice->visual);
    } else if (const auto* sort = question.as<SortQuestion>()) {
        for (const SortItem& item : sort->items)
            check(item.group >= 0 && item.group < sort->groups.size(), "every item to sort has its bin");
    } else if (const auto* line = question.as<NumberLineQuestion>()) {
        // Must come before the next check, which divides by the step: a step of 0 has to end here.
        check(line->step >= 1 && line->min < line->max, "a number line has ticks");
        // Both ends are excluded. From 0 to 20 in steps of 5 the targets 5, 10 and 15 pass; 0 and
        // 20 do not, nor does 12, which leaves a remainder of 2.
        check(line->target > line->min && line->target < line->max && (line->target - line->min) % line->step == 0,
              "a number line's target is an inner tick");
    }
}

// The seeds the content check uses at both ends, and one in between.
constexpr quint64 kSeeds[] = {0, 17, 39};

void buildActivity(const ActivitySpec& spec)
{
    for (const quint64 seed : kSeeds) {
        // Wrapped seed by seed, so a refusal under one seed does not skip the others.
        refusedQuietly([&] {
            Random random(seed);
            const QList<Question> built = buildQuestions(spec, random);
            for (const Question& q : built)
                checkQuestion(q);
            // Done for every seed although only seed 0 compares the result, so the JSON writer
            // meets all the questions built.
            const QJsonArray json = questionsToJson(built);
            if (seed == 0) {
                // The repeat needs a fresh generator with the same seed, since the first one has
                // already been handed to a build.
                Random replay(seed);
                check(questionsToJson(buildQuestions(spec, replay)) == json, "one seed gives the same questions");
            }
        });
    }
}

// ---- stored records ------------------------------------------------------------

const QString kProfiles = QStringLiteral("profiles");
// Has to be the key SettingsNotifier reads; otherwise its load would find nothing and the checks
// would prove nothing.
const QString kSettings = QStringLiteral("settings");
const QString kActive = QStringLiteral("activeProfile");

// Matches by prefix, so several backups of one key are all found, whatever follows the marker.
QStringList backupsOf(const test::MemoryStore& store, const QString& key)
{
    QStringList keys;
    for (auto it = store.values.cbegin(); it != store.values.cend(); ++it)
        if (it.key().startsWith(key + QStringLiteral(".unreadable")))
            keys.append(it.key());
    return keys;
}

// The store in memory holds a QString as it is, so what a trip through UTF-8 bytes does to a text
// has to be added by hand.
QString asStored(const QString& text)
{
    return QString::fromUtf8(text.toUtf8());
}

QString profilesText(const ProfilesState& state)
{
    json::Ordered array = json::Ordered::array({});
    for (const Profile& p : state.profiles)
        array.append(p.toJson());
    return QString::fromUtf8(array.toJson());
}

// Results by lesson, in the order they were stored: reading keeps it.
QList<std::pair<QString, LessonProgress>> resultsOf(const Profile& p)
{
    // A list of pairs lets one comparison cover the lesson ids, the results and their order.
    QList<std::pair<QString, LessonProgress>> results;
    for (const auto& entry : p.progress.entries())
        results.append(entry);
    return results;
}

bool sameProfiles(const ProfilesState& a, const ProfilesState& b)
{
    // Equal sizes are settled first, so the loop can index both lists with one counter.
    if (a.profiles.size() != b.profiles.size() || a.activeId != b.activeId)
        return false;
    for (qsizetype i = 0; i < a.profiles.size(); ++i) {
        const Profile& x = a.profiles.at(i);
        const Profile& y = b.profiles.at(i);
        // A field missing from this list could be lost in saving without notice, so a new stored
        // field of Profile belongs here too.
        if (x.id != y.id || x.name != y.name || x.avatar != y.avatar || x.grade != y.grade || x.outfit != y.outfit
            || x.progress.size() != y.progress.size() || resultsOf(x) != resultsOf(y))
            return false;
    }
    return true;
}

// Every text is one the store keeps as it is: no stray surrogate from a
// "\ud800" escape, which UTF-8 turns into U+FFFD.
bool keptAsIs(const ProfilesState& state)
{
    for (const Profile& p : state.profiles) {
        for (const QString& text : {p.id, p.name, p.avatar})
            if (asStored(text) != text)
                return false;
        for (const auto& entry : p.progress.entries())
            if (asStored(entry.first) != entry.first)
                return false;
    }
    return true;
}

// One save and load in a fresh store, so a backup found afterwards can only come from the text
// just written.
ProfilesState reloaded(const ProfilesState& state)
{
    test::MemoryStore store;
    store.values.insert(kProfiles, asStored(profilesText(state)));
    // Without an active child the key stays absent; no empty id is written in its place.
    if (state.activeId)
        store.values.insert(kActive, asStored(*state.activeId));
    const ProfilesState read = ProfilesNotifier::load(store);
    check(backupsOf(store, kProfiles).isEmpty(), "saved profiles are readable");
    return read;
}

void checkProfiles(const QString& text)
{
    test::MemoryStore store;
    store.values.insert(kProfiles, text);
    // The first line doubles as the active id, so one input steers both records: "a", a line break
    // and "b" give the id "a".
    store.values.insert(kActive, text.section(QLatin1Char('\n'), 0, 0));
    const ProfilesState state = ProfilesNotifier::load(store);
    // Having no active id is fine, but one that is set must lead to a profile.
    check(!state.activeId || state.active(), "the active id names a loaded profile");

    const QStringList backups = backupsOf(store, kProfiles);
    check(backups.size() <= 1, "one unreadable text is kept once");
    if (!backups.isEmpty())
        check(store.values.value(backups.first()) == text, "the backup holds the unreadable text unchanged");
    check(store.values.value(kProfiles) == text, "loading never rewrites the stored profiles");

    // What was read is written back and read again unchanged, with the first
    // child active. A stray surrogate becomes U+FFFD on the way, so such a
    // text only has to stay the same from its first save on.
    ProfilesState saved = state;
    // Replaces whatever id was loaded, so the active record takes part in the round trip whenever
    // there is a profile.
    if (!saved.profiles.isEmpty())
        saved.activeId = saved.profiles.first().id;
    const ProfilesState reread = reloaded(saved);
    if (keptAsIs(saved))
        check(sameProfiles(reread, saved), "saved profiles read back as they were");
    else
        check(sameProfiles(reloaded(reread), reread), "saved profiles read back as they were");

    // Runs on the same store, which still holds any backup from the first load. Comparing the key
    // lists catches an added backup as well as a renamed one.
    ProfilesNotifier::load(store);
    check(backupsOf(store, kProfiles) == backups, "loading the same text again keeps no second backup");
}

void checkSettings(const QString& text)
{
    test::MemoryStore store;
    store.values.insert(kSettings, text);
    const AppSettings settings = SettingsNotifier::load(store);
    const QStringList backups = backupsOf(store, kSettings);
    check(backups.size() <= 1, "one unreadable text is kept once");
    if (!backups.isEmpty()) {
        check(store.values.value(backups.first()) == text, "the backup holds the unreadable text unchanged");
        // Goes further than the backup check: no half-read value may remain in the settings.
        check(settings == AppSettings{}, "unreadable settings start from the defaults");
    }

    // A separate store, so a backup left by the first load cannot be mistaken for one of the saved
    // text.
    test::MemoryStore again;
    again.values.insert(kSettings, QString::fromUtf8(settings.toJson().toJson()));
    check(SettingsNotifier::load(again) == settings, "saved settings read back as they were");
    check(backupsOf(again, kSettings).isEmpty(), "saved settings are readable");
}

void checkPlayHistory(const QString& text)
{
    const QString key = PlayHistoryNotifier::key();
    test::MemoryStore store;
    store.values.insert(key, text);
    bool unreadable = false;
    const PlayHistory history = PlayHistoryNotifier::load(store, &unreadable);
    const QStringList backups = backupsOf(store, key);
    // The flag and the store must agree: exactly one backup when the flag is set, none when it is
    // not.
    check(backups.size() == (unreadable ? 1 : 0), "an unreadable history is kept once, a readable one not at all");
    if (unreadable) {
        check(store.values.value(backups.first()) == text, "the backup holds the unreadable text unchanged");
        check(history.children().isEmpty(), "an unreadable history starts empty");
    }
    check(store.values.value(key) == text, "loading never rewrites the stored history");

    test::MemoryStore again;
    again.values.insert(key, QString::fromUtf8(history.toJson().toJson()));
    check(PlayHistoryNotifier::load(again) == history, "a saved history reads back as it was");
    check(backupsOf(again, key).isEmpty(), "a saved history is readable");
}

// ---- clip file names -----------------------------------------------------------

bool isLowerHex(QChar c)
{
    // Capital A to F do not count, so a name with such digits is no clip.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

// The clip id in an asset clip's file name, worked out without the library's
// pattern: "[prefix_](ar|en)_<10 hex digits>.<extension>".
std::optional<QString> idOfClipName(const QString& fileName)
{
    // The last dot counts, so earlier dots stay in the stem and can be part of the prefix.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || !ClipLibrary::extensions().contains(fileName.mid(dot + 1)))
        return std::nullopt;
    const QString stem = fileName.left(dot);
    // Three characters of language and underscore plus ten digits make 13. This also keeps the
    // offsets below from going negative.
    if (stem.size() < 13)
        return std::nullopt;
    const QString id = stem.right(10);
    for (const QChar c : id)
        if (!isLowerHex(c))
            return std::nullopt;
    const QString lang = stem.mid(stem.size() - 13, 3);
    if (lang != QLatin1String("ar_") && lang != QLatin1String("en_"))
        return std::nullopt;
    // A stem of exactly 13 has no prefix; a longer one needs an underscore before the language. In
    // "x_ar_0123456789", 15 long, the language starts at 2 and the character at 1 is that
    // underscore.
    if (stem.size() > 13 && stem.at(stem.size() - 14) != QLatin1Char('_'))
        return std::nullopt;
    return id;
}

} // namespace

void contentFile(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    refusedQuietly([&] { checkLessonLookup(parseSubjectContent(text)); });
    // Stands outside refusedQuietly because the repository is to report a refusal through its
    // Future; an exception thrown from load() itself is a finding.
    checkRepositoryLoad(text);
}

void questions(QByteArrayView input)
{
    std::optional<SubjectContent> content;
    // Only the parsing is covered here; buildActivity deals with refusals of its own, activity by
    // activity.
    refusedQuietly([&] { content = parseSubjectContent(QString::fromUtf8(input)); });
    if (!content)
        return;
    for (const CurriculumUnit& unit : content->units)
        for (const Lesson& lesson : unit.lessons)
            for (const ActivitySpec& spec : lesson.activities)
                buildActivity(spec);
}

// Nothing is wrapped in refusedQuietly: an unreadable record must lead to a backup and a usable
// state, so even a TikoError that gets out is a finding.
void storedRecords(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    checkProfiles(text);
    checkSettings(text);
    checkPlayHistory(text);
}

void clipNames(QByteArrayView input)
{
    // Empty input still gives one empty path, which the prefix test below skips.
    const QStringList manifest = QString::fromUtf8(input).split(QLatin1Char('\n'));
    const ClipLibrary::Environment environment{
        [&manifest] { return manifest; },
        [] { return QString(); }, // no recordings folder: nothing touches the disk
        [] { return std::optional<QString>(); },
    };
    const Future<ClipLibrary> loaded = ClipLibrary::load(environment);
    check(loaded.hasValue(), "the clip library always loads");
    const ClipLibrary& library = loaded.value();

    // Built by a second, independent reading of the names, so a mistake in the library's pattern
    // shows up as a difference.
    QHash<QString, QString> expected;
    for (const QString& path : manifest) {
        if (!path.startsWith(QLatin1String("assets/voice/")))
            continue;
        if (const std::optional<QString> id = idOfClipName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)))
            expected.insert(*id, path); // the later path wins
    }
    check(library.assetClips() == expected, "exactly the well-named voice assets are clips");
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const std::optional<AudioSource> source = library.sourceFor(it.key());
        // The source's path leaves out the leading "assets/" that the listing has, so it is put
        // back before comparing.
        check(source && source->kind == AudioSource::Kind::asset
                  && QStringLiteral("assets/") + source->path == it.value(),
              "a clip plays from its asset");
        check(library.hasClip(it.key()) && !library.recordedFile(it.key()), "an asset clip is no recording");
    }
}

void silenceLog()
{
    // Holds for the whole process, as the earlier handler is not kept. A fatal message still
    // aborts, only without its text.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

} // namespace tiko::fuzz
