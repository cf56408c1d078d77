#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tiko {

class ClipLibrary;

// The files of one recording: it is written to `temp` in the recordings
// folder and takes the place of `final` only once it is known to hold sound,
// so that a failed or empty recording never costs the parent the one before.
struct RecordingFiles {
    QString temp;
    QString final;
    // Earlier recordings of the line in other formats; they go once the new
    // one is in place, or they would come back when it is deleted.
    QStringList others;

    // Nothing for an id that names no file (no recordings folder, no clip id).
    static std::optional<RecordingFiles> of(const ClipLibrary& library, const QString& id);
};

enum class RecordingOutcome { saved, empty, failed };

// Less than this is a press of Record and Stop, not a sentence.
constexpr qint64 kShortestRecordingMs = 300;

// Puts a finished recording that plays for `playableMs` in place of the
// line's earlier one when it is long enough, and drops it otherwise. Failed
// when the file could not be put in place; the earlier recording is kept.
RecordingOutcome keepRecording(const RecordingFiles& files, qint64 playableMs);
// Drops a recording that failed.
void dropRecording(const RecordingFiles& files);

// Replaces `target` by `source` (a move); on failure `target` is as it was.
bool replaceFile(const QString& source, const QString& target);

} // namespace tiko
