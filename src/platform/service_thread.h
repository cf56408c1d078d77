#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace tiko {

// A thread of its own for a platform service whose calls can block for long
// (a speech server that never answers, the media back end scanning its
// plug-ins on a user's first start). The UI thread posts work to it and gets
// the outcome back as a task on its own event loop; it never waits for it.
//
// The thread has an event loop, as the services' own objects need one.
class ServiceThread {
public:
    using UiTask = std::function<void()>;

    // Runs a task on the UI thread, unless the ServiceThread has been closed
    // by then. Callable from any thread, at any time.
    class Reply {
    public:
        void operator()(UiTask task) const;

    private:
        friend class ServiceThread;
        struct Mailbox;
        explicit Reply(std::shared_ptr<Mailbox> mailbox) : m_mailbox(std::move(mailbox)) {}
        std::shared_ptr<Mailbox> m_mailbox;
    };

    static constexpr int kQuitWaitMs = 1000;
    // For close(): wait however long the thread takes.
    static constexpr int kWaitForever = -1;

    explicit ServiceThread(QString name);
    // close(kQuitWaitMs), unless closed already.
    ~ServiceThread();
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    // Runs `work` on the thread, in the order posted; the thread starts with
    // the first. Nothing runs once the thread is closed.
    void post(std::function<void(const Reply&)> work);
    // Runs on the thread as it ends, after its last work: frees what the
    // works made there. Set it before the first post.
    void setOnEnd(std::function<void()> onEnd);

    // Drops every reply still on its way, asks the thread to end and waits
    // for that at most `waitMs` (or for good: kWaitForever). A thread still
    // busy by then (stuck in a call that does not return) is left to end by
    // itself, and frees itself then.
    void close(int waitMs);
    bool isStarted() const { return m_worker != nullptr; }

    // Threads left to end by themselves that have not ended yet.
    static int abandonedCount();

private:
    class Inbox;
    class Worker;

    QString m_name;
    std::function<void()> m_onEnd;
    Inbox* m_inbox;
    std::shared_ptr<Reply::Mailbox> m_mailbox;
    Worker* m_worker = nullptr;
    bool m_closed = false;
};

} // namespace tiko
