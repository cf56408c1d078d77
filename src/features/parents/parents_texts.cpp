/*
 * Builds the two complete text sets, English and Arabic, and composes the lines that carry a name
 * or a number. Callers get one of the two through `of` and call the composing methods on it; those
 * pick their wording by the set's own `lang`, so a builder has to set that field along with the
 * labels. Star totals, grades and accuracies arrive as finished strings, which leaves the choice
 * of digits to the caller.
 */
#include "features/parents/parents_texts.h"

#include "l10n/counted_texts.h"

#include <algorithm>

namespace tiko {

namespace {

// A field without a line here stays an empty string and shows as a blank label, so a new text
// needs a line in both builders.
ParentsTexts english()
{
    ParentsTexts t;
    // The member defaults to Arabic. Without this line the labels would be English while the
    // composed lines came out in Arabic.
    t.lang = AppLang::en;
    t.titleLocked = QStringLiteral("Grown-ups only");
    t.titleUnlocked = QStringLiteral("Parents");
    t.wrongAnswer = QStringLiteral("Wrong answer");
    t.progress = QStringLiteral("Progress");
    t.noProfiles = QStringLiteral("No lessons played yet");
    t.deleteTooltip = QStringLiteral("Delete profile");
    t.cancel = QStringLiteral("Cancel");
    t.confirmDelete = QStringLiteral("Delete");
    t.voiceStudioTitle = QStringLiteral("Tiko's voice studio");
    t.voiceStudioSubtitle = QStringLiteral("Read the line in Tiko's voice: press Record, speak, then press Stop.");
    t.settings = QStringLiteral("Settings");
    t.language = QStringLiteral("Language");
    t.arabicDigits = QStringLiteral("Arabic digits (١٢٣)");
    t.narration = QStringLiteral("Tiko's voice");
    t.speechRate = QStringLiteral("Speech speed");
    t.sounds = QStringLiteral("Sound effects");
    t.fullScreen = QStringLiteral("Full screen (F11 on, Esc off)");
    t.calmMode = QStringLiteral("Calm mode (nothing moves or shakes)");
    t.back = QStringLiteral("Back");
    t.boy = QStringLiteral("Boy");
    t.girl = QStringLiteral("Girl");
    t.progressPage = QStringLiteral("Weeks and report");
    return t;
}

ParentsTexts arabic()
{
    ParentsTexts t;
    t.lang = AppLang::ar;
    t.titleLocked = QStringLiteral("للكبار فقط");
    t.titleUnlocked = QStringLiteral("ركن الأهل");
    t.wrongAnswer = QStringLiteral("إجابة غير صحيحة");
    t.progress = QStringLiteral("التقدّم");
    t.noProfiles = QStringLiteral("لم يلعب أي درس بعد");
    t.deleteTooltip = QStringLiteral("حذف الملف");
    t.cancel = QStringLiteral("إلغاء");
    t.confirmDelete = QStringLiteral("حذف");
    t.voiceStudioTitle = QStringLiteral("استوديو صوت تيكو");
    t.voiceStudioSubtitle = QStringLiteral("اقرا الجملة بصوت تيكو: دوس تسجيل، اتكلم، وبعدين دوس إيقاف.");
    t.settings = QStringLiteral("الإعدادات");
    t.language = QStringLiteral("اللغة");
    t.arabicDigits = QStringLiteral("أرقام عربية (١٢٣)");
    t.narration = QStringLiteral("صوت تيكو");
    t.speechRate = QStringLiteral("سرعة الكلام");
    t.sounds = QStringLiteral("المؤثرات الصوتية");
    t.fullScreen = QStringLiteral("ملء الشاشة (F11 للتشغيل، Esc للخروج)");
    t.calmMode = QStringLiteral("الوضع الهادي (مفيش حركة ولا هزّ)");
    t.back = QStringLiteral("رجوع");
    t.boy = QStringLiteral("ولد");
    t.girl = QStringLiteral("بنت");
    t.progressPage = QStringLiteral("الأسابيع والتقرير");
    return t;
}

} // namespace

const ParentsTexts& ParentsTexts::of(AppLang lang)
{
    // Both sets are built on the first call, whichever language is asked for, and live until the
    // program ends, so a caller may keep the returned reference.
    static const ParentsTexts en = english();
    static const ParentsTexts ar = arabic();
    // Arabic is the fallback: a language other than English would get it too.
    return lang == AppLang::en ? en : ar;
}

QString ParentsTexts::gateQuestion(int a, int b) const
{
    // QString::number ignores the locale and writes Western digits, so 12 and 3 give "12 × 3" in
    // both sets and the English question reads "What is 12 × 3?".
    const QString factors = QString::number(a) + QStringLiteral(" × ") + QString::number(b);
    return lang == AppLang::en ? QStringLiteral("What is ") + factors + QLatin1Char('?')
                               : QStringLiteral("كم ناتج ") + factors + QStringLiteral("؟");
}

QString ParentsTexts::grade(const QString& number) const
{
    return (lang == AppLang::en ? QStringLiteral("Grade ") : QStringLiteral("الصف ")) + number;
}

QString ParentsTexts::separator() const
{
    // Never a raised dot: beside Arabic-Indic digits it reads as the zero "٠".
    return lang == AppLang::en ? QStringLiteral(" – ") : QStringLiteral("، ");
}

// With "12" the English result is " – ⭐ 12". In Arabic the direction mark has to come before the
// separator, so that the separator is ordered with the text after it.
QString ParentsTexts::starsAfterName(const QString& stars) const
{
    // Only signs and digits: the Arabic one is marked right to left so that
    // it reads on from the name.
    return (lang == AppLang::ar ? QStringLiteral("\u200F") : QString()) + separator() + QStringLiteral("⭐ ") + stars;
}

QString ParentsTexts::deleteQuestion(const QString& name) const
{
    // The name is joined in as it is, not filled in with arg(), so a name containing "%1" stays
    // unchanged.
    return lang == AppLang::en ? QStringLiteral("Delete ") + name + QStringLiteral("'s profile and all their progress?")
                               : QStringLiteral("هل تريد حذف ملف ") + name + QStringLiteral(" وكل تقدّمه؟");
}

QString ParentsTexts::subjectLine(const NumFmt& fmt, int done, int count, const QString& accuracy) const
{
    // The count is worded from `fmt` alone, the separator below from this set's `lang`, so both
    // have to be for the same language.
    QString line = lessonsDone(fmt, done, count);
    // An empty string means there is no accuracy: the line then ends after the count, with neither
    // separator nor percent sign.
    if (!accuracy.isEmpty()) {
        // With Arabic-Indic digits the percent sign is Arabic too.
        const bool arabicDigits = std::any_of(accuracy.cbegin(), accuracy.cend(),
                                              [](QChar c) { return c >= QChar(0x0660) && c <= QChar(0x0669); });
        // The sign follows the digits, not the language: "65" gets "%", "٦٥" gets "٪", even in an
        // English line. One Arabic-Indic digit is enough to decide.
        line += separator() + accuracy + (arabicDigits ? QChar(0x066A) : QLatin1Char('%'));
    }
    return line;
}

} // namespace tiko
