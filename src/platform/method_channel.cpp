/*
 * Routes named calls to the handler registered for their channel and turns each answer into a
 * completed or failed future. invoke() only queues the work and returns; lookup, handler and reply
 * all run later from the event loop.
 */
#include "platform/method_channel.h"

#include <QMetaObject>
#include <QPointer>

namespace tiko {

// Code "busy" with message "try later" reads "busy: try later"; without a message the code stands
// alone. The base is initialised first, so code is still whole when the text is built.
ChannelError::ChannelError(QString code, QString message)
    : TikoError(message.isEmpty() ? code : code + QStringLiteral(": ") + message), m_code(std::move(code))
{
}

MethodChannelRegistry::MethodChannelRegistry(QObject* parent) : QObject(parent) {}

void MethodChannelRegistry::setHandler(const QString& channel, Handler handler)
{
    if (handler)
        m_handlers.insert(channel, std::move(handler));
    else
        m_handlers.remove(channel);
}

Future<QVariant> MethodChannelRegistry::invoke(const QString& channel, const QString& method,
                                               const QVariant& argument)
{
    Promise<QVariant> reply;
    // Queued: the handler runs from the event loop, in call order.
    QMetaObject::invokeMethod(
        this,
        [this, channel, method, argument, reply]() mutable {
            // Looked up when the call runs, not when it was made: a handler set or removed in
            // between counts.
            const auto it = m_handlers.constFind(channel);
            if (it == m_handlers.constEnd()) {
                reply.failWith(ChannelError(QStringLiteral("unimplemented"),
                                            QStringLiteral("No handler for method %1 on channel %2").arg(method, channel)));
                return;
            }
            ChannelReply answer;
            try {
                answer = (*it)(method, argument);
            } catch (const std::exception& e) {
                // A standard exception from the handler reaches the caller as a ChannelError
                // instead of escaping into the event loop.
                answer = ChannelReply::failure(QStringLiteral("error"), QString::fromUtf8(e.what()));
            }
            switch (answer.kind) {
            case ChannelReply::Kind::success: reply.complete(answer.result); break;
            case ChannelReply::Kind::error: reply.failWith(ChannelError(answer.code, answer.message)); break;
            case ChannelReply::Kind::notImplemented:
                // The same code as for a missing handler, so isNotImplemented() covers both cases.
                reply.failWith(ChannelError(QStringLiteral("unimplemented"),
                                            QStringLiteral("Method %1 is not implemented on channel %2").arg(method, channel)));
                break;
            }
        },
        Qt::QueuedConnection);
    return reply.future();
}

} // namespace tiko
