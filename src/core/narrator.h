#pragma once

#include "core/voice/clip_library.h"
#include "models/app_lang.h"
#include "platform/audio_player.h"
#include "platform/future.h"
#include "platform/scheduler.h"
#include "platform/text_to_speech.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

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
class TtsNarrator final : public Narrator {
public:
    static constexpr double kPitch = 1.45;
    static constexpr double kDefaultRate = 0.42;

    explicit TtsNarrator(std::unique_ptr<TextToSpeech> tts);

    Future<void> speak(const QString& text, AppLang lang) override;
    Future<void> stop() override;
    // Speech is handed over, not awaited, so there is never anything to wait for.
    Future<void> finished() const override { return Future<void>::ready(); }
    void setEnabled(bool enabled) override;
    void setRate(double rate) override;

    // Language codes to try per language, most wanted first.
    static QStringList languageCodes(AppLang lang);

private:
    Future<void> initOnce();
    Future<void> useLang(AppLang lang);
    Future<QString> chooseLangCode(AppLang lang, int index);
    Future<void> useGirlVoice(AppLang lang);

    std::unique_ptr<TextToSpeech> m_tts;
    std::map<AppLang, QString> m_langCodes; // chosen once per language, kept for the run
    std::optional<AppLang> m_appliedLang;
    bool m_enabled = true;
    double m_rate = kDefaultRate;
    bool m_ready = false;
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

private:
    Future<void> halt();
    Future<void> speakCurrent(const QString& text, AppLang lang, quint64 generation, Promise<void> done);
    Future<void> playClip(const AudioSource& source, const QString& text, AppLang lang, quint64 generation,
                          Promise<void> done);

    std::unique_ptr<TtsNarrator> m_tts;
    Future<ClipLibrary> m_clipLibrary;
    std::unique_ptr<AudioPlayer> m_player;
    Scheduler& m_scheduler;
    bool m_enabled = true;
    // Bumped by every sentence and every stop, so that a sentence still
    // waiting for the library or the halt knows it is no longer wanted.
    quint64 m_generation = 0;
    Promise<void> m_done;
};

} // namespace tiko
