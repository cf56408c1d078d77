#pragma once

#include "platform/future.h"

#include <QMetaObject>
#include <QObject>

#include <exception>
#include <functional>
#include <stop_token>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>

namespace tiko {

// Runs one piece of work on a thread of its own and completes a Future with
// its outcome on the thread that made the task, through that thread's event
// loop: like every Future, this one is only touched there. The work gets a
// stop_token and must share nothing with the other threads that is not safe
// to share (it makes its own copies of services such as a content repository).
//
// Destroying the task asks the work to stop, waits for its thread and drops
// an outcome not yet delivered, so the Future then never completes. Since
// destruction waits, the work looks at its token often.
template <class T>
class BackgroundTask {
public:
    using Work = std::function<T(std::stop_token)>;

    explicit BackgroundTask(Work work)
    {
        try {
            m_thread = std::jthread([this, work = std::move(work)](std::stop_token stop) {
                Outcome outcome = run(work, stop);
                // Queued to the task's own object: when the task goes first,
                // the object takes the undelivered call with it.
                QMetaObject::invokeMethod(
                    &m_home, [this, outcome = std::move(outcome)]() mutable { deliver(std::move(outcome)); },
                    Qt::QueuedConnection);
            });
        } catch (const std::system_error&) {
            m_promise.fail(std::current_exception()); // no thread to be had
        }
    }

    ~BackgroundTask()
    {
        m_thread.request_stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    Future<T> future() const { return m_promise.future(); }

private:
    using Value = typename Promise<T>::Value;
    using Outcome = std::variant<Value, std::exception_ptr>;

    static Outcome run(const Work& work, std::stop_token stop)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                work(std::move(stop));
                return Value();
            } else {
                return work(std::move(stop));
            }
        } catch (...) {
            return std::current_exception();
        }
    }

    void deliver(Outcome outcome)
    {
        if (auto* error = std::get_if<std::exception_ptr>(&outcome))
            m_promise.fail(*error);
        else
            m_promise.complete(std::move(std::get<Value>(outcome)));
    }

    // Declared first so that it goes last, after the thread has been joined.
    QObject m_home;
    Promise<T> m_promise;
    std::jthread m_thread;
};

} // namespace tiko
