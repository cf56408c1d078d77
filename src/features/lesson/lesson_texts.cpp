/*
 * Supplies the wording of the lesson screen in English or Arabic, the results sentence with its
 * counted noun, and a ready-made map button. The texts are plain values chosen at the time of the
 * call, so a caller has to ask again after a language change.
 */
#include "features/lesson/lesson_texts.h"

#include "content/counted_noun.h"
#include "core/providers/providers.h"
#include "core/router/paths.h"
#include "core/theme.h"
#include "core/animation_providers.h"
#include "widgets/primary_button.h"

namespace tiko {

LessonTexts lessonTexts(AppLang lang)
{
    if (lang == AppLang::en)
        return {.failed = QStringLiteral("Couldn't load the lessons"),
                .letsGo = QStringLiteral("Let's go!"),
                .map = QStringLiteral("Map"),
                .again = QStringLiteral("Play again"),
                .next = QStringLiteral("Next lesson"),
                .home = QStringLiteral("Home"),
                .right = QStringLiteral("Right!"),
                .notRight = QStringLiteral("Not quite."),
                .close = QStringLiteral("Close the lesson"),
                .hearAgain = QStringLiteral("Hear Tiko again")};
    // Every language other than English ends up here.
    return {.failed = QStringLiteral("حدث خطأ في تحميل الدروس"),
            .letsGo = QStringLiteral("يلا بينا!"),
            .map = QStringLiteral("الخريطة"),
            .again = QStringLiteral("العب تاني"),
            .next = QStringLiteral("الدرس التالي"),
            .home = QStringLiteral("البيت"),
            .right = QStringLiteral("صح!"),
            .notRight = QStringLiteral("مش كده."),
            .close = QStringLiteral("اقفل الدرس"),
            .hearAgain = QStringLiteral("اسمع تيكو تاني")};
}

QString firstTryRight(const NumFmt& fmt, int right, int total)
{
    static const CountedNoun answers{QStringLiteral("إجابة"), QStringLiteral("إجابتين"), QStringLiteral("إجابات"),
                                     true, QStringLiteral("answer"), QStringLiteral("answers")};
    if (fmt.lang == AppLang::en)
        return QString::number(right) + QStringLiteral(" of ") + QString::number(total)
            + QStringLiteral(" right on the first try");
    // Digits are converted last, over the finished sentence, so the count inside the noun phrase
    // and the total get the same digit style: 12 and 13 become ١٢ and ١٣ together.
    return fmt.digits(counted(answers, right, AppLang::ar) + QStringLiteral(" صح من أول مرة من ")
                      + QString::number(total));
}

// The button comes back without a parent, so the caller's layout must adopt it. Its label is fixed
// at creation, and `container` must outlive it, since the click handler keeps a pointer to it.
PrimaryButton* newMapButton(ProviderContainer& container, Subject subject, AppLang lang)
{
    auto* map = new PrimaryButton(container.read(frameClockProvider()), lessonTexts(lang).map);
    map->setObjectName(QStringLiteral("mapButton"));
    map->setLeadingIcon(Icon::map);
    map->setColors(Qt::white, palette::ink);
    ProviderContainer* c = &container;
    QObject::connect(map, &QAbstractButton::clicked, map, [c, subject] {
        c->read(routerProvider()).go(paths::subject(subject));
    });
    return map;
}

} // namespace tiko
