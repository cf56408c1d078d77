#pragma once

#include "platform/text_to_speech.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QTextToSpeech;

namespace tiko {

// Text-to-speech on Qt's QTextToSpeech. The narrator's scales are mapped to
// Qt's: rate 0.2..0.7 (0.5 normal) and pitch 0.5..2.0 (1.0 normal) both
// become -1..1 with 0 normal. The engine is started on first use, not at
// construction: starting one can take seconds (speechd spawns its daemon),
// and the narrator is built while the first frame is.
class QtTextToSpeech final : public TextToSpeech {
public:
    // `engine` "" is Qt's default.
    explicit QtTextToSpeech(const QString& engine = preferredEngine());
    ~QtTextToSpeech() override;

    // An engine that speaks both languages where one is known to: speechd
    // (espeak-ng) speaks Arabic, flite only English.
    static QString preferredEngine();
    static double toQtRate(double rate);
    static double toQtPitch(double pitch);

    Future<void> awaitSpeakCompletion(bool wait) override;
    Future<void> setPitch(double pitch) override;
    Future<void> setSpeechRate(double rate) override;
    Future<QVariant> isLanguageAvailable(const QString& code) override;
    Future<void> setLanguage(const QString& code) override;
    Future<QVariant> voices() override;
    Future<void> setVoice(const QMap<QString, QString>& voice) override;
    Future<void> stop() override;
    Future<void> speak(const QString& text) override;
    // Ended: the engine is ready again after starting to say the sentence,
    // or a stop or the next sentence cut it off.
    void setOnSpeechEnded(std::function<void()> ended) override;

    QString engine() const;

private:
    // The engine, started on first use; throws when it is in its error state.
    QTextToSpeech& tts();
    void onStateChanged(int state);
    void endSentence();

    QString m_engineName;
    std::unique_ptr<QTextToSpeech> m_tts;
    QObject m_context;
    bool m_waitForSpeech = false;
    std::vector<Promise<void>> m_speaking;
    std::function<void()> m_onSpeechEnded;
    bool m_handedOver = false;   // a sentence was handed over and has not ended
    bool m_heardSpeaking = false; // and the engine has started saying it
};

} // namespace tiko
