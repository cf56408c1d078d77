#pragma once

#include <QStringList>

class QKeyEvent;

namespace tiko {

// The letters a key press may mean, most likely first: what the keyboard
// typed (an Arabic letter on an Arabic layout, a Latin one on an English
// layout), then, for a key of the Latin layout, the Arabic letter printed on
// that key of the standard Arabic (101) keyboard, so a child whose keyboard
// is set to English still types an Arabic word. Empty for keys that type no
// letter (with Ctrl, Alt or Meta held, or Space, Enter, Backspace).
QStringList lettersForKey(const QKeyEvent& event);

// The letter on `key` of the Arabic (101) layout, with Shift or without;
// empty where it has none.
QString arabicLetterOnKey(int key, bool shift);

} // namespace tiko
