#include "platform/service_thread.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QtGlobal>

#include <atomic>

namespace tiko {

namespace {

std::atomic<int> g_abandoned{0};

#ifdef Q_OS_WIN
// Qt keeps the stack of its regular-expression JIT in a thread_local. Built
// with MinGW, its destructor reads a stale pointer as a thread that matched
// an expression ends: an access violation in the thread's exit, and a
// process that then never quits. Without the JIT no such stack is made.
// Set as the library loads, before any expression is compiled.
const bool g_regexJitOff = [] {
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
    return true;
}();
#endif

} // namespace

// Where replies land: an object of the UI thread. Tasks posted to it after
// the service closed are skipped; it goes itself once those are through.
class ServiceThread::Inbox final : public QObject {
public:
    bool open = true; // UI thread only
};

// The way from the thread to the inbox. Posting happens under the lock, so
// the inbox cannot be closed halfway through a post.
struct ServiceThread::Reply::Mailbox {
    QMutex mutex;
    Inbox* inbox = nullptr;
};

void ServiceThread::Reply::operator()(UiTask task) const
{
    const QMutexLocker lock(&m_mailbox->mutex);
    Inbox* inbox = m_mailbox->inbox;
    if (!inbox)
        return;
    QMetaObject::invokeMethod(
        inbox,
        [inbox, task = std::move(task)] {
            if (inbox->open)
                task();
        },
        Qt::QueuedConnection);
}

// The thread; its works reach it as queued calls on its event loop.
class ServiceThread::Worker final : public QThread {
public:
    explicit Worker(std::function<void()> onEnd) : m_onEnd(std::move(onEnd)) { m_host.moveToThread(this); }

    void submit(std::function<void()> work) { QMetaObject::invokeMethod(&m_host, std::move(work), Qt::QueuedConnection); }

    // Leaves the thread to end by itself; it frees itself once it has.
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
        if (m_onEnd)
            m_onEnd();
    }

private:
    std::function<void()> m_onEnd;
    QObject m_host; // lives on this thread: the receiver of the works
};

ServiceThread::ServiceThread(QString name)
    : m_name(std::move(name)), m_inbox(new Inbox), m_mailbox(std::make_shared<Reply::Mailbox>())
{
    m_mailbox->inbox = m_inbox;
}

ServiceThread::~ServiceThread()
{
    close(kQuitWaitMs);
}

int ServiceThread::abandonedCount()
{
    return g_abandoned.load();
}

void ServiceThread::setOnEnd(std::function<void()> onEnd)
{
    m_onEnd = std::move(onEnd);
}

void ServiceThread::post(std::function<void(const Reply&)> work)
{
    if (m_closed)
        return;
    if (!m_worker) {
        m_worker = new Worker(m_onEnd);
        m_worker->setObjectName(m_name);
        m_worker->start();
    }
    m_worker->submit([work = std::move(work), reply = Reply(m_mailbox)] { work(reply); });
}

void ServiceThread::close(int waitMs)
{
    if (m_closed)
        return;
    m_closed = true;
    {
        const QMutexLocker lock(&m_mailbox->mutex);
        m_mailbox->inbox = nullptr;
    }
    m_inbox->open = false;
    m_inbox->deleteLater();
    if (!m_worker)
        return;
    m_worker->quit();
    const QDeadlineTimer deadline = waitMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(waitMs);
    if (m_worker->wait(deadline))
        delete m_worker;
    else
        m_worker->abandon();
    m_worker = nullptr;
}

} // namespace tiko
