#pragma once

#include "core/number_format.h"
#include "models/app_lang.h"

#include <QString>

namespace tiko {

// What the card tells the parent about recording: why none began, or why
// the last one was not kept.
enum class RecordingNotice {
    none,
    noSoundSystem,
    noMicrophone,
    microphoneUnavailable,
    couldNotStart,
    failed,
    empty,
};

// The voice studio's own texts, one set per interface language.
struct VoiceStudioTexts {
    QString preparing;
    QString title;
    QString filter;
    QString folderTooltip;
    QString back;
    QString instruction;
    QString recording;
    QString starting;
    QString recorded;
    QString notRecorded;
    QString previous;
    QString record;
    QString stop;
    QString play;
    QString next;
    QString deleteTooltip;
    QString noSoundSystem;
    QString noMicrophone;
    QString microphoneUnavailable;
    QString couldNotStart;
    QString recordingFailed;
    QString recordingEmpty;
    QString earlierKept; // after recordingFailed or recordingEmpty, when the line had a recording
    QString progressMiddle; // between the recorded count and the counted lines
    QString progressEnd;    // after the counted lines
    QString deleteQuestion;
    QString deleteExplanation;
    QString confirmDelete;
    QString cancel;
    QString folderUnavailable; // followed by the folder's path on a line of its own

    static const VoiceStudioTexts& of(AppLang lang);

    // The text of `notice`; "" for none.
    QString notice(RecordingNotice notice, bool earlierKept) const;

    // "3 of 120 lines recorded", "٣ من ١٢٠ جملة متسجلة", "٠ من ٥ جمل متسجلة".
    QString progress(const NumFmt& fmt, int recordedCount, int lineCount) const;
};

} // namespace tiko
