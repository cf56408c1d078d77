#pragma once

#include "platform/future.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

namespace tiko {

// The text-to-speech service as the narrator uses it. Every operation is
// asynchronous and may fail. Answers that different services give in
// different shapes (availability as a flag or a number, the voice list) stay
// loose values, for the narrator to read defensively.
class TextToSpeech {
public:
    virtual ~TextToSpeech() = default;

    // Off: `speak` completes as soon as the text is handed to the service.
    virtual Future<void> awaitSpeakCompletion(bool wait) = 0;
    // 1.0 is the voice's normal pitch.
    virtual Future<void> setPitch(double pitch) = 0;
    // 0.5 is normal speed; 0.2 to 0.7 is the useful range.
    virtual Future<void> setSpeechRate(double rate) = 0;
    // True, or 1, when the service can speak the language code ("ar-EG").
    virtual Future<QVariant> isLanguageAvailable(const QString& code) = 0;
    virtual Future<void> setLanguage(const QString& code) = 0;
    // A list of maps with "name", "locale", "gender", "quality",
    // "identifier", any of them possibly missing.
    virtual Future<QVariant> voices() = 0;
    // "name", "locale" and, when the voice has one, "identifier".
    virtual Future<void> setVoice(const QMap<QString, QString>& voice) = 0;
    virtual Future<void> stop() = 0;
    virtual Future<void> speak(const QString& text) = 0;
    // `ended` runs each time speech handed over by `speak` is over: said to
    // its end, cut off by `stop`, or failed. It runs on the thread that
    // uses the service.
    virtual void setOnSpeechEnded(std::function<void()> ended) = 0;
};

} // namespace tiko
