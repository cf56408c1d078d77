#include "platform/media_backend.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace tiko {

MediaBackend::MediaBackend() : m_thread(QStringLiteral("media")) {}

void MediaBackend::start()
{
    if (m_started)
        return;
    m_started = true;
    m_thread.post([this](const ServiceThread::Reply& reply) {
        // Asking for the devices loads the back end and its device lists.
        QMediaDevices::defaultAudioOutput();
        QMediaDevices::defaultAudioInput();
        reply([this] { m_ready.complete(); });
    });
}

} // namespace tiko
