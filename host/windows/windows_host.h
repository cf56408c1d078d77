#pragma once

// Every call into Windows that the host makes. This header and its source use
// only Windows and standard headers and trade in plain types (native handles
// as void*, UTF-16 strings), so a cross compiler can build them without Qt.

namespace tiko::win {

// The single-instance mutex, owned by the caller while `handle` is set.
struct InstanceMutex {
    void* handle = nullptr;
    bool alreadyExisted = false;
};

// Creates (and owns) the named mutex. A null handle means it could not be
// created at all.
InstanceMutex createInstanceMutex(const wchar_t* name);
void closeInstanceMutex(void* handle);

// Marks the host's top-level window so that a later start can tell it from
// other windows of the same title.
bool markHostWindow(void* window);

// Finds the marked window with this title; restores it when minimised and
// brings it to the foreground. Returns whether one was found.
bool surfaceHostWindow(const wchar_t* title);

// Attaches to the console of the parent process; with none, and a debugger
// attached, opens a console of its own and points the standard streams at it.
void attachConsole();

// The user's app theme: 1 when apps are to be dark, 0 when light, -1 when
// the setting cannot be read (older Windows has none).
int appsUseDarkTheme();

// Sets the title bar light or dark after the user's app theme. When the
// setting cannot be read the title bar stays as the system draws it.
void applyTitleBarTheme(void* window);

// The user's "Show animations in Windows" setting: 1 when programs may
// animate, 0 when they are asked not to, -1 when it cannot be read.
int clientAreaAnimation();

// Whether a native message (a MSG) tells that the colour settings changed.
bool isColourSettingsChange(const void* message);

} // namespace tiko::win
