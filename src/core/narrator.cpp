#include "core/narrator.h"

#include "core/voice/clip_id.h"
#include "models/errors.h"

#include <QDebug>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace tiko {

namespace {

// Names of voices that are female, or male, without the service saying so.
// The female list is tried first: "female" contains "male", and "shakir-f"
// is the female sister of "shakir".
const QStringList& femaleHints()
{
    static const QStringList hints{
        "female", "zira",   "hoda",    "hazel",  "susan",    "heera",    "aria",    "jenny",  "salma",
        "zariyah", "sonia", "libby",   "eva",    "linda",    "catherine", "michelle", "ana",   "emma",
        "amira",  "laila",  "mona",    "yasmin", "shakir-f", "samantha", "karen",   "moira",  "tessa",
        "fiona",  "victoria", "allison", "ava",  "kate",     "serena",   "nicky",   "mariam", "-x-sfg",
        "-x-tpf", "-x-iob", "-x-iog",  "-x-tpc", "-x-arc",   "-x-are",   "smtf",
    };
    return hints;
}

const QStringList& maleHints()
{
    static const QStringList hints{
        "male",   "david",  "mark",   "naayf",  "hamed",  "george", "guy",    "ryan",   "shakir",
        "daniel", "fred",   "alex",   "aaron",  "arthur", "gordon", "oliver", "rishi",  "majed",
        "maged",  "tarik",  "-x-iol", "-x-iom", "-x-tpd", "-x-ard", "-x-arz", "smtm",
    };
    return hints;
}

bool containsAny(const QString& text, const QStringList& hints)
{
    for (const QString& hint : hints)
        if (text.contains(hint))
            return true;
    return false;
}

QString field(const QVariantMap& entry, const QString& key)
{
    const QVariant v = entry.value(key);
    return v.isNull() ? QString() : v.toString();
}

QString normalizedLocale(const QString& locale)
{
    return locale.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
}

// Services answer availability with a flag or with the number 1.
bool isAvailableAnswer(const QVariant& answer)
{
    if (answer.typeId() == QMetaType::Bool)
        return answer.toBool();
    bool numeric = false;
    const double n = answer.toDouble(&numeric);
    return numeric && answer.typeId() != QMetaType::QString && n == 1.0;
}

// The operation's Future; a synchronous throw becomes its error.
template <class T, class Op>
Future<T> attempt(Op op)
{
    try {
        return op();
    } catch (...) {
        return Future<T>::failed(std::current_exception());
    }
}

QString notAnswering()
{
    return QStringLiteral("Text-to-speech engine not answering");
}

bool isTimeout(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const TimeoutError&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Completes when `f` does, logging its error (if any) as one line. A missed
// deadline is not logged here: an outage has its own one line.
template <class T>
Future<void> logged(const Future<T>& f, const QString& prefix)
{
    return f.onError([prefix](std::exception_ptr e) {
        if (!isTimeout(e))
            qWarning().noquote() << prefix + errorText(e);
    });
}

template <class T>
Future<void> ignored(const Future<T>& f)
{
    return f.onError([](std::exception_ptr) {});
}

} // namespace

int girlVoiceScore(const QVariantMap& voice, const QString& preferredLocale)
{
    const QString lowerName = field(voice, QStringLiteral("name")).toLower();
    const QString gender = field(voice, QStringLiteral("gender"));
    const QString quality = field(voice, QStringLiteral("quality"));
    const int bonus = normalizedLocale(field(voice, QStringLiteral("locale"))) == preferredLocale ? 3 : 0;

    int score = bonus;
    if (gender == QLatin1String("female"))
        score = 10 + bonus;
    else if (gender != QLatin1String("male") && containsAny(lowerName, femaleHints()))
        score = 10 + bonus;
    else if (gender == QLatin1String("male") || containsAny(lowerName, maleHints()))
        score = bonus - 10;

    if (lowerName.contains(QLatin1String("network")))
        score -= 2;
    if (lowerName.contains(QLatin1String("local")))
        score += 1;
    if (quality == QLatin1String("enhanced") || quality == QLatin1String("premium"))
        score += 2;
    return score;
}

std::optional<QMap<QString, QString>> chooseGirlVoice(const QVariant& voices, const QString& prefix,
                                                      const QString& preferredLocale)
{
    if (voices.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    int best = -1000;
    std::optional<QMap<QString, QString>> chosen;
    for (const QVariant& item : voices.toList()) {
        if (item.typeId() != QMetaType::QVariantMap && item.typeId() != QMetaType::QVariantHash)
            continue;
        const QVariantMap entry = item.toMap();
        const QString name = field(entry, QStringLiteral("name"));
        const QString locale = field(entry, QStringLiteral("locale"));
        // The language itself, not one whose code starts alike ("arn").
        const QString language = normalizedLocale(locale).section(QLatin1Char('-'), 0, 0);
        if (language != prefix)
            continue;
        const int score = girlVoiceScore(entry, preferredLocale);
        if (score <= best)
            continue;
        best = score;
        chosen = QMap<QString, QString>{{QStringLiteral("name"), name}, {QStringLiteral("locale"), locale}};
        if (entry.contains(QStringLiteral("identifier")) && !entry.value(QStringLiteral("identifier")).isNull())
            chosen->insert(QStringLiteral("identifier"), field(entry, QStringLiteral("identifier")));
    }
    return chosen;
}

// ---- TtsNarrator ----

TtsNarrator::TtsNarrator(EngineFactory makeEngine, Scheduler& scheduler)
    : m_makeEngine(std::move(makeEngine)), m_scheduler(scheduler)
{
    m_ended.complete();
}

TtsNarrator::~TtsNarrator()
{
    m_scheduler.cancel(m_retry);
}

QStringList TtsNarrator::languageCodes(AppLang lang)
{
    if (lang == AppLang::ar)
        return {QStringLiteral("ar-EG"), QStringLiteral("ar-SA"), QStringLiteral("ar"), QStringLiteral("ar-AE")};
    return {QStringLiteral("en-US"), QStringLiteral("en-GB"), QStringLiteral("en")};
}

TextToSpeech* TtsNarrator::engine()
{
    if (!m_engineMade) {
        m_engineMade = true;
        try {
            m_tts = m_makeEngine();
            if (m_tts)
                m_tts->setOnSpeechEnded([this] {
                    if (m_saying)
                        endSentence();
                });
        } catch (...) {
            qWarning().noquote() << "TTS engine unavailable: " + errorText(std::current_exception());
        }
    }
    return m_tts.get();
}

template <class T>
Future<T> TtsNarrator::call(std::function<Future<T>(TextToSpeech&)> op, int timeoutMs)
{
    if (m_health == Health::down)
        return Future<T>::failedWith(TimeoutError(notAnswering()));
    TextToSpeech* tts = engine();
    if (!tts)
        return Future<T>::failedWith(ArgumentError(QStringLiteral("No text-to-speech engine")));
    const Future<T> reply = attempt<T>([&] { return op(*tts); });
    if (reply.isDone())
        return reply;

    const quint64 id = m_nextCall++;
    Promise<T> answer;
    m_outstanding.emplace(id, [answer]() mutable { answer.failWith(TimeoutError(notAnswering())); });
    const Scheduler::TaskId timer = m_scheduler.after(timeoutMs, &m_context, [this, id] {
        if (m_outstanding.count(id))
            onDeadlineMissed();
    });
    // An answer that comes after the narrator has gone leads nowhere; one
    // that comes after its deadline, from the engine still in use, means the
    // engine was slow, not stuck: it is answering again.
    const QPointer<QObject> alive(&m_context);
    const auto settled = [this, alive, id, timer, engine = m_engineSerial] {
        if (!alive)
            return false;
        const bool late = m_outstanding.erase(id) == 0;
        m_scheduler.cancel(timer);
        if (late && engine == m_engineSerial && m_health == Health::down)
            onAnsweredLate();
        return true;
    };
    reply
        .then([answer, settled](const auto&... value) mutable {
            if (settled())
                answer.complete(value...);
        })
        .onError([answer, settled](std::exception_ptr error) mutable {
            if (settled())
                answer.fail(error);
        });
    return answer.future();
}

void TtsNarrator::onDeadlineMissed()
{
    if (m_health == Health::down)
        return;
    m_health = Health::down;
    endSentence(); // an engine that does not answer will not say when it is done
    qWarning().noquote() << QStringLiteral("TTS engine not answering: no answer within %1 s; trying a new engine in %2 s")
                                .arg(kCallTimeoutMs / 1000.0)
                                .arg(m_retryMs / 1000.0);
    m_retry = m_scheduler.after(m_retryMs, &m_context, [this] { restartEngine(); });
    m_retryMs = std::min(2 * m_retryMs, kMaxRetryMs);
    // Whatever still waits for this engine gives up now, not at its own deadline.
    auto outstanding = std::move(m_outstanding);
    m_outstanding.clear();
    for (auto& entry : outstanding)
        entry.second();
}

void TtsNarrator::onAnsweredLate()
{
    m_scheduler.cancel(std::exchange(m_retry, 0));
    // What it missed is set up again with the next sentence.
    m_init.reset();
    m_appliedLang.reset();
    m_health = Health::up;
    qInfo().noquote() << "TTS engine answering again";
}

void TtsNarrator::restartEngine()
{
    m_retry = 0;
    ++m_engineSerial;
    m_tts.reset(); // an engine stuck in a call is left behind
    m_engineMade = false;
    m_init.reset();
    m_appliedLang.reset();
    m_health = Health::probing;
    const QPointer<QObject> alive(&m_context);
    initOnce().onDone([this, alive] {
        if (!alive || m_health != Health::probing)
            return; // missed its deadline too: the next try is scheduled
        m_health = Health::up;
        qInfo().noquote() << "TTS engine answering again";
    });
}

void TtsNarrator::warmUp()
{
    if (m_enabled && m_health == Health::up)
        initOnce();
}

void TtsNarrator::endSentence()
{
    m_saying = false;
    m_ended.complete();
}

Future<void> TtsNarrator::speak(const QString& text, AppLang lang)
{
    if (!m_enabled || text.trimmed().isEmpty())
        return Future<void>::ready();
    endSentence(); // cut off by this one
    if (m_health != Health::up)
        return Future<void>::ready(); // during an outage the sentence goes unspoken
    const quint64 sentence = ++m_sentence;
    m_ended = Promise<void>();
    Promise<void> ended = m_ended;
    // A sentence that a newer one (or a stop) replaced asks the engine nothing more.
    const auto current = [this, sentence] { return sentence == m_sentence; };
    const QString speakable = speakableText(text);
    // Stopping first cuts off a sentence still being spoken.
    const Future<void> spoken =
        initOnce()
            .then([this, current] {
                return current() ? call<void>([](TextToSpeech& e) { return e.stop(); }) : Future<void>::ready();
            })
            .then([this, lang, current] { return current() ? useLang(lang) : Future<void>::ready(); })
            .then([this, speakable, current] {
                if (!current())
                    return Future<void>::ready();
                // From here the service's word that speech is over ends this
                // sentence; the one before ended with the stop.
                m_saying = true;
                return call<void>([speakable](TextToSpeech& e) { return e.speak(speakable); }).then([this] {
                    m_retryMs = kFirstRetryMs; // a whole sentence went through: outages start afresh
                });
            });
    return logged(spoken, QStringLiteral("TTS speak failed: ")).then([this, ended, current, spoken]() mutable {
        if (!current())
            ended.complete(); // a newer sentence or a stop came first (and did so already)
        else if (spoken.hasError())
            endSentence(); // never handed over
    });
}

Future<void> TtsNarrator::initOnce()
{
    if (m_init)
        return *m_init;
    // Set before anything else, so that a failure is not retried with this engine.
    m_init = Future<void>::ready();
    const Future<void> init =
        call<void>([](TextToSpeech& e) { return e.awaitSpeakCompletion(false); }, kStartTimeoutMs)
            .then([this] { return call<void>([](TextToSpeech& e) { return e.setPitch(kPitch); }, kStartTimeoutMs); })
            .then([this] {
                return call<void>([this](TextToSpeech& e) { return e.setSpeechRate(m_rate); }, kStartTimeoutMs);
            });
    m_init = logged(init, QStringLiteral("TTS init failed: "));
    return *m_init;
}

Future<void> TtsNarrator::useLang(AppLang lang)
{
    if (m_appliedLang == lang)
        return Future<void>::ready();
    const auto known = m_langCodes.find(lang);
    const Future<QString> code = known != m_langCodes.end()
        ? Future<QString>::ready(known->second)
        : chooseLangCode(lang, 0).then([this, lang](const QString& chosen) {
              m_langCodes[lang] = chosen;
              return chosen;
          });
    return code.then([this, lang](const QString& chosen) {
        // appliedLang is set last: after a failure the next sentence tries again.
        const Future<void> switched = call<void>([chosen](TextToSpeech& e) { return e.setLanguage(chosen); })
                                          .then([this, lang] { return useGirlVoice(lang); })
                                          .then([this] {
                                              return call<void>([](TextToSpeech& e) { return e.setPitch(kPitch); });
                                          })
                                          .then([this, lang] { m_appliedLang = lang; });
        return logged(switched, QStringLiteral("TTS setLanguage failed: "));
    });
}

Future<QString> TtsNarrator::chooseLangCode(AppLang lang, int index)
{
    const QStringList codes = languageCodes(lang);
    if (index >= codes.size())
        return Future<QString>::ready(codes.first());
    const QString code = codes.at(index);
    const Future<QVariant> answer =
        call<QVariant>([code](TextToSpeech& e) { return e.isLanguageAvailable(code); });
    Promise<QString> result;
    answer.onDone([this, answer, result, code, lang, index]() mutable {
        // An engine that did not answer chose nothing: the next sentence asks again.
        if (answer.hasError() && isTimeout(answer.error())) {
            result.fail(answer.error());
            return;
        }
        // A service that cannot tell gets the code it was asked about.
        if (answer.hasError() || isAvailableAnswer(answer.value())) {
            result.complete(code);
            return;
        }
        const Future<QString> next = chooseLangCode(lang, index + 1);
        next.onDone([next, result]() mutable { result.completeFrom(next); });
    });
    return result.future();
}

Future<void> TtsNarrator::useGirlVoice(AppLang lang)
{
    const QString prefix = name(lang);
    const QString preferred = m_langCodes[lang].toLower();
    const Future<void> chosen = call<QVariant>([](TextToSpeech& e) { return e.voices(); })
                                    .then([this, prefix, preferred](const QVariant& voices) {
                                        const std::optional<QMap<QString, QString>> voice =
                                            chooseGirlVoice(voices, prefix, preferred);
                                        if (!voice)
                                            return Future<void>::ready();
                                        return call<void>([v = *voice](TextToSpeech& e) { return e.setVoice(v); });
                                    });
    return logged(chosen, QStringLiteral("TTS voice selection failed: "));
}

Future<void> TtsNarrator::stop()
{
    ++m_sentence;
    endSentence();
    if (m_health == Health::down)
        return Future<void>::ready();
    return ignored(call<void>([](TextToSpeech& e) { return e.stop(); }));
}

void TtsNarrator::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        stop();
}

void TtsNarrator::setRate(double rate)
{
    if (rate == m_rate)
        return;
    m_rate = rate;
    // Before the first sentence the initialisation applies the stored rate.
    if (m_init && m_health != Health::down)
        ignored(call<void>([rate](TextToSpeech& e) { return e.setSpeechRate(rate); }));
}

// ---- HybridNarrator ----

HybridNarrator::HybridNarrator(std::unique_ptr<TtsNarrator> tts, Future<ClipLibrary> clipLibrary,
                               std::unique_ptr<AudioPlayer> player, Scheduler& scheduler)
    : m_tts(std::move(tts)), m_clipLibrary(std::move(clipLibrary)), m_player(std::move(player)), m_scheduler(scheduler)
{
    m_done.complete();
    m_player->setOnEnd([this](const std::optional<QString>& error) { clipEnded(error); });
}

void HybridNarrator::clipEnded(const std::optional<QString>& error)
{
    const std::optional<PlayingClip> clip = std::exchange(m_clip, std::nullopt);
    // A clip that broke while playing, or ended silent, still owes its
    // sentence: it is spoken instead, unless a newer one has come.
    if (error && clip && clip->generation == m_generation) {
        speakInstead(*error, clip->text, clip->lang, m_done);
        return;
    }
    m_done.complete();
}

Future<void> HybridNarrator::speakInstead(const QString& error, const QString& text, AppLang lang, Promise<void> done)
{
    qWarning().noquote() << "Voice clip failed, using TTS: " + error;
    return speakByTts(text, lang, std::move(done));
}

Future<void> HybridNarrator::speak(const QString& text, AppLang lang)
{
    if (!m_enabled || text.trimmed().isEmpty())
        return Future<void>::ready();
    const quint64 generation = ++m_generation;
    m_done.complete();
    m_done = Promise<void>();
    const Promise<void> done = m_done;
    return halt()
        .then([this] { return ignored(m_clipLibrary); })
        .then([this, text, lang, generation, done] { return speakCurrent(text, lang, generation, done); });
}

Future<void> HybridNarrator::speakCurrent(const QString& text, AppLang lang, quint64 generation, Promise<void> done)
{
    // A newer sentence (or a stop) came while this one waited; it has
    // already completed this sentence's `done`.
    if (generation != m_generation)
        return Future<void>::ready();
    std::optional<AudioSource> source;
    if (m_clipLibrary.hasValue())
        source = m_clipLibrary.value().sourceFor(clipId(lang, text));
    if (source)
        return playClip(*source, text, lang, generation, done);
    return speakByTts(text, lang, done);
}

Future<void> HybridNarrator::speakByTts(const QString& text, AppLang lang, Promise<void> done)
{
    const Future<void> handedOver = m_tts->speak(text, lang);
    // Over when the service has said it, one turn later, so that a caller
    // waiting on `finished` never runs inside the narrator's own call.
    Scheduler& scheduler = m_scheduler;
    m_tts->finished().onDone([&scheduler, done] { scheduler.after(0, [done]() mutable { done.complete(); }); });
    return handedOver;
}

Future<void> HybridNarrator::playClip(const AudioSource& source, const QString& text, AppLang lang,
                                      quint64 generation, Promise<void> done)
{
    const Future<void> started = attempt<void>([this, source] { return m_player->play(source); });
    Promise<void> result;
    // On success the player's end-of-clip event completes `done`.
    started.onDone([this, started, result, done, text, lang, generation]() mutable {
        if (!started.hasError()) {
            if (generation == m_generation)
                m_clip = PlayingClip{generation, text, lang};
            result.complete();
            return;
        }
        if (generation != m_generation) { // no longer wanted: speak nothing old over the new
            qWarning().noquote() << "Voice clip failed, using TTS: " + started.errorMessage();
            result.complete();
            return;
        }
        speakInstead(started.errorMessage(), text, lang, done).onDone([result]() mutable { result.complete(); });
    });
    return result.future();
}

Future<void> HybridNarrator::halt()
{
    return m_tts->stop().then([this] { return ignored(attempt<void>([this] { return m_player->stop(); })); });
}

Future<void> HybridNarrator::stop()
{
    ++m_generation;
    m_done.complete();
    return halt();
}

void HybridNarrator::setEnabled(bool enabled)
{
    m_enabled = enabled;
    m_tts->setEnabled(enabled);
    if (!enabled)
        stop();
}

void HybridNarrator::setRate(double rate)
{
    m_tts->setRate(rate);
}

} // namespace tiko
