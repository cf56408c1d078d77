#include "features/voice/voice_studio_texts.h"

#include "content/counted_noun.h"

namespace tiko {

QString VoiceStudioTexts::progress(const NumFmt& fmt, int recordedCount, int lineCount) const
{
    static const CountedNoun lines{QStringLiteral("جملة"), QStringLiteral("جملتين"), QStringLiteral("جمل"), true,
                                   QStringLiteral("line"), QStringLiteral("lines")};
    return fmt.digits(QString::number(recordedCount) + progressMiddle + counted(lines, lineCount, fmt.lang)
                      + progressEnd);
}

const VoiceStudioTexts& VoiceStudioTexts::of(AppLang lang)
{
    static const VoiceStudioTexts english{
        QStringLiteral("Preparing the lines…"),
        QStringLiteral("Tiko's voice studio"),
        QStringLiteral("Not recorded only"),
        QStringLiteral("Open recordings folder"),
        QStringLiteral("Read the line in Tiko's voice: press Record, speak, then press Stop."),
        QStringLiteral("🔴 ") + QStringLiteral("Recording…"),
        QStringLiteral("🎙️ ") + QStringLiteral("Getting the microphone ready…"),
        QStringLiteral("✅ ") + QStringLiteral("Recorded"),
        QStringLiteral("Not recorded yet"),
        QStringLiteral("Previous"),
        QStringLiteral("Record"),
        QStringLiteral("Stop"),
        QStringLiteral("Play"),
        QStringLiteral("Next"),
        QStringLiteral("Delete recording"),
        QStringLiteral("No sound system is running on this computer, so nothing can be recorded."),
        QStringLiteral("No microphone was found. Plug one in and try again."),
        QStringLiteral("The microphone cannot be opened: another program may be using it, or access to it is off in "
                       "the device settings."),
        QStringLiteral("The recording could not start. Please try again."),
        QStringLiteral("The recording did not work, so it was not saved."),
        QStringLiteral("The recording was empty or too short, so it was not saved."),
        QStringLiteral(" Your earlier recording is kept."),
        QStringLiteral(" of "),
        QStringLiteral(" recorded"),
        QStringLiteral("Delete this recording?"),
        QStringLiteral("Tiko will read this line in her usual voice again."),
        QStringLiteral("Delete"),
        QStringLiteral("Cancel"),
        QStringLiteral("The recordings folder could not be opened: no file browser started. The folder is here:"),
    };
    static const VoiceStudioTexts arabic{
        QStringLiteral("بنجهز الجمل..."),
        QStringLiteral("استوديو صوت تيكو"),
        QStringLiteral("غير المسجلة بس"),
        QStringLiteral("فتح مجلد التسجيلات"),
        QStringLiteral("اقرا الجملة بصوت تيكو: دوس تسجيل، اتكلم، وبعدين دوس إيقاف."),
        QStringLiteral("🔴 ") + QStringLiteral("بيسجل دلوقتي..."),
        QStringLiteral("🎙️ ") + QStringLiteral("بنجهز الميكروفون..."),
        QStringLiteral("✅ ") + QStringLiteral("متسجلة"),
        QStringLiteral("لسه متسجلتش"),
        QStringLiteral("السابق"),
        QStringLiteral("تسجيل"),
        QStringLiteral("إيقاف"),
        QStringLiteral("تشغيل"),
        QStringLiteral("التالي"),
        QStringLiteral("مسح التسجيل"),
        QStringLiteral("مفيش نظام صوت شغال على الكمبيوتر ده، فمينفعش نسجل."),
        QStringLiteral("مفيش ميكروفون متوصل. وصّل ميكروفون وجرب تاني."),
        QStringLiteral("الميكروفون مش بيفتح: يمكن برنامج تاني شغال عليه، أو الإذن بتاعه مقفول من الإعدادات."),
        QStringLiteral("التسجيل مبدأش. جرب تاني."),
        QStringLiteral("التسجيل منفعش، فمتحفظش."),
        QStringLiteral("التسجيل كان فاضي أو قصير قوي، فمتحفظش."),
        QStringLiteral(" التسجيل اللي قبله لسه موجود."),
        QStringLiteral(" من "),
        QStringLiteral(" متسجلة"),
        QStringLiteral("نمسح التسجيل ده؟"),
        QStringLiteral("تيكو هترجع تقرا الجملة دي بصوتها العادي."),
        QStringLiteral("امسح"),
        QStringLiteral("إلغاء"),
        QStringLiteral("مقدرناش نفتح مجلد التسجيلات لأن مفيش برنامج ملفات اشتغل. المجلد موجود هنا:"),
    };
    return lang == AppLang::en ? english : arabic;
}

QString VoiceStudioTexts::notice(RecordingNotice notice, bool kept) const
{
    switch (notice) {
    case RecordingNotice::none:
        return {};
    case RecordingNotice::noSoundSystem:
        return noSoundSystem;
    case RecordingNotice::noMicrophone:
        return noMicrophone;
    case RecordingNotice::microphoneUnavailable:
        return microphoneUnavailable;
    case RecordingNotice::couldNotStart:
        return couldNotStart;
    case RecordingNotice::failed:
        return recordingFailed + (kept ? earlierKept : QString());
    case RecordingNotice::empty:
        return recordingEmpty + (kept ? earlierKept : QString());
    }
    return {};
}

} // namespace tiko
