#pragma once

#include "models/errors.h"
#include "platform/text_to_speech.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <optional>
#include <vector>

namespace tiko::test {

// A text-to-speech service that records every call, in order, as one line
// ("setLanguage ar-EG", "speak نص"). Answers and failures are set up front.
// A hanging service records its calls and answers none of them until
// `answerHeld`, as an engine whose server stopped answering. Speech ends
// when the test says so (`endSpeech`).
class FakeTextToSpeech final : public TextToSpeech {
public:
    Future<void> awaitSpeakCompletion(bool wait) override
    {
        return record(QStringLiteral("awaitSpeakCompletion"), QString::fromLatin1(wait ? "true" : "false"));
    }
    Future<void> setPitch(double pitch) override { return record(QStringLiteral("setPitch"), QString::number(pitch)); }
    Future<void> setSpeechRate(double rate) override
    {
        return record(QStringLiteral("setSpeechRate"), QString::number(rate));
    }
    Future<QVariant> isLanguageAvailable(const QString& code) override
    {
        const Future<void> call = record(QStringLiteral("isLanguageAvailable"), code);
        if (!call.isDone())
            return call.then([this, code] { return availability.value(code, false); });
        if (call.hasError() || failingCodes.contains(code))
            return Future<QVariant>::failedWith(ArgumentError(QStringLiteral("cannot tell")));
        return Future<QVariant>::ready(availability.value(code, false));
    }
    Future<void> setLanguage(const QString& code) override { return record(QStringLiteral("setLanguage"), code); }
    Future<QVariant> voices() override
    {
        const Future<void> call = record(QStringLiteral("voices"));
        if (!call.isDone())
            return call.then([this] { return voiceList; });
        if (call.hasError())
            return Future<QVariant>::failed(call.error());
        return Future<QVariant>::ready(voiceList);
    }
    Future<void> setVoice(const QMap<QString, QString>& voice) override
    {
        QStringList parts;
        for (auto it = voice.cbegin(); it != voice.cend(); ++it)
            parts.append(it.key() + QLatin1Char('=') + it.value());
        return record(QStringLiteral("setVoice"), parts.join(QLatin1Char(' ')));
    }
    Future<void> stop() override { return record(QStringLiteral("stop")); }
    Future<void> speak(const QString& text) override { return record(QStringLiteral("speak"), text); }
    void setOnSpeechEnded(std::function<void()> ended) override { m_ended = std::move(ended); }

    // The service has said the sentence it was handed to its end.
    void endSpeech()
    {
        if (m_ended)
            m_ended();
    }

    // The calls of one operation, each as its argument.
    QStringList argumentsOf(const QString& op) const
    {
        QStringList args;
        for (const QString& call : calls)
            if (call == op || call.startsWith(op + QLatin1Char(' ')))
                args.append(call.mid(op.size() + 1));
        return args;
    }

    // Answers the calls held so far, in the order they came.
    void answerHeld()
    {
        auto held = std::move(m_held);
        m_held.clear();
        for (Promise<void>& p : held)
            p.complete();
    }
    int heldCount() const { return int(m_held.size()); }

    QStringList calls;
    bool hanging = false;
    QSet<QString> failing;                // operations that fail
    QSet<QString> failingCodes;           // language codes whose query fails
    QHash<QString, QVariant> availability; // unlisted codes answer false
    QVariant voiceList = QVariantList();

private:
    Future<void> record(const QString& op, const std::optional<QString>& argument = std::nullopt)
    {
        calls.append(argument ? op + QLatin1Char(' ') + *argument : op);
        if (hanging) {
            m_held.emplace_back();
            return m_held.back().future();
        }
        if (failing.contains(op))
            return Future<void>::failedWith(ArgumentError(op + QStringLiteral(" refused")));
        return Future<void>::ready();
    }

    std::vector<Promise<void>> m_held;
    std::function<void()> m_ended;
};

} // namespace tiko::test
