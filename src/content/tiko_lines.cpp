/*
 * Holds the fixed sentences and hands them out in the form for a boy or a girl. The texts sit in
 * function-local statics, built at first use and not changed afterwards. A getter takes its line
 * from there, by name, by star count or by a random pick, and passes it through saidTo. The only
 * state that changes is the phrase memory behind praise and encourage.
 */
#include "content/tiko_lines.h"

#include "content/random.h"

#include <QHash>

#include <algorithm>

namespace tiko {

namespace {

// For lines whose Arabic is the same for every child. The number of arguments chooses between this
// and the overload below. All of them are plain C strings, so the compiler cannot catch a wrong
// order: Arabic comes first, English last.
LocalizedText line(const char* ar, const char* en)
{
    return LocalizedText::of(QString::fromUtf8(ar), QString::fromUtf8(en));
}

// A line that speaks to the child, with its Arabic said to a boy and to a girl.
LocalizedText line(const char* arBoy, const char* arGirl, const char* en)
{
    return LocalizedText::of(QString::fromUtf8(arBoy), QString::fromUtf8(arGirl), QString::fromUtf8(en));
}

// Returns a copy, so the stored line keeps both of its forms for the next caller.
LocalizedText saidTo(const LocalizedText& text, Gender gender)
{
    return gender == Gender::girl ? text.forGirl() : text;
}

// The phrase book's sentences that screens say in their own places.
struct ScreenLines {
    // This is the line that welcome() gives.
    LocalizedText onboardingGreeting =
        line("أهلًا بيك! أنا تيكو، عندي تمن سنين. يلا نتعلم ونلعب مع بعض!",
             "أهلًا بيكي! أنا تيكو، عندي تمن سنين. يلا نتعلم ونلعب مع بعض!",
             "Hi! I'm Tiko, I'm 8 years old. Let's learn and play together!");
    LocalizedText profileForm =
        line("أهلًا! أنا تيكو. قولّي اسمك واختار صورتك!", "Hi! I'm Tiko. Tell me your name and pick your picture!");
    LocalizedText homeGreeting = line("تحب نتعلم إيه النهارده؟", "تحبي نتعلم إيه النهارده؟", "What shall we learn today?");
    LocalizedText mapBubble = line("اختار درس من الخريطة!", "اختاري درس من الخريطة!", "Pick a lesson on the map!");
    LocalizedText letsGo = line("يلا بينا!", "Let's go!");
    LocalizedText rightAnswer =
        line("بص، دي الإجابة الصح. دوس عليها!", "بصّي، دي الإجابة الصح. دوسي عليها!", "Look, this is the right answer. Tap it!");
    // Said by no screen; listed so that it can be recorded.
    LocalizedText nextActivity = line("يلا على اللعبة اللي بعدها!", "On to the next activity!");
    LocalizedText newSticker = line("خدت ستيكر جديد!", "خدتي ستيكر جديد!", "You got a new sticker!");
    LocalizedText timeUp = line("برافو عليك! كده خلص وقت اللعب بتاع النهارده. يلا نرتاح شوية!",
                                "برافو عليكي! كده خلص وقت اللعب بتاع النهارده. يلا نرتاح شوية!",
                                "Well done! That's all our play time for today. Let's rest now!");
    LocalizedText resting = line("تيكو بترتاح دلوقتي. أشوفك بكره يا بطل، باي باي!",
                                 "تيكو بترتاح دلوقتي. أشوفك بكره يا بطلة، باي باي!",
                                 "Tiko is resting now. See you tomorrow, bye bye!");
};

// Built once, at the first call. The reference stays valid until the program ends.
const ScreenLines& screenLines()
{
    static const ScreenLines lines;
    return lines;
}

// Results lines for 3, 2 and 1 stars, in that order.
const QList<LocalizedText>& resultsLines()
{
    // results() finds its line by position, so the order is part of the contract: index 0 is 3
    // stars, index 2 is 1 star.
    static const QList<LocalizedText> lines{
        line("واو! تلات نجوم! إنت عبقري!", "واو! تلات نجوم! إنتي عبقرية!", "Wow! 3 stars! You are a genius!"),
        line("شغل حلو أوي! نجمتين!", "Great work! 2 stars!"),
        line("برافو إنك حاولت! العب تاني عشان تجمع نجوم أكتر", "برافو إنك حاولتي! العبي تاني عشان تجمعي نجوم أكتر",
             "Nice try! Play again to collect more stars"),
    };
    return lines;
}

// The phrase memory lasts the whole run, so that the same praise never comes
// twice in a row even across lessons. Draws are unseeded: no replay needed.
struct PhraseMemory {
    Random rng;
    // From a list's address to the index last picked from it. The address as key asks for lists
    // that live as long as the program, like the statics below; a copy of a list would count as a
    // new one, with no memory.
    QHash<const QList<LocalizedText>*, int> last;
};

// One memory for both lists. pick changes it without a lock, so praise and encourage belong on one
// thread.
PhraseMemory& memory()
{
    static PhraseMemory m;
    return m;
}

// Uniform over every index but the one returned last time for this list.
const LocalizedText& pick(const QList<LocalizedText>& list)
{
    PhraseMemory& m = memory();
    const int n = int(list.size());
    const auto last = m.last.constFind(&list);
    int i = 0;
    // Draws from one index fewer and steps over the last one. With n = 4 and last index 1, the
    // draw is 0, 1 or 2 and becomes 0, 2 or 3, each equally likely. Drawing again until the index
    // differs would give the same odds with an open number of draws.
    if (last != m.last.constEnd() && n >= 2) {
        i = m.rng.nextInt(n - 1);
        if (i >= *last)
            ++i;
    } else {
        // The first pick from a list, or a list of one line, which can only repeat. An empty list
        // ends here with the RangeError of nextInt(0).
        i = m.rng.nextInt(n);
    }
    // Replaces the index stored for this list. It has to come after the last use of `last`,
    // because inserting may invalidate the iterator.
    m.last.insert(&list, i);
    return list.at(i);
}

} // namespace

// Returns the static itself and not a copy, since pick remembers by its address. Lines can be
// added freely: pick reads the size at each call.
const QList<LocalizedText>& TikoLines::praiseLines()
{
    static const QList<LocalizedText> lines{
        line("برافو عليك! 🎉", "برافو عليكي! 🎉", "Great job! 🎉"),
        line("جميل أوي!", "Excellent!"),
        line("شاطر! إجابة صح", "شاطرة! إجابة صح", "Well done! That's right"),
        line("تحفة! إنت بطل", "تحفة! إنتي بطلة", "Awesome! You're a star"),
        line("شاطر أوي أوي!", "شاطرة أوي أوي!", "So clever!"),
        line("هايل! كمّل كده يا بطل", "هايل! كمّلي كده يا بطلة", "Brilliant! Keep going, champ"),
        // Written alike, said apart: the kasra makes the girl's "your" heard.
        line("عاش! إجابتك صح خالص", "عاش! إجابتِك صح خالص", "Way to go! That's exactly right"),
        line("الله عليك! إنت ركّزت كويس", "الله عليكي! إنتي ركّزتي كويس", "Wonderful! You really focused"),
        line("ممتاز! إنت فاهمها كويس", "ممتاز! إنتي فاهماها كويس", "Perfect! You really get it"),
        line("حلو أوي كده! إنت ماشي صح", "حلو أوي كده! إنتي ماشية صح", "Very nice! You're on the right track"),
    };
    return lines;
}

// A separate list object, and so a separate entry in the phrase memory: a praise between two
// encouragements does not make pick forget the earlier one.
const QList<LocalizedText>& TikoLines::encourageLines()
{
    static const QList<LocalizedText> lines{
        line("جرّب تاني، إنت تقدر!", "جرّبي تاني، إنتي تقدري!", "Try again, you can do it!"),
        line("قربت خالص! فكّر تاني", "قربتي خالص! فكّري تاني", "So close! Think again"),
        line("مش مشكلة، إحنا بنتعلم من الغلط", "That's okay, mistakes help us learn"),
    };
    return lines;
}

LocalizedText TikoLines::praise(Gender child)
{
    return saidTo(pick(praiseLines()), child);
}

LocalizedText TikoLines::encourage(Gender child)
{
    return saidTo(pick(encourageLines()), child);
}

LocalizedText TikoLines::results(int stars, Gender child)
{
    // The clamp keeps the index within the three lines: 3 stars give index 0, 1 star gives 2, and
    // 0 or less is treated as 1 star, so it also gives 2.
    return saidTo(resultsLines().at(3 - std::clamp(stars, 1, 3)), child);
}

LocalizedText TikoLines::rightAnswer(Gender child)
{
    return saidTo(screenLines().rightAnswer, child);
}

LocalizedText TikoLines::welcome(Gender child)
{
    return saidTo(screenLines().onboardingGreeting, child);
}

LocalizedText TikoLines::homeGreeting(Gender child)
{
    return saidTo(screenLines().homeGreeting, child);
}

LocalizedText TikoLines::mapBubble(Gender child)
{
    return saidTo(screenLines().mapBubble, child);
}

LocalizedText TikoLines::newSticker(Gender child)
{
    return saidTo(screenLines().newSticker, child);
}

LocalizedText TikoLines::timeUp(Gender child)
{
    return saidTo(screenLines().timeUp, child);
}

LocalizedText TikoLines::resting(Gender child)
{
    return saidTo(screenLines().resting, child);
}

QList<LocalizedText> TikoLines::all()
{
    const ScreenLines& screen = screenLines();
    // Put together by hand: 5 lines here, then 10 praises, 3 encouragements, 2 screen lines, 3
    // results and 3 more screen lines make 26. A new ScreenLines field has to be added here as
    // well to be listed, while a new praise or encouragement comes along by itself.
    QList<LocalizedText> lines{screen.onboardingGreeting, screen.profileForm, screen.homeGreeting, screen.mapBubble,
                               screen.letsGo};
    lines.append(praiseLines());
    lines.append(encourageLines());
    lines.append(screen.rightAnswer);
    lines.append(screen.nextActivity);
    lines.append(resultsLines());
    lines.append(screen.newSticker);
    lines.append(screen.timeUp);
    lines.append(screen.resting);
    return lines;
}

} // namespace tiko
