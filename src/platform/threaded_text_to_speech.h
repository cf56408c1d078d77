#pragma once

#include "platform/text_to_speech.h"

#include <functional>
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
    // How long going waits for the engine to close.
    static constexpr int kQuitWaitMs = 1000;

    explicit ThreadedTextToSpeech(EngineFactory makeEngine);
    // Answers still outstanding are dropped. An idle worker closes its engine
    // and ends (waited for at most kQuitWaitMs); one stuck inside a call is
    // left to end by itself whenever that call returns.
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

    // Workers given up on that have not ended yet.
    static int abandonedWorkers();

private:
    class Inbox;
    struct Mailbox;
    class Worker;
    using Op = std::function<Future<QVariant>(TextToSpeech&)>;

    Future<QVariant> post(Op op);
    Future<void> postVoid(std::function<Future<void>(TextToSpeech&)> op);

    EngineFactory m_makeEngine;
    std::unique_ptr<Inbox> m_inbox;
    std::shared_ptr<Mailbox> m_mailbox;
    Worker* m_worker = nullptr; // started with the first call
    quint64 m_nextCall = 1;
};

} // namespace tiko
