/*
 * Holds the studio's wording in English and Arabic and joins the few sentences that are made of
 * pieces. A caller takes one set from of() and reads its plain fields directly, while progress()
 * and notice() build their text from the fields of that same set. The language of the set and the
 * one inside the NumFmt given to progress() are chosen separately, so a caller has to pass a
 * matching pair or the sentence mixes two languages.
 */
#include "features/voice/voice_studio_texts.h"

#include "content/counted_noun.h"

namespace tiko {

QString VoiceStudioTexts::progress(const NumFmt& fmt, int recordedCount, int lineCount) const
{
    // The first three forms are the Arabic singular, dual and plural, the last two the English
    // singular and plural. Being static, the noun is built once, on the first call.
    static const CountedNoun lines{QStringLiteral("جملة"), QStringLiteral("جملتين"), QStringLiteral("جمل"), true,
                                   QStringLiteral("line"), QStringLiteral("lines")};
    // Only the total is counted together with its noun; the recorded count stands bare. With 2 and
    // 5 in English the pieces are "2", " of ", "5 lines" and " recorded". The digits are converted
    // last, over the joined sentence, so both numbers come out in the same numerals.
    return fmt.digits(QString::number(recordedCount) + progressMiddle + counted(lines, lineCount, fmt.lang)
                      + progressEnd);
}

const VoiceStudioTexts& VoiceStudioTexts::of(AppLang lang)
{
    // Both sets are built on the first call, whichever language is asked for, and live until the
    // program ends, so the returned reference can be kept. The named initialisers have to follow
    // the order of the fields in the struct. A field left out here still compiles and is simply an
    // empty text, so a new field needs an entry in both sets.
    static const VoiceStudioTexts english{
        .preparing = QStringLiteral("Preparing the lines…"),
        .title = QStringLiteral("Tiko's voice studio"),
        .filter = QStringLiteral("Not recorded only"),
        .folderTooltip = QStringLiteral("Open recordings folder"),
        .back = QStringLiteral("Back to the parents' page"),
        .instruction = QStringLiteral("Read the line in Tiko's voice: press Record, speak, then press Stop."),
        .recording = QStringLiteral("🔴 ") + QStringLiteral("Recording…"),
        .starting = QStringLiteral("🎙️ ") + QStringLiteral("Getting the microphone ready…"),
        .recorded = QStringLiteral("✅ ") + QStringLiteral("Recorded"),
        .notRecorded = QStringLiteral("Not recorded yet"),
        .previous = QStringLiteral("Previous"),
        .record = QStringLiteral("Record"),
        .stop = QStringLiteral("Stop"),
        .play = QStringLiteral("Play"),
        .next = QStringLiteral("Next"),
        .deleteTooltip = QStringLiteral("Delete recording"),
        .noSoundSystem = QStringLiteral("No sound system is running on this computer, so nothing can be recorded."),
        .noMicrophone = QStringLiteral("No microphone was found. Plug one in and try again."),
        .microphoneUnavailable =
            QStringLiteral("The microphone cannot be opened: another program may be using it, or access to it is "
                           "off in the device settings."),
        .couldNotStart = QStringLiteral("The recording could not start. Please try again."),
        .recordingFailed = QStringLiteral("The recording did not work, so it was not saved."),
        .recordingEmpty = QStringLiteral("The recording was empty or too short, so it was not saved."),
        .earlierKept = QStringLiteral(" Your earlier recording is kept."),
        .progressMiddle = QStringLiteral(" of "),
        .progressEnd = QStringLiteral(" recorded"),
        .deleteQuestion = QStringLiteral("Delete this recording?"),
        .deleteExplanation = QStringLiteral("Tiko will read this line in her usual voice again."),
        .confirmDelete = QStringLiteral("Delete"),
        .cancel = QStringLiteral("Cancel"),
        .folderUnavailable =
            QStringLiteral("The recordings folder could not be opened: no file browser started. The folder is here:"),
    };
    // The spaces at the edges of progressMiddle, progressEnd and earlierKept belong to the text,
    // as in the English set: the code that joins them adds none, and without them the words would
    // run together.
    static const VoiceStudioTexts arabic{
        .preparing = QStringLiteral("بنجهز الجمل..."),
        .title = QStringLiteral("استوديو صوت تيكو"),
        .filter = QStringLiteral("غير المسجلة بس"),
        .folderTooltip = QStringLiteral("فتح مجلد التسجيلات"),
        .back = QStringLiteral("رجوع لصفحة الأهل"),
        .instruction = QStringLiteral("اقرا الجملة بصوت تيكو: دوس تسجيل، اتكلم، وبعدين دوس إيقاف."),
        .recording = QStringLiteral("🔴 ") + QStringLiteral("بيسجل دلوقتي..."),
        .starting = QStringLiteral("🎙️ ") + QStringLiteral("بنجهز الميكروفون..."),
        .recorded = QStringLiteral("✅ ") + QStringLiteral("متسجلة"),
        .notRecorded = QStringLiteral("لسه متسجلتش"),
        .previous = QStringLiteral("السابق"),
        .record = QStringLiteral("تسجيل"),
        .stop = QStringLiteral("إيقاف"),
        .play = QStringLiteral("تشغيل"),
        .next = QStringLiteral("التالي"),
        .deleteTooltip = QStringLiteral("مسح التسجيل"),
        .noSoundSystem = QStringLiteral("مفيش نظام صوت شغال على الكمبيوتر ده، فمينفعش نسجل."),
        .noMicrophone = QStringLiteral("مفيش ميكروفون متوصل. وصّل ميكروفون وجرب تاني."),
        .microphoneUnavailable =
            QStringLiteral("الميكروفون مش بيفتح: يمكن برنامج تاني شغال عليه، أو الإذن بتاعه مقفول من الإعدادات."),
        .couldNotStart = QStringLiteral("التسجيل مبدأش. جرب تاني."),
        .recordingFailed = QStringLiteral("التسجيل منفعش، فمتحفظش."),
        .recordingEmpty = QStringLiteral("التسجيل كان فاضي أو قصير قوي، فمتحفظش."),
        .earlierKept = QStringLiteral(" التسجيل اللي قبله لسه موجود."),
        .progressMiddle = QStringLiteral(" من "),
        .progressEnd = QStringLiteral(" متسجلة"),
        .deleteQuestion = QStringLiteral("نمسح التسجيل ده؟"),
        .deleteExplanation = QStringLiteral("تيكو هترجع تقرا الجملة دي بصوتها العادي."),
        .confirmDelete = QStringLiteral("امسح"),
        .cancel = QStringLiteral("إلغاء"),
        .folderUnavailable =
            QStringLiteral("مقدرناش نفتح مجلد التسجيلات لأن مفيش برنامج ملفات اشتغل. المجلد موجود هنا:"),
    };
    // Arabic is the fallback: any language other than English gets it.
    return lang == AppLang::en ? english : arabic;
}

// `kept` matters only for a recording that failed or was empty. The notices about a recording that
// never began ignore it.
QString VoiceStudioTexts::notice(RecordingNotice notice, bool kept) const
{
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // notice added without a text.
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
        // With `kept` true the English text reads "The recording did not work, so it was not
        // saved. Your earlier recording is kept."
        return recordingFailed + (kept ? earlierKept : QString());
    case RecordingNotice::empty:
        return recordingEmpty + (kept ? earlierKept : QString());
    }
    // Reached only by a value outside the named notices; it gives an empty text, like none.
    return {};
}

} // namespace tiko
