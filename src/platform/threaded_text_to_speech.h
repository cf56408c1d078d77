#pragma once

#include "platform/service_thread.h"
#include "platform/text_to_speech.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace tiko {

// A text-to-speech service driven on a thread of its own. Engines can block
// inside their calls (a speech server that accepts a connection and never
// answers, a voice listing that never ends); here the UI thread only hands
// each call over and gets its answer back on its own event loop, so it never
// waits for the engine. Whether an answer is late is for the caller to judge.
//
// The thread starts with the first call; `makeEngine` runs on it, so the
// engine is created, used and destroyed there.
class ThreadedTextToSpeech final : public TextToSpeech {
public:
    using EngineFactory = std::function<std::unique_ptr<TextToSpeech>()>;

    explicit ThreadedTextToSpeech(EngineFactory makeEngine);
    // Answers still outstanding are dropped. A worker closes its engine and
    // ends (waited for at most ServiceThread::kQuitWaitMs); one stuck in a
    // call (unanswered for kStuckAfter) is not waited for but left to end by
    // itself whenever that call returns.
    ~ThreadedTextToSpeech() override;
    ThreadedTextToSpeech(const ThreadedTextToSpeech&) = delete;
    ThreadedTextToSpeech& operator=(const ThreadedTextToSpeech&) = delete;

    Future<void> awaitSpeakCompletion(bool wait) override;
    Future<void> setPitch(double pitch) override;
    Future<void> setSpeechRate(double rate) override;
    Future<QVariant> isLanguageAvailable(const QString& code) override;
    Future<void> setLanguage(const QString& code) override;
    Future<QVariant> voices() override;
    Future<void> setVoice(const QMap<QString, QString>& voice) override;
    Future<void> stop() override;
    Future<void> speak(const QString& text) override;
    // Runs on the UI thread, as the answers do.
    void setOnSpeechEnded(std::function<void()> ended) override;

private:
    struct EngineSlot;
    struct Pending {
        Promise<QVariant> answer;
        std::chrono::steady_clock::time_point posted;
    };
    static constexpr std::chrono::milliseconds kStuckAfter{500};
    using Op = std::function<Future<QVariant>(TextToSpeech&)>;

    Future<QVariant> post(Op op);
    Future<void> postVoid(std::function<Future<void>(TextToSpeech&)> op);
    void deliver(quint64 id, bool ok, const QVariant& value, const QString& error);
    void speechEnded();

    std::shared_ptr<EngineSlot> m_slot;
    std::map<quint64, Pending> m_pending; // calls waiting for their answer
    std::function<void()> m_onSpeechEnded;
    quint64 m_nextCall = 1;
    ServiceThread m_thread;
};

} // namespace tiko
