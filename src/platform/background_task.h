#pragma once

#include "platform/future.h"
#include "platform/service_thread.h"

#include <exception>
#include <functional>
#include <stop_token>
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
// destruction waits (the work may use services that go right after), the
// work looks at its token often.
template <class T>
class BackgroundTask {
public:
    using Work = std::function<T(std::stop_token)>;

    explicit BackgroundTask(Work work) : m_thread(QStringLiteral("background"))
    {
        m_thread.post([this, work = std::move(work), stop = m_stop.get_token()](const ServiceThread::Reply& reply) {
            Outcome outcome = run(work, stop);
            // `this` is only touched by the reply, on the UI thread, and
            // only while the task is there.
            reply([this, outcome = std::move(outcome)]() mutable { deliver(std::move(outcome)); });
        });
    }

    ~BackgroundTask()
    {
        m_stop.request_stop();
        m_thread.close(ServiceThread::kWaitForever);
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

    Promise<T> m_promise;
    std::stop_source m_stop;
    ServiceThread m_thread;
};

} // namespace tiko
