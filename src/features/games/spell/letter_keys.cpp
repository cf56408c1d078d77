/*
 * Turns a key press into candidate letters in order of likelihood: first what the keyboard typed,
 * then the Arabic letter found by key position in a fixed table. The caller tries them in turn, so
 * the order of the list matters. Nothing is kept between calls except the table, which is built on
 * first use.
 */
#include "features/games/spell/letter_keys.h"

#include <QHash>
#include <QKeyEvent>

namespace tiko {

QString arabicLetterOnKey(int key, bool shift)
{
    // The three letters with hamza or madda that Shift gives on the alef's
    // neighbours; the other shifted keys type marks, not letters.
    if (shift) {
        switch (key) {
        case Qt::Key_H: return QStringLiteral("أ");
        case Qt::Key_Y: return QStringLiteral("إ");
        case Qt::Key_N: return QStringLiteral("آ");
        // Other shifted keys go on to the unshifted table, so Shift+Q gives the same letter as Q.
        default: break;
        }
    }
    static const QHash<int, QString> unshifted{
        {Qt::Key_QuoteLeft, QStringLiteral("ذ")},  {Qt::Key_Q, QStringLiteral("ض")},
        {Qt::Key_W, QStringLiteral("ص")},          {Qt::Key_E, QStringLiteral("ث")},
        {Qt::Key_R, QStringLiteral("ق")},          {Qt::Key_T, QStringLiteral("ف")},
        {Qt::Key_Y, QStringLiteral("غ")},          {Qt::Key_U, QStringLiteral("ع")},
        {Qt::Key_I, QStringLiteral("ه")},          {Qt::Key_O, QStringLiteral("خ")},
        {Qt::Key_P, QStringLiteral("ح")},          {Qt::Key_BracketLeft, QStringLiteral("ج")},
        {Qt::Key_BracketRight, QStringLiteral("د")}, {Qt::Key_A, QStringLiteral("ش")},
        {Qt::Key_S, QStringLiteral("س")},          {Qt::Key_D, QStringLiteral("ي")},
        {Qt::Key_F, QStringLiteral("ب")},          {Qt::Key_G, QStringLiteral("ل")},
        {Qt::Key_H, QStringLiteral("ا")},          {Qt::Key_J, QStringLiteral("ت")},
        {Qt::Key_K, QStringLiteral("ن")},          {Qt::Key_L, QStringLiteral("م")},
        {Qt::Key_Semicolon, QStringLiteral("ك")},  {Qt::Key_Apostrophe, QStringLiteral("ط")},
        {Qt::Key_Z, QStringLiteral("ئ")},          {Qt::Key_X, QStringLiteral("ء")},
        {Qt::Key_C, QStringLiteral("ؤ")},          {Qt::Key_V, QStringLiteral("ر")},
        {Qt::Key_N, QStringLiteral("ى")},          {Qt::Key_M, QStringLiteral("ة")},
        {Qt::Key_Comma, QStringLiteral("و")},      {Qt::Key_Period, QStringLiteral("ز")},
        {Qt::Key_Slash, QStringLiteral("ظ")},
    };
    // A key without an entry, such as Space, gives a default QString, which is empty.
    return unshifted.value(key);
}

QStringList lettersForKey(const QKeyEvent& event)
{
    // Shortcuts must not place letters. Shift is left out of the mask because it types capitals
    // and picks the hamza forms.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    QStringList out;
    const QString typed = event.text();
    if (typed.size() == 1 && typed.at(0).isLetter())
        out.append(typed);
    // Only a key whose typed text is Latin (or none) sits on a Latin layout.
    const bool latin = typed.isEmpty() || (typed.size() == 1 && typed.at(0).unicode() < 0x80);
    // Punctuation counts as Latin too: on an English layout ";" is no letter itself, yet its key
    // yields ك. Pressing H there gives "h" and then "ا", while an Arabic letter typed directly
    // stays the single candidate.
    if (latin) {
        const QString arabic = arabicLetterOnKey(event.key(), event.modifiers() & Qt::ShiftModifier);
        if (!arabic.isEmpty())
            out.append(arabic);
    }
    return out;
}

} // namespace tiko
