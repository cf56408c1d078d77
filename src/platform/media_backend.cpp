#include "platform/media_backend.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>

namespace tiko {

MediaBackend::MediaBackend() : m_thread(QStringLiteral("media")) {}

void MediaBackend::start()
{
    if (m_started)
        return;
    m_started = true;
    m_thread.post([this](const ServiceThread::Reply& reply) {
        // Asking for the devices loads the audio back end and its lists.
        QMediaDevices::defaultAudioOutput();
        QMediaDevices::defaultAudioInput();
        reply([this] { m_devices.complete(); });
    });
    if (m_playersWanted)
        loadPlayers();
}

void MediaBackend::needPlayers()
{
    m_playersWanted = true;
    if (m_started)
        loadPlayers();
}

void MediaBackend::loadPlayers()
{
    if (m_playersLoading)
        return;
    m_playersLoading = true;
    m_thread.post([this](const ServiceThread::Reply& reply) {
        // The formats it can decode come from the media framework, which
        // loads (and, the first time, scans its plug-ins) to tell.
        QMediaFormat().supportedFileFormats(QMediaFormat::Decode);
        {
            // A player made and dropped here loads the libraries of its
            // pipeline, so that making the real one later takes little.
            QMediaPlayer player;
            QAudioOutput output;
            player.setAudioOutput(&output);
        }
        reply([this] { m_players.complete(); });
    });
}

} // namespace tiko
