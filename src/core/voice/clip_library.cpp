/*
 * Answers which audio belongs to a clip id from two places: a map of asset clips built once, and a
 * recordings folder checked on disk at each query. load prepares both, and a failure in one is
 * logged and leaves the other usable. Lookups go through recordedFile first and fall back to the
 * map. File names are built only from ids that pass isClipId.
 */
#include "core/voice/clip_library.h"

#include "core/voice/clip_id.h"

#include "models/errors.h"
#include "platform/asset_bundle.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tiko {

namespace {

const QString kVoicePrefix = QStringLiteral("assets/voice/");
const QString kAssetsPrefix = QStringLiteral("assets/");
const QString kFolderName = QStringLiteral("tiko_voice");

QString join(const QString& folder, const QString& name)
{
    return QDir::toNativeSeparators(folder) + QDir::separator() + name;
}

// The file name of an asset clip carries its language and id, optionally
// after a prefix of the author's ("lesson1_ar_0123456789.mp3").
const QRegularExpression& assetClipPattern()
{
    // The language must start the name or follow an underscore, so "star_0123456789.mp3" does not
    // match, and \z refuses anything after the extension. Only the id is captured, which is enough
    // because clipId hashes the language too. The extensions repeat those in extensions(), so a
    // new format has to be added in both.
    static const QRegularExpression pattern(
        QStringLiteral("(?:^|_)(?:ar|en)_([0-9a-f]{10})\\.(?:m4a|aac|mp3|wav|ogg)\\z"));
    return pattern;
}

QHash<QString, QString> indexAssetClips(const ClipLibrary::Environment& env)
{
    QHash<QString, QString> clips;
    try {
        const QStringList paths = env.manifest();
        for (const QString& path : paths) {
            if (!path.startsWith(kVoicePrefix))
                continue;
            // Only the last part of the path is matched, so clips may lie in subfolders of the
            // voice folder.
            const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
            const QRegularExpressionMatch m = assetClipPattern().match(fileName);
            if (m.hasMatch())
                clips.insert(m.captured(1), path); // a later file with the same id wins
        }
    } catch (...) {
        qWarning().noquote() << "Voice clip manifest unavailable: " + errorText(std::current_exception());
    }
    return clips;
}

QString samePlaceKey(const QString& path)
{
    // The canonical path resolves links, so two spellings of one folder compare equal. It is empty
    // for a path that does not exist, hence the fallback to the cleaned absolute path.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// Brings the recordings of version 1.0.1 into a recordings folder that was
// just created, so that it happens once and never overwrites newer ones.
void copyRecordingsFrom10x(const ClipLibrary::Environment& env, const QString& newFolder)
{
    // This call stands outside the try below, so an exception from it reaches
    // prepareRecordingsFolder, which logs it and still returns the folder.
    const std::optional<QString> appData = env.appData ? env.appData() : std::nullopt;
    if (!appData)
        return;
    const QString oldFolder = join(join(join(*appData, QStringLiteral("Tiko World")), QStringLiteral("Vorad Dade Tiko")),
                                   kFolderName);
    try {
        const QFileInfo old(oldFolder);
        if (!old.exists())
            return;
        if (samePlaceKey(oldFolder) == samePlaceKey(newFolder))
            return;
        const QDir dir(oldFolder);
        // Listing an unreadable folder would just give no entries, so it is checked here to get a
        // log line instead of a silent empty copy.
        if (!old.isDir() || !dir.isReadable())
            throw ArgumentError(QStringLiteral("Cannot list %1").arg(oldFolder));
        const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& entry : entries) {
            QFile file(entry.filePath());
            // QFile::copy refuses to replace an existing file, so a recording already in the new
            // folder stays as it is.
            if (!file.copy(join(newFolder, entry.fileName())))
                throw ArgumentError(
                    QStringLiteral("Cannot copy %1: %2").arg(QDir::toNativeSeparators(entry.filePath()), file.errorString()));
        }
    } catch (...) {
        qWarning().noquote() << "Could not copy voice recordings from 1.0.1: " + errorText(std::current_exception());
    }
}

std::optional<QString> prepareRecordingsFolder(const ClipLibrary::Environment& env)
{
    std::optional<QString> folder;
    try {
        const QString support = env.supportFolder();
        if (support.isEmpty())
            throw ArgumentError(QStringLiteral("No application-support folder"));
        // The path is set before the folder is made, so it is returned even when mkpath fails. The
        // result is empty only when there is no support folder or asking for it throws.
        folder = join(support, kFolderName);
        // Must be read before mkpath, after which the folder exists either way and the copy would
        // never run.
        const bool existed = QFileInfo(*folder).isDir();
        if (!QDir().mkpath(*folder))
            throw ArgumentError(QStringLiteral("Cannot create %1").arg(*folder));
        if (!existed)
            copyRecordingsFrom10x(env, *folder);
    } catch (...) {
        qWarning().noquote() << "Voice recordings folder unavailable: " + errorText(std::current_exception());
    }
    return folder;
}

} // namespace

ClipLibrary::Environment ClipLibrary::systemEnvironment(const AssetBundle& assets)
{
    // The bundle is captured by value, so the environment does not depend on the caller's
    // reference. AppDataLocation contains the organisation and application names, which must be
    // set on the application before load asks for it.
    return Environment{
        [assets] { return assets.manifest(); },
        [] { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); },
        []() -> std::optional<QString> {
            if (!qEnvironmentVariableIsSet("APPDATA"))
                return std::nullopt;
            return qEnvironmentVariable("APPDATA");
        },
    };
}

const QStringList& ClipLibrary::extensions()
{
    static const QStringList list{QStringLiteral("m4a"), QStringLiteral("aac"), QStringLiteral("mp3"),
                                  QStringLiteral("wav"), QStringLiteral("ogg")};
    return list;
}

Future<ClipLibrary> ClipLibrary::load(const Environment& environment)
{
    // All the work, including the copying of old recordings, is done before this returns; the
    // future is already complete.
    QHash<QString, QString> clips = indexAssetClips(environment);
    std::optional<QString> folder = prepareRecordingsFolder(environment);
    return Future<ClipLibrary>::ready(ClipLibrary(std::move(clips), std::move(folder)));
}

ClipLibrary::ClipLibrary(QHash<QString, QString> assetClips, std::optional<QString> recordingsDir)
    : m_assetClips(std::move(assetClips)), m_recordingsDir(std::move(recordingsDir))
{
}

std::optional<QString> ClipLibrary::recordedFile(const QString& id) const
{
    // Only a clip id names a recording: anything else could point the file
    // name out of the recordings folder.
    if (!m_recordingsDir || !isClipId(id))
        return std::nullopt;
    // Tries "ar_0123456789.m4a" first and the ogg name last, so with several formats of one id the
    // m4a is used. The "ar_" prefix must match the one in recordingPath, or new recordings would
    // not be found.
    for (const QString& ext : extensions()) {
        const QString path = join(*m_recordingsDir, QStringLiteral("ar_") + id + QLatin1Char('.') + ext);
        if (QFileInfo(path).isFile())
            return path;
    }
    return std::nullopt;
}

QString ClipLibrary::recordingPath(const QString& id) const
{
    if (!m_recordingsDir || !isClipId(id))
        return {};
    // Uses m4a, the first extension recordedFile tries, so a new recording takes precedence over
    // one of the same id in another format.
    return join(*m_recordingsDir, QStringLiteral("ar_") + id + QStringLiteral(".m4a"));
}

QString ClipLibrary::recordingTempPath(const QString& id) const
{
    if (!m_recordingsDir || !isClipId(id))
        return {};
    // The extra ".recording" keeps the name apart from every name recordedFile builds, so an
    // unfinished take is not played.
    return join(*m_recordingsDir, QStringLiteral("ar_") + id + QStringLiteral(".recording.m4a"));
}

bool ClipLibrary::hasClips() const
{
    // Looks for any file without checking its name; a folder that does not exist counts as empty.
    return !m_assetClips.isEmpty() || (m_recordingsDir && !QDir(*m_recordingsDir).isEmpty(QDir::Files));
}

std::optional<AudioSource> ClipLibrary::sourceFor(const QString& id) const
{
    if (std::optional<QString> recorded = recordedFile(id))
        return AudioSource::file(*recorded);
    const auto it = m_assetClips.constFind(id);
    if (it == m_assetClips.constEnd())
        return std::nullopt;
    QString path = *it;
    // The map keeps full paths, but the audio source gets them without the first folder:
    // "assets/voice/ar_0123456789.mp3" becomes "voice/ar_0123456789.mp3".
    if (path.startsWith(kAssetsPrefix))
        path = path.mid(kAssetsPrefix.size());
    return AudioSource::asset(path);
}

} // namespace tiko
