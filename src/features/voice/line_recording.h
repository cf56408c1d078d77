#pragma once

#include "features/voice/recording_files.h"
#include "features/voice/voice_studio_texts.h"
#include "platform/audio_recorder.h"
#include "platform/scheduler.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace tiko {

// The recording of one line, from Record to Stop, on the studio's recorder:
// the microphone is checked first, the sound is written to the line's
// temporary file, and at the end that file takes the place of the line's
// recording or is dropped (keepRecording).
class LineRecording {
public:
    LineRecording(std::unique_ptr<AudioRecorder> recorder, Scheduler& scheduler);
    // Leaving while recording: the recording is stopped and its file kept or
    // dropped as by stop(); the recorder goes once that is done, from the
    // next turn of the event loop rather than from inside its own notice.
    ~LineRecording();
    LineRecording(const LineRecording&) = delete;
    LineRecording& operator=(const LineRecording&) = delete;

    bool isRecording() const { return m_recording; }

    // Checks the microphone; when it can be used, waits for `silence` (what
    // else is heard stops), then records into `files`. Without files nothing
    // is recorded. Completes with `none` once recording, or with the reason
    // it did not begin (a file it had begun is dropped).
    Future<RecordingNotice> start(std::optional<RecordingFiles> files, std::function<Future<void>()> silence);
    // Completes once the file is kept (`none`) or dropped (why).
    Future<RecordingNotice> stop();

private:
    Future<RecordingNotice> startRecorder(const std::optional<RecordingFiles>& files);

    std::unique_ptr<AudioRecorder> m_recorder;
    Scheduler& m_scheduler;
    QObject m_context; // the steps still on their way check that it is there
    // From the start of the recorder until its file is kept or dropped.
    std::optional<RecordingFiles> m_files;
    bool m_recording = false;
};

} // namespace tiko
