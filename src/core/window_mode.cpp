/*
 * Passes the wanted full-screen state to the host as a method call and turns an error into a log
 * line.
 */
#include "core/window_mode.h"

#include <QDebug>

namespace tiko {

Future<void> WindowMode::setFullScreen(MethodChannelRegistry& channels, bool enabled)
{
    return channels.invoke(kWindowChannel, QStringLiteral("setFullScreen"), QVariant(enabled))
        .onError([](std::exception_ptr e) { qDebug().noquote() << "Full screen switch failed: " + errorText(e); });
}

} // namespace tiko
