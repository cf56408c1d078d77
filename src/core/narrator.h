#pragma once

#include "core/voice/clip_library.h"
#include "models/app_lang.h"
#include "platform/audio_player.h"
#include "platform/future.h"
#include "platform/scheduler.h"
#include "platform/text_to_speech.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tiko {

// Tiko's one voice. Every new sentence silences the one before; nothing that
// goes wrong with speech or playback reaches the caller: it is logged, and the
// sentence falls back to text-to-speech or to silence.
class Narrator {
public:
    virtual ~Narrator() = default;

    // Says `text` in `lang`. A blank text or a disabled narrator does nothing,
    // and `finished` keeps referring to the sentence before.
    virtual Future<void> speak(const QString& text, AppLang lang) = 0;
    // Silences everything now; `finished` completes.
    virtual Future<void> stop() = 0;
    // Completes when the latest sentence has ended, was cut off, or failed.
    virtual Future<void> finished() const = 0;
    // Off stops at once.
    virtual void setEnabled(bool enabled) = 0;
    // The text-to-speech rate: 0.5 is normal speed.
    virtual void setRate(double rate) = 0;
    // Gets the speech engine going before the first sentence needs it.
    virtual void warmUp() {}
};

// The score of one entry of the voice list for a girl's voice: +10 for a
// female voice (or one whose name says so), -10 for a male one, +3 when its
// locale is `preferredLocale`, with small nudges for quality. The caller skips
// voices of other languages.
int girlVoiceScore(const QVariantMap& voice, const QString& preferredLocale);

// The best voice of `voices` (the service's answer) for a girl speaking the
// language `prefix` ("ar", "en"), as the map to set; nothing when the answer
// is not a list or has no voice of that language. Ties keep the earlier voice.
std::optional<QMap<QString, QString>> chooseGirlVoice(const QVariant& voices, const QString& prefix,
                                                      const QString& preferredLocale);

// Speaks through the text-to-speech service only, in a voice set up to sound
// like a young girl: raised pitch, the best language code the service has,
// and a female voice when the service says which ones are.
//
// The service may stop answering. Every call to it has a deadline; the first
// one missed starts an outage: one log line, and sentences go unspoken (the
// callers show their text anyway) while a fresh engine is tried after a
// pause that doubles with every outage in a row. Speech returns when the
// engine answers after all (a slow start), or once a fresh engine has taken
// its settings. Late answers of a given-up engine, or of a sentence that a
// newer one replaced, never lead to speech.
class TtsNarrator final : public Narrator {
public:
    using EngineFactory = std::function<std::unique_ptr<TextToSpeech>()>;

    static constexpr double kPitch = 1.45;
    static constexpr double kDefaultRate = 0.42;
    // A fresh engine has this long to take its first settings; every other
    // call this long to answer.
    static constexpr int kStartTimeoutMs = 2000;
    static constexpr int kCallTimeoutMs = 2000;
    // The pause before the first new try after an outage, and the longest.
    static constexpr int kFirstRetryMs = 2000;
    static constexpr int kMaxRetryMs = 5 * 60 * 1000;

    // `makeEngine` is called for the first engine and again after each outage.
    TtsNarrator(EngineFactory makeEngine, Scheduler& scheduler);
    ~TtsNarrator() override;

    Future<void> speak(const QString& text, AppLang lang) override;
    Future<void> stop() override;
    // Completes when the service says the sentence is over, when a stop or
    // a newer sentence cuts it off, or when it was never handed over.
    Future<void> finished() const override { return m_ended.future(); }
    void setEnabled(bool enabled) override;
    void setRate(double rate) override;
    // Starts the engine and gives it its settings now, not at the first sentence.
    void warmUp() override;

    // False from a missed deadline until a fresh engine has come up.
    bool isAnswering() const { return m_health == Health::up; }

    // Language codes to try per language, most wanted first.
    static QStringList languageCodes(AppLang lang);

private:
    enum class Health { up, down, probing };

    TextToSpeech* engine();
    template <class T>
    Future<T> call(std::function<Future<T>(TextToSpeech&)> op, int timeoutMs = kCallTimeoutMs);
    void onDeadlineMissed();
    void onAnsweredLate();
    void restartEngine();
    void endSentence();
    Future<void> initOnce();
    Future<void> useLang(AppLang lang);
    Future<QString> chooseLangCode(AppLang lang, int index);
    Future<void> useGirlVoice(AppLang lang);

    EngineFactory m_makeEngine;
    Scheduler& m_scheduler;
    QObject m_context; // scheduled tasks and late answers are dropped once it goes
    std::unique_ptr<TextToSpeech> m_tts;
    bool m_engineMade = false;
    quint64 m_engineSerial = 0; // bumped with every fresh engine
    std::optional<Future<void>> m_init; // the current engine's one-time initialisation
    std::map<AppLang, QString> m_langCodes; // chosen once per language, kept for the run
    std::optional<AppLang> m_appliedLang;
    bool m_enabled = true;
    double m_rate = kDefaultRate;
    Health m_health = Health::up;
    int m_retryMs = kFirstRetryMs;
    Scheduler::TaskId m_retry = 0;
    quint64 m_sentence = 0; // bumped by every sentence and every stop
    Promise<void> m_ended;  // the latest sentence's end
    bool m_saying = false;  // the service has the latest sentence and has not said it is over
    quint64 m_nextCall = 1;
    std::map<quint64, std::function<void()>> m_outstanding; // calls waiting for an answer: how to give up on each
};

// The narrator the program uses: a recorded or shipped clip of the very
// sentence when there is one, text-to-speech otherwise.
class HybridNarrator final : public Narrator {
public:
    // `clipLibrary` may still be loading; the first sentence waits for it.
    // `scheduler` gives the next turn of the event loop.
    HybridNarrator(std::unique_ptr<TtsNarrator> tts, Future<ClipLibrary> clipLibrary,
                   std::unique_ptr<AudioPlayer> player, Scheduler& scheduler);

    Future<void> speak(const QString& text, AppLang lang) override;
    Future<void> stop() override;
    Future<void> finished() const override { return m_done.future(); }
    void setEnabled(bool enabled) override;
    void setRate(double rate) override;
    void warmUp() override { m_tts->warmUp(); }

private:
    Future<void> halt();
    Future<void> speakCurrent(const QString& text, AppLang lang, quint64 generation, Promise<void> done);
    Future<void> playClip(const AudioSource& source, const QString& text, AppLang lang, quint64 generation,
                          Promise<void> done);
    Future<void> speakByTts(const QString& text, AppLang lang, Promise<void> done);
    void clipEnded(const std::optional<QString>& error);
    // Speaks the sentence of a clip that failed, then completes `done`.
    Future<void> speakInstead(const QString& error, const QString& text, AppLang lang, Promise<void> done);

    // The sentence whose clip is playing, for speaking it should the clip break.
    struct PlayingClip {
        quint64 generation;
        QString text;
        AppLang lang;
    };

    std::unique_ptr<TtsNarrator> m_tts;
    Future<ClipLibrary> m_clipLibrary;
    std::unique_ptr<AudioPlayer> m_player;
    Scheduler& m_scheduler;
    bool m_enabled = true;
    // Bumped by every sentence and every stop, so that a sentence still
    // waiting for the library or the halt knows it is no longer wanted.
    quint64 m_generation = 0;
    Promise<void> m_done;
    std::optional<PlayingClip> m_clip;
};

} // namespace tiko
