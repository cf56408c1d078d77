#include "platform/qt_sound_effect_player.h"

#include "models/errors.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace tiko {

QtSoundEffectPlayer::QtSoundEffectPlayer(AssetBundle assets, Future<void> backendReady)
    : m_assets(std::move(assets)), m_backendReady(std::move(backendReady))
{
}

QtSoundEffectPlayer::~QtSoundEffectPlayer()
{
    if (m_effect)
        QObject::disconnect(m_effect.get(), nullptr, &m_context, nullptr);
}

Future<void> QtSoundEffectPlayer::stop()
{
    if (m_effect)
        m_effect->stop();
    return Future<void>::ready();
}

Future<void> QtSoundEffectPlayer::play(const AudioSource& source)
{
    const QString file =
        source.kind == AudioSource::Kind::asset ? m_assets.filePath(QStringLiteral("assets/") + source.path) : source.path;
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return Future<void>::failedWith(ArgumentError(QStringLiteral("No sound file \"%1\"").arg(source.path)));
    if (!m_backendReady.isDone())
        return Future<void>::ready(); // sound is not up yet: silent, not late
    if (!m_effect) {
        m_effect = std::make_unique<QSoundEffect>();
        QObject::connect(m_effect.get(), &QSoundEffect::statusChanged, &m_context, [this] { onStatusChanged(); });
    }
    const QUrl url = QUrl::fromLocalFile(file);
    if (m_effect->source() != url)
        m_effect->setSource(url);
    switch (m_effect->status()) {
    case QSoundEffect::Ready:
        m_effect->play();
        return Future<void>::ready();
    case QSoundEffect::Error:
        return Future<void>::failedWith(ArgumentError(QStringLiteral("Cannot decode \"%1\"").arg(source.path)));
    default:
        m_waiting.emplace_back();
        return m_waiting.back().future();
    }
}

void QtSoundEffectPlayer::onStatusChanged()
{
    const QSoundEffect::Status status = m_effect->status();
    if (status != QSoundEffect::Ready && status != QSoundEffect::Error)
        return;
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    if (waiting.empty())
        return;
    if (status == QSoundEffect::Ready)
        m_effect->play();
    const QString file = QFileInfo(m_effect->source().toLocalFile()).fileName();
    for (Promise<void>& p : waiting) {
        if (status == QSoundEffect::Ready)
            p.complete();
        else
            p.failWith(ArgumentError(QStringLiteral("Cannot decode \"%1\"").arg(file)));
    }
}

} // namespace tiko
