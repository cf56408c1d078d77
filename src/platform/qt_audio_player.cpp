/*
 * Plays one clip at a time through a media player that is made on first use, after the media back
 * end is ready if there is one. play() returns a future that settles when playback starts, fails,
 * times out or is replaced or stopped. After the start, the end of the clip or an error goes to
 * m_onEnd instead. m_starting holds the unsettled start, m_playing tells whether an end is still
 * to be reported, and m_request marks delayed starts as outdated.
 */
#include "platform/qt_audio_player.h"

#include "models/errors.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

namespace tiko {

QtAudioPlayer::QtAudioPlayer(AssetBundle assets, Scheduler& scheduler, MediaBackend* backend)
    : m_assets(std::move(assets)), m_scheduler(scheduler), m_backend(backend)
{
}

void QtAudioPlayer::makePlayer()
{
    if (m_player)
        return;
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    QObject::connect(m_player.get(), &QMediaPlayer::playbackStateChanged, &m_context,
                     [this](QMediaPlayer::PlaybackState state) {
                         if (state == QMediaPlayer::PlayingState)
                             onPlaying();
                     });
    QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, &m_context,
                     [this](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia)
                             onEnded();
                         else if (status == QMediaPlayer::InvalidMedia)
                             onError(QStringLiteral("Invalid media"));
                     });
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, &m_context,
                     [this](QMediaPlayer::Error, const QString& error) { onError(error); });
    QObject::connect(m_player.get(), &QMediaPlayer::positionChanged, &m_context, [this](qint64 position) {
        // Proof that something really played; onEnded() uses it to tell a real end from a silent
        // one.
        if (m_playing && position > 0)
            m_heard = true;
    });
}

QtAudioPlayer::~QtAudioPlayer()
{
    m_scheduler.cancel(m_startTimer);
    // The player goes before its output.
    if (m_player)
        QObject::disconnect(m_player.get(), nullptr, &m_context, nullptr);
    m_player.reset();
}

QString QtAudioPlayer::fileOf(const AudioSource& source) const
{
    if (source.kind == AudioSource::Kind::asset)
        return m_assets.filePath(QStringLiteral("assets/") + source.path);
    return source.path;
}

Future<void> QtAudioPlayer::play(const AudioSource& source)
{
    const QString file = fileOf(source);
    // Checked before anything is changed: a missing file leaves the current clip playing.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return Future<void>::failedWith(ArgumentError(QStringLiteral("No audio file \"%1\"").arg(source.path)));
    // An earlier play() still waiting for its start completes without an error. This has to come
    // before the new promise and timer are stored, since it clears both.
    settleStart();
    // From here on the old clip's end is no longer reported.
    m_playing = false;
    m_heard = false;
    Promise<void> starting;
    m_starting = starting;
    // Runs from the request, so waiting for the back end counts towards the limit as well.
    m_startTimer = m_scheduler.after(kStartTimeoutMs, &m_context, [this] {
        m_startTimer = 0;
        if (std::optional<Promise<void>> start = takeStart()) {
            // There may be no player yet if the back end was not ready in time.
            if (m_player)
                m_player->stop();
            start->failWith(ArgumentError(QStringLiteral("Playback did not start")));
        }
    });
    const quint64 request = ++m_request;
    if (m_backend)
        m_backend->needPlayers();
    if (!m_backend || m_backend->playersReady().isDone()) {
        startPlayback(file);
    } else {
        const QPointer<QObject> alive(&m_context);
        m_backend->playersReady().onDone([this, alive, request, file] {
            // A later play() or stop() has changed m_request, and a timeout has emptied
            // m_starting; in both cases this start is no longer wanted.
            if (alive && request == m_request && m_starting)
                startPlayback(file);
        });
    }
    return starting.future();
}

void QtAudioPlayer::startPlayback(const QString& file)
{
    makePlayer();
    m_player->setSource(QUrl::fromLocalFile(file));
    m_player->play();
}

Future<void> QtAudioPlayer::stop()
{
    // Makes a start that still waits for the back end drop out when its turn comes.
    ++m_request;
    // Cleared before the player stops, so that signals from stopping are not reported as an end.
    m_playing = false;
    if (m_player)
        m_player->stop();
    settleStart();
    return Future<void>::ready();
}

std::optional<Promise<void>> QtAudioPlayer::takeStart()
{
    m_scheduler.cancel(m_startTimer);
    m_startTimer = 0;
    std::optional<Promise<void>> start = std::move(m_starting);
    // Moving from an optional leaves it holding a moved-from value, so it must be emptied for
    // later checks to see no start.
    m_starting.reset();
    return start;
}

void QtAudioPlayer::settleStart()
{
    // Taken out first: completing runs the waiter, which may start another clip.
    if (std::optional<Promise<void>> start = takeStart())
        start->complete();
}

void QtAudioPlayer::onPlaying()
{
    // Set before the waiter runs, because the waiter may call stop() and its false must be the
    // last word.
    m_playing = true;
    settleStart();
}

void QtAudioPlayer::onEnded()
{
    if (!m_playing)
        return;
    // An empty or unreadable file can come to its "end" at once, silent.
    const bool nothingPlayed = !m_heard && m_player->duration() <= 0;
    ended(nothingPlayed ? std::optional<QString>(QStringLiteral("The clip ended with nothing played")) : std::nullopt);
}

void QtAudioPlayer::onError(const QString& error)
{
    // Before the start the error belongs to the future from play(), afterwards to m_onEnd. A
    // second report of the same failure finds neither and is ignored.
    if (std::optional<Promise<void>> start = takeStart()) {
        start->failWith(ArgumentError(error));
        return;
    }
    if (m_playing)
        ended(error);
}

void QtAudioPlayer::ended(const std::optional<QString>& error)
{
    // Cleared before the callback, which may start the next clip.
    m_playing = false;
    if (m_onEnd)
        m_onEnd(error);
}

} // namespace tiko
