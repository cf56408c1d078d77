#include "platform/threaded_text_to_speech.h"

#include "models/errors.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tiko {

// The engine as the thread sees it: made at the first call, freed as the
// thread ends. Touched on that thread only.
struct ThreadedTextToSpeech::EngineSlot {
    // An engine's first calls (connecting, listing every voice of every
    // language) leave megabytes freed but held in this thread's heap.
    static constexpr int kTrimmedCalls = 12;

    EngineFactory make;
    std::unique_ptr<TextToSpeech> engine;
    bool made = false;
    QString error;
    int calls = 0;

    void afterCall()
    {
#ifdef __GLIBC__
        if (++calls <= kTrimmedCalls)
            malloc_trim(0); // hands them back to the system
#endif
    }

    // `ended` is given to the engine when it is made.
    TextToSpeech* get(const std::function<void()>& ended)
    {
        if (!made) {
            made = true;
            try {
                engine = make();
                if (engine)
                    engine->setOnSpeechEnded(ended);
            } catch (...) {
                error = errorText(std::current_exception());
            }
            if (!engine && error.isEmpty())
                error = QStringLiteral("No text-to-speech engine");
        }
        return engine.get();
    }
};

ThreadedTextToSpeech::ThreadedTextToSpeech(EngineFactory makeEngine)
    : m_slot(std::make_shared<EngineSlot>(EngineSlot{std::move(makeEngine), {}, false, {}, 0})),
      m_thread(QStringLiteral("text-to-speech"))
{
    m_thread.setOnEnd([slot = m_slot] { slot->engine.reset(); });
}

ThreadedTextToSpeech::~ThreadedTextToSpeech()
{
    // A call unanswered for long means the engine is stuck in it: no wait.
    // Otherwise the engine is let close properly, which takes a moment.
    bool stuck = false;
    const auto now = std::chrono::steady_clock::now();
    for (const auto& entry : m_pending)
        stuck = stuck || now - entry.second.posted > kStuckAfter;
    m_thread.close(stuck ? 0 : ServiceThread::kQuitWaitMs);
}

void ThreadedTextToSpeech::deliver(quint64 id, bool ok, const QVariant& value, const QString& error)
{
    const auto it = m_pending.find(id);
    if (it == m_pending.end())
        return;
    Promise<QVariant> answer = it->second.answer;
    m_pending.erase(it);
    if (ok)
        answer.complete(value);
    else
        answer.failWith(ArgumentError(error));
}

Future<QVariant> ThreadedTextToSpeech::post(Op op)
{
    const quint64 id = m_nextCall++;
    Promise<QVariant> answer;
    m_pending.emplace(id, Pending{answer, std::chrono::steady_clock::now()});
    // `this` travels only inside the replies, which run on the UI thread
    // and only while this service is alive.
    m_thread.post([this, slot = m_slot, id, op = std::move(op)](const ServiceThread::Reply& reply) {
        TextToSpeech* engine = slot->get([this, reply] { reply([this] { speechEnded(); }); });
        if (!engine) {
            reply([this, id, error = slot->error] { deliver(id, false, {}, error); });
            return;
        }
        Future<QVariant> result;
        try {
            result = op(*engine);
        } catch (...) {
            result = Future<QVariant>::failed(std::current_exception());
        }
        slot->afterCall();
        result.then([this, id, reply](const QVariant& value) { reply([this, id, value] { deliver(id, true, value, {}); }); })
            .onError([this, id, reply](std::exception_ptr e) {
                reply([this, id, error = errorText(e)] { deliver(id, false, {}, error); });
            });
    });
    return answer.future();
}

Future<void> ThreadedTextToSpeech::postVoid(std::function<Future<void>(TextToSpeech&)> op)
{
    return post([op = std::move(op)](TextToSpeech& engine) {
               return op(engine).then([] { return QVariant(); });
           })
        .then([](const QVariant&) {});
}

Future<void> ThreadedTextToSpeech::awaitSpeakCompletion(bool wait)
{
    return postVoid([wait](TextToSpeech& e) { return e.awaitSpeakCompletion(wait); });
}

Future<void> ThreadedTextToSpeech::setPitch(double pitch)
{
    return postVoid([pitch](TextToSpeech& e) { return e.setPitch(pitch); });
}

Future<void> ThreadedTextToSpeech::setSpeechRate(double rate)
{
    return postVoid([rate](TextToSpeech& e) { return e.setSpeechRate(rate); });
}

Future<QVariant> ThreadedTextToSpeech::isLanguageAvailable(const QString& code)
{
    return post([code](TextToSpeech& e) { return e.isLanguageAvailable(code); });
}

Future<void> ThreadedTextToSpeech::setLanguage(const QString& code)
{
    return postVoid([code](TextToSpeech& e) { return e.setLanguage(code); });
}

Future<QVariant> ThreadedTextToSpeech::voices()
{
    return post([](TextToSpeech& e) { return e.voices(); });
}

Future<void> ThreadedTextToSpeech::setVoice(const QMap<QString, QString>& voice)
{
    return postVoid([voice](TextToSpeech& e) { return e.setVoice(voice); });
}

Future<void> ThreadedTextToSpeech::stop()
{
    // Nothing to stop before the engine has been started, and no reason to start it.
    if (!m_thread.isStarted())
        return Future<void>::ready();
    return postVoid([](TextToSpeech& e) { return e.stop(); });
}

Future<void> ThreadedTextToSpeech::speak(const QString& text)
{
    return postVoid([text](TextToSpeech& e) { return e.speak(text); });
}

void ThreadedTextToSpeech::setOnSpeechEnded(std::function<void()> ended)
{
    m_onSpeechEnded = std::move(ended);
}

void ThreadedTextToSpeech::speechEnded()
{
    if (m_onSpeechEnded)
        m_onSpeechEnded();
}

} // namespace tiko
