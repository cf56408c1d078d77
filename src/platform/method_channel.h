#pragma once

#include "platform/future.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

namespace tiko {

// The error of a channel call: the handler's error reply (code and message),
// or "unimplemented" when nobody handles the channel or the method.
class ChannelError : public TikoError {
public:
    ChannelError(QString code, QString message);
    const QString& code() const { return m_code; }
    bool isNotImplemented() const { return m_code == QLatin1String("unimplemented"); }

private:
    QString m_code;
};

// What a handler answers to one call.
struct ChannelReply {
    enum class Kind { success, error, notImplemented };
    Kind kind = Kind::success;
    QVariant result;
    QString code;
    QString message;

    static ChannelReply ok(QVariant result = {}) { return {Kind::success, std::move(result), {}, {}}; }
    static ChannelReply failure(QString code, QString message)
    {
        return {Kind::error, {}, std::move(code), std::move(message)};
    }
    static ChannelReply notImplemented() { return {Kind::notImplemented, {}, {}, {}}; }
};

// The in-process stand-in for the channels between the host and the
// application: a method name and one argument in, a reply out. The host owns
// the registry and registers its handlers; the application calls them. Calls
// are answered in the order they were made, each reply delivered from the
// event loop, never inside the call.
class MethodChannelRegistry : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<ChannelReply(const QString& method, const QVariant& argument)>;

    explicit MethodChannelRegistry(QObject* parent = nullptr);

    // Replaces the channel's handler; an empty handler removes it.
    void setHandler(const QString& channel, Handler handler);
    bool hasHandler(const QString& channel) const { return m_handlers.contains(channel); }

    // Completes with the handler's result, or fails with a ChannelError.
    Future<QVariant> invoke(const QString& channel, const QString& method, const QVariant& argument);

private:
    QHash<QString, Handler> m_handlers;
};

inline const QString kWindowChannel = QStringLiteral("vared_with_tiko/window");

} // namespace tiko
