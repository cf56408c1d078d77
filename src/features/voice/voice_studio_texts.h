#pragma once

#include "models/app_lang.h"

#include <QString>

namespace tiko {

// The voice studio's own texts, one set per interface language.
struct VoiceStudioTexts {
    QString preparing;
    QString title;
    QString filter;
    QString folderTooltip;
    QString instruction;
    QString recording;
    QString recorded;
    QString notRecorded;
    QString previous;
    QString record;
    QString stop;
    QString play;
    QString next;
    QString deleteTooltip;
    QString microphoneRefused;
    QString progressMiddle; // between the recorded count and the number of lines
    QString progressEnd;    // after the number of lines
    QString deleteQuestion;
    QString deleteExplanation;
    QString confirmDelete;
    QString cancel;
    QString folderUnavailable; // followed by the folder's path on a line of its own

    static const VoiceStudioTexts& of(AppLang lang);

    // "3 of 120 lines recorded", with the numbers already formatted.
    QString progress(const QString& recordedCount, const QString& lineCount) const
    {
        return recordedCount + progressMiddle + lineCount + progressEnd;
    }
};

} // namespace tiko
