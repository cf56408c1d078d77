#include "features/voice/voice_studio_texts.h"

namespace tiko {

const VoiceStudioTexts& VoiceStudioTexts::of(AppLang lang)
{
    static const VoiceStudioTexts english{
        QStringLiteral("Preparing the lines…"),
        QStringLiteral("Tiko's voice studio"),
        QStringLiteral("Not recorded only"),
        QStringLiteral("Open recordings folder"),
        QStringLiteral("Read the line in Tiko's voice: press Record, speak, then press Stop."),
        QStringLiteral("🔴 ") + QStringLiteral("Recording…"),
        QStringLiteral("✅ ") + QStringLiteral("Recorded"),
        QStringLiteral("Not recorded yet"),
        QStringLiteral("Previous"),
        QStringLiteral("Record"),
        QStringLiteral("Stop"),
        QStringLiteral("Play"),
        QStringLiteral("Next"),
        QStringLiteral("Delete recording"),
        QStringLiteral("Microphone access is off. Allow it in the device settings."),
        QStringLiteral(" of "),
        QStringLiteral(" lines recorded"),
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
        QStringLiteral("✅ ") + QStringLiteral("متسجلة"),
        QStringLiteral("لسه متسجلتش"),
        QStringLiteral("السابق"),
        QStringLiteral("تسجيل"),
        QStringLiteral("إيقاف"),
        QStringLiteral("تشغيل"),
        QStringLiteral("التالي"),
        QStringLiteral("مسح التسجيل"),
        QStringLiteral("الميكروفون مش مسموح له. اسمح بيه من الإعدادات."),
        QStringLiteral(" من "),
        QStringLiteral(" جملة متسجلة"),
        QStringLiteral("نمسح التسجيل ده؟"),
        QStringLiteral("تيكو هترجع تقرا الجملة دي بصوتها العادي."),
        QStringLiteral("امسح"),
        QStringLiteral("إلغاء"),
        QStringLiteral("مقدرناش نفتح مجلد التسجيلات لأن مفيش برنامج ملفات اشتغل. المجلد موجود هنا:"),
    };
    return lang == AppLang::en ? english : arabic;
}

} // namespace tiko
