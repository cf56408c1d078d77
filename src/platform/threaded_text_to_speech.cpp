#include "platform/threaded_text_to_speech.h"

#include "models/errors.h"

#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QThread>

#include <atomic>
#include <map>

namespace tiko {

namespace {

std::atomic<int> g_abandoned{0};

} // namespace

// Where answers land: an object of the UI thread holding the promises that
// wait for them.
class ThreadedTextToSpeech::Inbox final : public QObject {
public:
    std::map<quint64, Promise<QVariant>> pending; // touched on the UI thread only

    void deliver(quint64 id, bool ok, const QVariant& value, const QString& error)
    {
        const auto it = pending.find(id);
        if (it == pending.end())
            return;
        Promise<QVariant> answer = it->second;
        pending.erase(it);
        if (ok)
            answer.complete(value);
        else
            answer.failWith(ArgumentError(error));
    }
};

// The way from a worker to the inbox, closed when the service goes. Posting
// happens under the lock, so the inbox cannot go while an answer is being
// posted to it; an answer posted before it went is dropped with it.
struct ThreadedTextToSpeech::Mailbox {
    QMutex mutex;
    Inbox* inbox = nullptr;

    void post(quint64 id, bool ok, const QVariant& value, const QString& error)
    {
        const QMutexLocker lock(&mutex);
        if (!inbox)
            return;
        QMetaObject::invokeMethod(
            inbox, [to = inbox, id, ok, value, error] { to->deliver(id, ok, value, error); }, Qt::QueuedConnection);
    }

    void close()
    {
        const QMutexLocker lock(&mutex);
        inbox = nullptr;
    }
};

// The thread that owns the engine. Calls reach it as queued functions on its
// event loop (engines need one for their own signals).
class ThreadedTextToSpeech::Worker final : public QThread {
public:
    Worker(EngineFactory makeEngine, std::shared_ptr<Mailbox> mailbox)
        : m_makeEngine(std::move(makeEngine)), m_mailbox(std::move(mailbox))
    {
        setObjectName(QStringLiteral("text-to-speech"));
        m_host.moveToThread(this);
    }

    void submit(quint64 id, Op op)
    {
        QMetaObject::invokeMethod(
            &m_host, [this, id, op = std::move(op)] { handle(id, op); }, Qt::QueuedConnection);
    }

    // Leaves the worker to end by itself; it frees itself once it has.
    void abandon()
    {
        auto claimed = std::make_shared<std::atomic_bool>(false);
        const auto release = [this, claimed] {
            if (!claimed->exchange(true)) {
                --g_abandoned;
                deleteLater();
            }
        };
        ++g_abandoned;
        QObject::connect(this, &QThread::finished, this, release, Qt::DirectConnection);
        if (isFinished())
            release();
    }

protected:
    void run() override
    {
        exec();
        m_engine.reset(); // closed on the thread that made it
    }

private:
    void handle(quint64 id, const Op& op)
    {
        if (!m_made) {
            m_made = true;
            try {
                m_engine = m_makeEngine();
            } catch (...) {
                m_error = errorText(std::current_exception());
            }
            if (!m_engine && m_error.isEmpty())
                m_error = QStringLiteral("No text-to-speech engine");
        }
        if (!m_engine) {
            m_mailbox->post(id, false, {}, m_error);
            return;
        }
        Future<QVariant> answer;
        try {
            answer = op(*m_engine);
        } catch (...) {
            answer = Future<QVariant>::failed(std::current_exception());
        }
        const std::shared_ptr<Mailbox> mailbox = m_mailbox;
        answer.then([mailbox, id](const QVariant& value) { mailbox->post(id, true, value, {}); })
            .onError([mailbox, id](std::exception_ptr error) { mailbox->post(id, false, {}, errorText(error)); });
    }

    EngineFactory m_makeEngine;
    std::shared_ptr<Mailbox> m_mailbox;
    QObject m_host; // lives on this thread: the receiver of the calls
    // Worker thread only.
    std::unique_ptr<TextToSpeech> m_engine;
    bool m_made = false;
    QString m_error;
};

ThreadedTextToSpeech::ThreadedTextToSpeech(EngineFactory makeEngine)
    : m_makeEngine(std::move(makeEngine)), m_inbox(std::make_unique<Inbox>()), m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->inbox = m_inbox.get();
}

ThreadedTextToSpeech::~ThreadedTextToSpeech()
{
    m_mailbox->close();
    const bool busy = !m_inbox->pending.empty();
    if (!m_worker)
        return;
    m_worker->quit();
    if (!busy && m_worker->wait(kQuitWaitMs)) {
        delete m_worker;
        return;
    }
    m_worker->abandon();
}

int ThreadedTextToSpeech::abandonedWorkers()
{
    return g_abandoned.load();
}

Future<QVariant> ThreadedTextToSpeech::post(Op op)
{
    if (!m_worker) {
        m_worker = new Worker(m_makeEngine, m_mailbox);
        m_worker->start();
    }
    const quint64 id = m_nextCall++;
    Promise<QVariant> answer;
    m_inbox->pending.emplace(id, answer);
    m_worker->submit(id, std::move(op));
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
    if (!m_worker)
        return Future<void>::ready();
    return postVoid([](TextToSpeech& e) { return e.stop(); });
}

Future<void> ThreadedTextToSpeech::speak(const QString& text)
{
    return postVoid([text](TextToSpeech& e) { return e.speak(text); });
}

} // namespace tiko
