/*
 * Puts plain types in front of the Win32 calls: a named mutex detects an earlier process, a
 * property and a title search find its window, and further calls attach a console or read user
 * settings. A window must be marked before a search can find it. The setting reads return -1 on
 * failure, which applyTitleBarTheme takes as leave the title bar alone.
 */
#include "windows_host.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <dwmapi.h>

#include <cstdio>
#include <cwchar>
#include <io.h>
#include <iostream>
#include <iterator>

namespace tiko::win {

namespace {

// The property that tells our window from any other of the same title.
constexpr wchar_t kHostWindowProperty[] = L"VaredWithTiko.HostWindow";

constexpr wchar_t kPersonalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kLightThemeValue[] = L"AppsUseLightTheme";
constexpr wchar_t kColourSetChange[] = L"ImmersiveColorSet";

// Older SDK headers lack the name; the value is fixed by Windows.
constexpr DWORD kImmersiveDarkMode = 20;

struct WindowSearch {
    const wchar_t* title;
    HWND found;
};

// At most 255 characters are compared, so a longer title never matches; a window without text
// gives length 0 and is passed over.
bool hasTitle(HWND window, const wchar_t* title)
{
    wchar_t text[256] = {};
    const int length = GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return length > 0 && std::wcscmp(text, title) == 0;
}

BOOL CALLBACK matchHostWindow(HWND window, LPARAM context)
{
    auto* search = reinterpret_cast<WindowSearch*>(context);
    if (GetPropW(window, kHostWindowProperty) && hasTitle(window, search->title)) {
        search->found = window;
        // FALSE stops the enumeration, so the first match is the one kept.
        return FALSE;
    }
    return TRUE;
}

void reopenStandardStreams()
{
    FILE* stream = nullptr;
    freopen_s(&stream, "CONOUT$", "w", stdout);
    if (freopen_s(&stream, "CONOUT$", "w", stderr) != 0)
        _dup2(_fileno(stdout), _fileno(stderr));
    std::ios::sync_with_stdio();
}

} // namespace

InstanceMutex createInstanceMutex(const wchar_t* name)
{
    InstanceMutex mutex;
    mutex.handle = CreateMutexW(nullptr, TRUE, name);
    // Read straight after CreateMutexW, before another call can replace the error code. An
    // existing mutex still yields a handle that has to be closed; a null handle leaves this false.
    mutex.alreadyExisted = mutex.handle && GetLastError() == ERROR_ALREADY_EXISTS;
    return mutex;
}

void closeInstanceMutex(void* handle)
{
    if (handle)
        CloseHandle(static_cast<HANDLE>(handle));
}

bool markHostWindow(void* window)
{
    // The value 1 is only a non-null token: GetPropW returns null for a missing property, which is
    // what matchHostWindow tests.
    return SetPropW(static_cast<HWND>(window), kHostWindowProperty, reinterpret_cast<HANDLE>(1)) != FALSE;
}

bool surfaceHostWindow(const wchar_t* title)
{
    WindowSearch search{title, nullptr};
    EnumWindows(matchHostWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return false;
    // A window not yet shown stays hidden: it appears on its own once its
    // first frame is drawn.
    if (IsIconic(search.found))
        ShowWindow(search.found, SW_RESTORE);
    SetForegroundWindow(search.found);
    return true;
}

void attachConsole()
{
    if (AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (IsDebuggerPresent() && AllocConsole())
        reopenStandardStreams();
}

int appsUseDarkTheme()
{
    DWORD light = 1;
    DWORD size = sizeof(light);
    if (RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, kLightThemeValue, RRF_RT_REG_DWORD, nullptr, &light, &size)
        != ERROR_SUCCESS)
        return -1;
    // The stored value has the opposite sense: 0 returns 1 for dark, anything else returns 0.
    return light == 0 ? 1 : 0;
}

int clientAreaAnimation()
{
    BOOL on = TRUE;
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &on, 0))
        return -1;
    return on ? 1 : 0;
}

void applyTitleBarTheme(void* window)
{
    const int theme = appsUseDarkTheme();
    if (theme < 0)
        return;
    const BOOL dark = theme == 1 ? TRUE : FALSE;
    DwmSetWindowAttribute(static_cast<HWND>(window), kImmersiveDarkMode, &dark, sizeof(dark));
}

bool isColourSettingsChange(const void* message)
{
    const auto* msg = static_cast<const MSG*>(message);
    // WM_SETTINGCHANGE covers many settings and may carry a null lParam, so the pointer is tested
    // before its text is compared.
    if (msg->message == WM_DWMCOLORIZATIONCOLORCHANGED)
        return true;
    // Switching between light and dark app mode comes as a setting change.
    return msg->message == WM_SETTINGCHANGE && msg->lParam
           && std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), kColourSetChange) == 0;
}

} // namespace tiko::win
