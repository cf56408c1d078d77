#pragma once

#include "models/errors.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tiko {

// The one completion type of the program. Everything runs on the UI thread:
// a Future completes once, with a value or an error, and runs each callback
// exactly once: at completion, or at once when added to a completed Future.
// Callbacks run in the order they were added.

template <class T>
class Future;
template <class T>
class Promise;

namespace detail {

template <class T>
struct Stored {
    using type = T;
};
template <>
struct Stored<void> {
    using type = std::monostate;
};

template <class T>
struct FutureState {
    using Value = typename Stored<T>::type;
    bool done = false;
    std::optional<Value> value;
    std::exception_ptr error;
    std::vector<std::function<void()>> callbacks;

    void finish()
    {
        done = true;
        auto pending = std::move(callbacks);
        callbacks.clear();
        for (auto& cb : pending)
            cb();
    }
};

template <class X>
struct IsFuture : std::false_type {};
template <class X>
struct IsFuture<Future<X>> : std::true_type {
    using inner = X;
};

// What `fn` returns when called with a Future<T>'s value (or with nothing).
template <class T, class Fn>
struct ResultOf {
    using type = std::invoke_result_t<Fn, const typename Stored<T>::type&>;
};
template <class Fn>
struct ResultOf<void, Fn> {
    using type = std::invoke_result_t<Fn>;
};

// The value type of the Future that `then` returns for a callback result R.
template <class R>
struct FutureInner {
    using type = R;
};
template <class X>
struct FutureInner<Future<X>> {
    using type = X;
};

} // namespace detail

template <class T>
class Future {
public:
    using Value = typename detail::Stored<T>::type;

    // A Future that is still waiting; only a Promise can complete it.
    Future() : m_state(std::make_shared<detail::FutureState<T>>()) {}

    static Future ready(Value value = Value())
    {
        Future f;
        f.m_state->value.emplace(std::move(value));
        f.m_state->done = true;
        return f;
    }

    static Future failed(std::exception_ptr error)
    {
        Future f;
        f.m_state->error = std::move(error);
        f.m_state->done = true;
        return f;
    }

    template <class E>
    static Future failedWith(E error)
    {
        return failed(std::make_exception_ptr(std::move(error)));
    }

    bool isDone() const { return m_state->done; }
    bool hasValue() const { return m_state->done && !m_state->error; }
    bool hasError() const { return m_state->done && m_state->error != nullptr; }
    const Value& value() const { return *m_state->value; }
    std::exception_ptr error() const { return m_state->error; }
    QString errorMessage() const { return errorText(m_state->error); }

    // The same shared completion: true when both observe one operation.
    bool sameAs(const Future& other) const { return m_state == other.m_state; }

    void onDone(std::function<void()> callback) const
    {
        if (!m_state->done) {
            m_state->callbacks.push_back(std::move(callback));
            return;
        }
        const auto keep = m_state; // alive while the callback runs, whatever it frees
        callback();
    }

    // Runs `fn` with the value once it is there; an error skips `fn` and passes
    // on. `fn` may return a plain value, nothing, or another Future; whatever
    // it throws becomes the error of the returned Future.
    template <class Fn>
    auto then(Fn fn) const
    {
        using R = typename detail::ResultOf<T, Fn>::type;
        using Inner = typename detail::FutureInner<R>::type;
        Promise<Inner> next;
        // The callback lives in this state, so it holds the state weakly: a
        // Future that never completes is freed with its chain, not kept by it.
        // It runs only while the state is alive (completing it, or at once).
        std::weak_ptr<detail::FutureState<T>> weak = m_state;
        onDone([weak, next, fn = std::move(fn)]() mutable {
            const auto state = weak.lock();
            if (state->error) {
                next.fail(state->error);
                return;
            }
            try {
                if constexpr (detail::IsFuture<R>::value) {
                    R inner = callWith(fn, *state);
                    std::weak_ptr<detail::FutureState<Inner>> innerState = inner.m_state;
                    inner.onDone([innerState, next]() mutable { next.completeFrom(R(innerState.lock())); });
                } else if constexpr (std::is_void_v<R>) {
                    callWith(fn, *state);
                    next.complete();
                } else {
                    next.complete(callWith(fn, *state));
                }
            } catch (...) {
                next.fail(std::current_exception());
            }
        });
        return next.future();
    }

    // Runs `fn` with the error, if there is one; the returned Future completes
    // when `fn` has run, with no error.
    Future<void> onError(std::function<void(std::exception_ptr)> fn) const;

private:
    template <class Fn>
    static decltype(auto) callWith(Fn& fn, detail::FutureState<T>& state)
    {
        if constexpr (std::is_void_v<T>)
            return fn();
        else
            return fn(*state.value);
    }

    explicit Future(std::shared_ptr<detail::FutureState<T>> state) : m_state(std::move(state)) {}

    friend class Promise<T>;
    template <class>
    friend class Future;
    std::shared_ptr<detail::FutureState<T>> m_state;
};

template <class T>
class Promise {
public:
    using Value = typename detail::Stored<T>::type;

    Promise() = default;

    Future<T> future() const { return m_future; }
    bool isDone() const { return m_future.isDone(); }

    // Completing a second time does nothing: the first outcome stands.
    void complete(Value value = Value())
    {
        if (m_future.m_state->done)
            return;
        m_future.m_state->value.emplace(std::move(value));
        const auto keep = m_future.m_state; // alive until every callback has run
        keep->finish();
    }

    void fail(std::exception_ptr error)
    {
        if (m_future.m_state->done)
            return;
        m_future.m_state->error = std::move(error);
        const auto keep = m_future.m_state;
        keep->finish();
    }

    template <class E>
    void failWith(E error)
    {
        fail(std::make_exception_ptr(std::move(error)));
    }

    void completeFrom(const Future<T>& other)
    {
        if (other.hasError())
            fail(other.error());
        else if constexpr (std::is_void_v<T>)
            complete();
        else
            complete(other.value());
    }

private:
    Future<T> m_future;
};

template <class T>
Future<void> Future<T>::onError(std::function<void(std::exception_ptr)> fn) const
{
    Promise<void> next;
    std::weak_ptr<detail::FutureState<T>> weak = m_state; // as in then()
    onDone([weak, next, fn = std::move(fn)]() mutable {
        const auto state = weak.lock();
        if (state->error)
            fn(state->error);
        next.complete();
    });
    return next.future();
}

} // namespace tiko
