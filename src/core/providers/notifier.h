#pragma once

#include "core/app_api.h"
#include "platform/future.h"

#include <QObject>
#include <QPointer>

#include <utility>

namespace tiko {

// Something whose value watchers rebuild on: `changed` fires after the value
// has been replaced.
class TIKO_APP_API NotifierBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();
};

// Holds one immutable record and replaces it whole on every change. Every
// replacement notifies, even when the new record equals the old one.
template <class T>
class StateNotifier : public NotifierBase {
public:
    explicit StateNotifier(T initial = T()) : m_state(std::move(initial)) {}
    const T& state() const { return m_state; }

protected:
    void setState(T next)
    {
        m_state = std::move(next);
        emit changed();
    }
    // Replaces the record at once and tells the watchers on the next turn of
    // the event loop: for a change made while some of them may be halfway
    // through being destroyed.
    void setStateLater(T next)
    {
        m_state = std::move(next);
        QMetaObject::invokeMethod(this, [this] { emit changed(); }, Qt::QueuedConnection);
    }

private:
    T m_state;
};

// A value that notifies only when it really changes: what a selection of one
// field of a larger record gives its watchers.
template <class T>
class ValueNotifier : public NotifierBase {
public:
    explicit ValueNotifier(T initial = T()) : m_value(std::move(initial)) {}
    const T& value() const { return m_value; }

    void set(T next)
    {
        if (next == m_value)
            return;
        m_value = std::move(next);
        emit changed();
    }

private:
    T m_value;
};

// A value that arrives later: loading, then data or an error. `changed` fires
// once, when the pending operation completes.
template <class T>
class AsyncValue : public NotifierBase {
public:
    explicit AsyncValue(Future<T> pending) : m_future(std::move(pending))
    {
        if (!m_future.isDone()) {
            QPointer<AsyncValue> self(this);
            m_future.onDone([self] {
                if (self)
                    emit self->changed();
            });
        }
    }

    const Future<T>& future() const { return m_future; }
    bool isLoading() const { return !m_future.isDone(); }
    bool hasValue() const { return m_future.hasValue(); }
    bool hasError() const { return m_future.hasError(); }
    const T& value() const { return m_future.value(); }
    QString errorMessage() const { return m_future.errorMessage(); }

private:
    Future<T> m_future;
};

} // namespace tiko
