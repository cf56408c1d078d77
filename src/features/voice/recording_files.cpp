/*
 * Works out which files belong to a line's recording and moves a finished one into place.
 * RecordingFiles::of() names them; keepRecording() checks the temporary file, swaps it in through
 * replaceFile(), and only then removes recordings in other formats.
 */
#include "features/voice/recording_files.h"

#include "core/voice/clip_library.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace tiko {

std::optional<RecordingFiles> RecordingFiles::of(const ClipLibrary& library, const QString& id)
{
    const QString final = library.recordingPath(id);
    if (final.isEmpty())
        return std::nullopt;
    RecordingFiles files{library.recordingTempPath(id), final, {}};
    // The stem keeps its dot, so "x.wav" gives "x." and an extension is appended without one.
    const QString stem = final.left(final.lastIndexOf(QLatin1Char('.')) + 1);
    for (const QString& ext : ClipLibrary::extensions())
        if (stem + ext != final)
            files.others.append(stem + ext);
    return files;
}

bool replaceFile(const QString& source, const QString& target)
{
    if (!QFileInfo::exists(target))
        return QFile::rename(source, target);
    // A rename does not replace a file on every system: the old one steps
    // aside first and comes back if the new one cannot take its place.
    const QString aside = target + QStringLiteral(".old");
    // QFile::rename() does not overwrite, so a leftover from an earlier swap would block the next
    // step.
    QFile::remove(aside);
    if (!QFile::rename(target, aside))
        return false;
    if (!QFile::rename(source, target)) {
        QFile::rename(aside, target);
        return false;
    }
    QFile::remove(aside);
    return true;
}

RecordingOutcome keepRecording(const RecordingFiles& files, qint64 playableMs)
{
    // A missing file has size 0 and counts as empty too. 299 ms is dropped, 300 ms is kept.
    if (QFileInfo(files.temp).size() <= 0 || playableMs < kShortestRecordingMs) {
        dropRecording(files);
        return RecordingOutcome::empty;
    }
    if (!replaceFile(files.temp, files.final)) {
        qWarning().noquote() << "Could not save the recording: " + files.final;
        dropRecording(files);
        return RecordingOutcome::failed;
    }
    // The new recording is already in place, so a file that cannot be deleted is only logged and
    // the outcome stays saved.
    for (const QString& other : files.others)
        if (QFileInfo::exists(other) && !QFile::remove(other))
            qWarning().noquote() << "Could not delete the older recording: " + other;
    return RecordingOutcome::saved;
}

void dropRecording(const RecordingFiles& files)
{
    if (QFileInfo::exists(files.temp) && !QFile::remove(files.temp))
        qWarning().noquote() << "Could not delete the unfinished recording: " + files.temp;
}

} // namespace tiko
