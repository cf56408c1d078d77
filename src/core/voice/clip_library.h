#pragma once

#include "platform/audio_player.h"
#include "platform/future.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tiko {

class AssetBundle;

// Which sentences have a voice clip, and where it is: asset clips shipped
// under "assets/voice/", and recordings a parent made in the voice studio.
// A recording always wins. Asset clips are indexed once; recordings are
// looked up on disk at every query, so a clip recorded or deleted in the
// studio counts from the very next sentence.
class ClipLibrary {
public:
    // Where `load` looks. Each function may throw; `load` logs and goes on.
    struct Environment {
        // Every asset path, "assets/voice/a_ar_0123456789.m4a" and so on.
        std::function<QStringList()> manifest;
        // The per-user application-support folder; "" when there is none.
        std::function<QString()> supportFolder;
        // The variable APPDATA, where an earlier installation kept its files.
        std::function<std::optional<QString>()> appData;
    };
    static Environment systemEnvironment(const AssetBundle& assets);

    // Extensions a clip may have, in the order recordings are looked for.
    static const QStringList& extensions();

    // Indexes the asset clips, makes sure the recordings folder exists and,
    // when it had to be created, brings over the recordings of the earlier
    // installation. Never fails.
    static Future<ClipLibrary> load(const Environment& environment);

    ClipLibrary() = default;
    ClipLibrary(QHash<QString, QString> assetClips, std::optional<QString> recordingsDir);

    // The recording of this id, trying each extension in order. An id that
    // is not a clip id has none.
    std::optional<QString> recordedFile(const QString& id) const;
    // Where the studio records this id; "" without a recordings folder or
    // for an id that is not a clip id.
    QString recordingPath(const QString& id) const;
    // Where a recording of this id is written until it is known to be good,
    // beside recordingPath; no query takes it for a clip. "" as above.
    QString recordingTempPath(const QString& id) const;
    bool isBundled(const QString& id) const { return m_assetClips.contains(id); }
    bool hasClip(const QString& id) const { return recordedFile(id) || isBundled(id); }
    // Whether any sentence has a clip now: an asset clip or a file in the
    // recordings folder.
    bool hasClips() const;
    // A recording, else the asset clip, else nothing (speak it instead).
    std::optional<AudioSource> sourceFor(const QString& id) const;

    // Clip id -> full asset path.
    const QHash<QString, QString>& assetClips() const { return m_assetClips; }
    const std::optional<QString>& recordingsDir() const { return m_recordingsDir; }

private:
    QHash<QString, QString> m_assetClips;
    std::optional<QString> m_recordingsDir;
};

} // namespace tiko
