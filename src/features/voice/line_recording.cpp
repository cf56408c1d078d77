/*
 * Takes one recording from the microphone check to a settled file, as a chain of futures. start()
 * checks the microphone, waits for silence and goes on to startRecorder(); stop() and the
 * destructor end the recorder and let settleFile() turn the result into a notice. m_files marks a
 * file that still has to be settled, while m_recording is set only after the recorder has reported
 * its start. Later steps test a QPointer to m_context before they touch the object.
 */
#include "features/voice/line_recording.h"

#include <QDebug>
#include <QPointer>

namespace tiko {

namespace {

RecordingNotice noticeFor(MicrophoneState state)
{
    switch (state) {
    case MicrophoneState::ready:
        return RecordingNotice::none;
    case MicrophoneState::noSoundSystem:
        return RecordingNotice::noSoundSystem;
    case MicrophoneState::noMicrophone:
        return RecordingNotice::noMicrophone;
    case MicrophoneState::unavailable:
        return RecordingNotice::microphoneUnavailable;
    }
    // Reached only by a value outside the enumerators; without a default case compilers can warn
    // when a new state is not handled.
    return RecordingNotice::microphoneUnavailable;
}

// What becomes of the file once the recorder has stopped.
Future<RecordingNotice> settleFile(const Future<qint64>& stopped, const RecordingFiles& files)
{
    Promise<RecordingNotice> notice;
    // The lambda holds its own copy of files, so the file is settled even if the LineRecording
    // that passed them is gone.
    stopped.onDone([stopped, files, notice]() mutable {
        if (stopped.hasError()) {
            qWarning().noquote() << "Recording could not be finished: " + stopped.errorMessage();
            dropRecording(files);
            notice.complete(RecordingNotice::failed);
            return;
        }
        switch (keepRecording(files, stopped.value())) {
        case RecordingOutcome::saved:
            notice.complete(RecordingNotice::none);
            return;
        case RecordingOutcome::empty:
            notice.complete(RecordingNotice::empty);
            return;
        case RecordingOutcome::failed:
            notice.complete(RecordingNotice::failed);
            return;
        }
    });
    return notice.future();
}

} // namespace

LineRecording::LineRecording(std::unique_ptr<AudioRecorder> recorder, Scheduler& scheduler)
    : m_recorder(std::move(recorder)), m_scheduler(scheduler)
{
}

// Without m_files there is nothing to settle and the recorder goes with the object. Otherwise
// ownership moves into the callbacks, which use only `keep` and the scheduler, not this object;
// the scheduler therefore has to outlive them.
LineRecording::~LineRecording()
{
    if (!m_files)
        return;
    std::shared_ptr<AudioRecorder> keep(std::move(m_recorder));
    Scheduler& scheduler = m_scheduler;
    settleFile(keep->stop(), *m_files).onDone([keep, &scheduler] { scheduler.after(0, [keep] {}); });
}

Future<RecordingNotice> LineRecording::start(std::optional<RecordingFiles> files, std::function<Future<void>()> silence)
{
    const QPointer<QObject> alive(&m_context);
    const Future<RecordingNotice> begun = m_recorder->checkMicrophone().then(
        [this, alive, files, silence = std::move(silence)](MicrophoneState state) -> Future<RecordingNotice> {
            // A ready microphone whose LineRecording has gone also ends here, and noticeFor() then
            // gives none.
            if (state != MicrophoneState::ready || !alive)
                return Future<RecordingNotice>::ready(noticeFor(state));
            return silence().then([this, alive, files] {
                return alive ? startRecorder(files) : Future<RecordingNotice>::ready(RecordingNotice::none);
            });
        });
    // The screen waits for an answer whatever went wrong on the way.
    Promise<RecordingNotice> notice;
    // An error becomes the value couldNotStart, so the caller gets a notice to show instead of a
    // failed future.
    begun.onDone([begun, notice]() mutable {
        if (begun.hasError()) {
            qWarning().noquote() << "Recording could not start: " + begun.errorMessage();
            notice.complete(RecordingNotice::couldNotStart);
            return;
        }
        notice.complete(begun.value());
    });
    return notice.future();
}

Future<RecordingNotice> LineRecording::startRecorder(const std::optional<RecordingFiles>& files)
{
    if (!files)
        return Future<RecordingNotice>::ready(RecordingNotice::none); // nowhere to record to
    // Set before the recorder starts, so that a stop() or the destructor coming during the start
    // still settles the file.
    m_files = files;
    const Future<void> started = m_recorder->start(files->temp, RecordingConfig{});
    Promise<RecordingNotice> notice;
    const QPointer<QObject> alive(&m_context);
    started.onDone([this, alive, started, notice]() mutable {
        if (alive && m_files && started.hasError()) {
            qWarning().noquote() << "Recording could not start: " + started.errorMessage();
            // The recorder may have begun the file; the earlier recording stays.
            const RecordingFiles begun = *std::exchange(m_files, std::nullopt);
            m_recorder->stop().onDone([begun, notice]() mutable {
                dropRecording(begun);
                notice.complete(RecordingNotice::couldNotStart);
            });
            return;
        }
        // If m_files has been emptied meanwhile, the recording is already over and must not be
        // marked as running.
        if (alive && m_files)
            m_recording = true;
        notice.complete(RecordingNotice::none);
    });
    return notice.future();
}

Future<RecordingNotice> LineRecording::stop()
{
    if (!m_files)
        return Future<RecordingNotice>::ready(RecordingNotice::none);
    // isRecording() turns false at once, while m_files stays until the file is settled.
    m_recording = false;
    const QPointer<QObject> alive(&m_context);
    return settleFile(m_recorder->stop(), *m_files).then([this, alive](RecordingNotice notice) {
        if (alive)
            m_files.reset();
        return notice;
    });
}

} // namespace tiko
