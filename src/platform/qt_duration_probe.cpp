#include "platform/qt_duration_probe.h"

#include "models/errors.h"

#include <QAudioOutput>
#include <QDebug>
#include <QMediaPlayer>
#include <QMetaObject>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace tiko {

QtDurationProbe::QtDurationProbe(Scheduler& scheduler)
    : m_scheduler(scheduler), m_output(std::make_unique<QAudioOutput>()), m_player(std::make_unique<QMediaPlayer>())
{
    // Loading a file readies its sound for an output; nothing is played.
    m_output->setMuted(true);
    m_player->setAudioOutput(m_output.get());
    QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, &m_context,
                     [this](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
                             finishSoon(m_player->duration());
                     });
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, &m_context,
                     [this](QMediaPlayer::Error, const QString& error) {
                         if (!m_pending)
                             return;
                         qWarning().noquote() << "Recording cannot be played: " + error;
                         finishSoon(0);
                     });
}

// From the next turn of the event loop: the player is not given a new source
// from inside its own notification.
void QtDurationProbe::finishSoon(qint64 ms)
{
    QMetaObject::invokeMethod(
        &m_context, [this, ms, request = m_request] { finish(request, ms); }, Qt::QueuedConnection);
}

QtDurationProbe::~QtDurationProbe()
{
    m_scheduler.cancel(m_timer);
    QObject::disconnect(m_player.get(), nullptr, &m_context, nullptr);
    m_player.reset(); // before its output
}

Future<qint64> QtDurationProbe::measure(const QString& path)
{
    if (std::optional<Promise<qint64>> earlier = std::exchange(m_pending, std::nullopt))
        earlier->failWith(CancelledError(QStringLiteral("A newer file is being read")));
    m_scheduler.cancel(m_timer);
    ++m_request;
    Promise<qint64> pending;
    m_pending = pending;
    m_timer = m_scheduler.after(kTimeoutMs, &m_context, [this] {
        m_timer = 0;
        m_player->setSource(QUrl());
        if (std::optional<Promise<qint64>> late = std::exchange(m_pending, std::nullopt))
            late->failWith(TimeoutError(QStringLiteral("The recording could not be read in time")));
    });
    m_player->setSource(QUrl::fromLocalFile(path)); // may answer at once
    return pending.future();
}

void QtDurationProbe::finish(quint64 request, qint64 ms)
{
    if (request != m_request)
        return;
    std::optional<Promise<qint64>> pending = std::exchange(m_pending, std::nullopt);
    if (!pending)
        return;
    m_scheduler.cancel(std::exchange(m_timer, 0));
    // The file is let go before anyone moves or deletes it.
    m_player->setSource(QUrl());
    pending->complete(std::max<qint64>(ms, 0));
}

} // namespace tiko
