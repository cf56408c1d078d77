#include "platform/qt_text_to_speech.h"

#include "models/errors.h"

#include <QDebug>
#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>

#include <algorithm>

namespace tiko {

namespace {

// "ar-EG" and "ar_EG" alike; a bare "ar" has no territory.
QLocale localeOf(const QString& code, bool* hasTerritory = nullptr)
{
    QString name = code;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (hasTerritory)
        *hasTerritory = name.contains(QLatin1Char('_'));
    return QLocale(name);
}

QString genderName(QVoice::Gender gender)
{
    switch (gender) {
    case QVoice::Female:
        return QStringLiteral("female");
    case QVoice::Male:
        return QStringLiteral("male");
    default:
        return {};
    }
}

// Maps `value` on [low, high] with `normal` in between onto [-1, 1] with 0
// at normal, each side linearly.
double toUnitRange(double value, double low, double normal, double high)
{
    const double mapped = value < normal ? (value - normal) / (normal - low) : (value - normal) / (high - normal);
    return std::clamp(mapped, -1.0, 1.0);
}

// Runs `op`; a throw becomes the error of the returned Future.
template <class T, class Op>
Future<T> run(Op op)
{
    try {
        return op();
    } catch (...) {
        return Future<T>::failed(std::current_exception());
    }
}

} // namespace

QtTextToSpeech::QtTextToSpeech(const QString& engine) : m_engineName(engine) {}

QTextToSpeech& QtTextToSpeech::tts()
{
    if (!m_tts) {
        m_tts = m_engineName.isEmpty() ? std::make_unique<QTextToSpeech>()
                                       : std::make_unique<QTextToSpeech>(m_engineName);
        QObject::connect(m_tts.get(), &QTextToSpeech::stateChanged, &m_context,
                         [this](QTextToSpeech::State state) { onStateChanged(state); });
        // Errors of speech already handed over reach nobody who waits: log them.
        QObject::connect(m_tts.get(), &QTextToSpeech::errorOccurred, &m_context,
                         [](QTextToSpeech::ErrorReason, const QString& error) {
                             qWarning().noquote() << "TTS engine error: " + error;
                         });
    }
    if (m_tts->state() == QTextToSpeech::Error)
        throw ArgumentError(m_tts->errorString().isEmpty() ? QStringLiteral("Text-to-speech engine unavailable")
                                                           : m_tts->errorString());
    return *m_tts;
}

QtTextToSpeech::~QtTextToSpeech() = default;

QString QtTextToSpeech::preferredEngine()
{
    return QTextToSpeech::availableEngines().contains(QLatin1String("speechd")) ? QStringLiteral("speechd")
                                                                                 : QString();
}

double QtTextToSpeech::toQtRate(double rate)
{
    return toUnitRange(rate, 0.2, 0.5, 0.7);
}

double QtTextToSpeech::toQtPitch(double pitch)
{
    return toUnitRange(pitch, 0.5, 1.0, 2.0);
}

QString QtTextToSpeech::engine() const
{
    return m_tts ? m_tts->engine() : m_engineName;
}

void QtTextToSpeech::onStateChanged(int state)
{
    if (state == QTextToSpeech::Speaking)
        m_heardSpeaking = m_handedOver;
    if (state == QTextToSpeech::Speaking || state == QTextToSpeech::Paused)
        return;
    // The engine may still report the end of the sentence a stop cut off
    // after the next one was handed over: only an end that follows the
    // start of the sentence handed over is its end. An error ends it anyway.
    if (m_heardSpeaking || state == QTextToSpeech::Error)
        endSentence();
    auto waiting = std::move(m_speaking);
    m_speaking.clear();
    for (Promise<void>& p : waiting) {
        if (state == QTextToSpeech::Error)
            p.failWith(ArgumentError(m_tts->errorString()));
        else
            p.complete();
    }
}

Future<void> QtTextToSpeech::awaitSpeakCompletion(bool wait)
{
    m_waitForSpeech = wait;
    return Future<void>::ready();
}

Future<void> QtTextToSpeech::setPitch(double pitch)
{
    return run<void>([&] {
        tts().setPitch(toQtPitch(pitch));
        return Future<void>::ready();
    });
}

Future<void> QtTextToSpeech::setSpeechRate(double rate)
{
    return run<void>([&] {
        tts().setRate(toQtRate(rate));
        return Future<void>::ready();
    });
}

Future<QVariant> QtTextToSpeech::isLanguageAvailable(const QString& code)
{
    return run<QVariant>([&] {
        bool hasTerritory = false;
        const QLocale wanted = localeOf(code, &hasTerritory);
        const QList<QLocale> locales = tts().availableLocales();
        const bool available = std::any_of(locales.cbegin(), locales.cend(), [&](const QLocale& l) {
            return l.language() == wanted.language() && (!hasTerritory || l.territory() == wanted.territory());
        });
        return Future<QVariant>::ready(QVariant(available));
    });
}

Future<void> QtTextToSpeech::setLanguage(const QString& code)
{
    return run<void>([&] {
        tts().setLocale(localeOf(code));
        tts(); // an engine that failed to switch is in its error state
        return Future<void>::ready();
    });
}

Future<QVariant> QtTextToSpeech::voices()
{
    return run<QVariant>([&] {
        QVariantList list;
        const QList<QVoice> voices = tts().availableVoices();
        for (const QVoice& v : voices) {
            QVariantMap entry{{QStringLiteral("name"), v.name()}, {QStringLiteral("locale"), v.locale().name()}};
            const QString gender = genderName(v.gender());
            if (!gender.isEmpty())
                entry.insert(QStringLiteral("gender"), gender);
            list.append(entry);
        }
        return Future<QVariant>::ready(QVariant(list));
    });
}

Future<void> QtTextToSpeech::setVoice(const QMap<QString, QString>& voice)
{
    return run<void>([&] {
        const QString name = voice.value(QStringLiteral("name"));
        const QString locale = voice.value(QStringLiteral("locale"));
        const QList<QVoice> voices = tts().availableVoices();
        for (const QVoice& v : voices) {
            if (v.name() == name && (locale.isEmpty() || v.locale().name() == locale)) {
                tts().setVoice(v);
                return Future<void>::ready();
            }
        }
        throw ArgumentError(QStringLiteral("No voice \"%1\" (%2)").arg(name, locale));
    });
}

Future<void> QtTextToSpeech::stop()
{
    endSentence();
    // Nothing to stop before the engine has been started, and no reason to start it.
    if (m_tts)
        m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
    return Future<void>::ready();
}

void QtTextToSpeech::setOnSpeechEnded(std::function<void()> ended)
{
    m_onSpeechEnded = std::move(ended);
}

void QtTextToSpeech::endSentence()
{
    if (!m_handedOver)
        return;
    m_handedOver = false;
    m_heardSpeaking = false;
    if (m_onSpeechEnded)
        m_onSpeechEnded();
}

Future<void> QtTextToSpeech::speak(const QString& text)
{
    return run<void>([&] {
        QTextToSpeech& engine = tts();
        endSentence();
        // Set before the call: an engine may report its start from inside it.
        m_handedOver = true;
        try {
            engine.say(text);
        } catch (...) {
            endSentence();
            throw;
        }
        // An engine says nothing at all for an empty text, start or end.
        if (text.trimmed().isEmpty())
            endSentence();
        if (!m_waitForSpeech)
            return Future<void>::ready();
        m_speaking.emplace_back();
        return m_speaking.back().future();
    });
}

} // namespace tiko
