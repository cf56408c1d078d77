// The host's calls into Windows, on real windows, mutexes and registry
// values of this Windows (Wine's, in the cross build's tests).
#include "windows/windows_host.h"

#include <QtTest>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

// The tests give this same title to marked and unmarked windows, so a title match alone cannot
// pass for the mark.
constexpr wchar_t kTitle[] = L"Vorad Dade Tiko";
constexpr wchar_t kPersonalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// A plain top-level window of the given title, destroyed with the object.
class NativeWindow {
public:
    explicit NativeWindow(const wchar_t* title)
    {
        // A window class name can be registered only once per process, so the static runs the
        // registration for the first window and later windows reuse it. CreateWindowExW finds the
        // class by name, which is why the atom itself is not needed.
        static const ATOM windowClass = [] {
            WNDCLASSW wc = {};
            wc.lpfnWndProc = DefWindowProcW;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"TikoTestWindow";
            return RegisterClassW(&wc);
        }();
        Q_UNUSED(windowClass);
        // WS_OVERLAPPEDWINDOW does not include WS_VISIBLE, so the window stays hidden until a test
        // calls ShowWindow. On failure the handle is null, which the tests check through handle().
        m_handle = CreateWindowExW(0, L"TikoTestWindow", title, WS_OVERLAPPEDWINDOW, 10, 10, 320, 240, nullptr,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~NativeWindow()
    {
        if (m_handle)
            DestroyWindow(m_handle);
    }
    HWND handle() const { return m_handle; }

private:
    HWND m_handle = nullptr;
};

// Sets (or, with -1, deletes) the user's light-theme value for the test's
// length and puts back what was there.
class ThemeSetting {
public:
    ThemeSetting()
    {
        DWORD size = sizeof(m_old);
        // Only a DWORD read with success counts as present. A missing key or value leaves m_had
        // false, and the destructor then deletes the value instead of writing one.
        m_had = RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr,
                             &m_old, &size)
                == ERROR_SUCCESS;
    }
    ~ThemeSetting() { set(m_had ? int(m_old) : -1); }
    void set(int light)
    {
        HKEY key = nullptr;
        // This opens the key or creates it when missing, so a value can be set on a system that
        // has never had the setting. If it fails, the registry stays as it was.
        if (RegCreateKeyExW(HKEY_CURRENT_USER, kPersonalizeKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr)
            != ERROR_SUCCESS)
            return;
        if (light < 0) {
            RegDeleteValueW(key, L"AppsUseLightTheme");
        } else {
            const DWORD value = DWORD(light);
            RegSetValueExW(key, L"AppsUseLightTheme", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                           sizeof(value));
        }
        RegCloseKey(key);
    }

private:
    DWORD m_old = 1;
    bool m_had = false;
};

} // namespace

class TestWindowsHost : public QObject {
    Q_OBJECT
private slots:
    void secondMutexOfTheSameNameFindsTheFirst()
    {
        const wchar_t* name = L"Local\\VaredWithTiko.Test.SingleInstance";
        const tiko::win::InstanceMutex first = tiko::win::createInstanceMutex(name);
        QVERIFY(first.handle);
        QVERIFY(!first.alreadyExisted);
        const tiko::win::InstanceMutex second = tiko::win::createInstanceMutex(name);
        QVERIFY(second.alreadyExisted);
        // A named mutex lives until its last handle is closed. Both handles must go before the
        // name is free again, which the next creation relies on.
        tiko::win::closeInstanceMutex(second.handle);
        tiko::win::closeInstanceMutex(first.handle);
        // Once the first program has gone, the next start is the first again.
        const tiko::win::InstanceMutex next = tiko::win::createInstanceMutex(name);
        QVERIFY(!next.alreadyExisted);
        tiko::win::closeInstanceMutex(next.handle);
    }

    void laterStartSurfacesOnlyTheMarkedWindow()
    {
        const NativeWindow stranger(kTitle); // another program's window, same title
        QVERIFY(stranger.handle());
        // The stranger is visible, so the refusal below comes from the missing mark and not from a
        // hidden window.
        ShowWindow(stranger.handle(), SW_SHOWNORMAL);
        QVERIFY(!tiko::win::surfaceHostWindow(kTitle));

        const NativeWindow ours(kTitle);
        QVERIFY(tiko::win::markHostWindow(ours.handle()));
        ShowWindow(ours.handle(), SW_SHOWNORMAL);
        // Minimizing first makes surfacing do two things: restore the window and bring it to the
        // foreground.
        ShowWindow(ours.handle(), SW_MINIMIZE);
        QVERIFY(IsIconic(ours.handle()));
        QVERIFY(tiko::win::surfaceHostWindow(kTitle));
        QVERIFY(!IsIconic(ours.handle())); // restored
        QCOMPARE(GetForegroundWindow(), ours.handle());
        QVERIFY(!tiko::win::surfaceHostWindow(L"Another program"));
    }

    void titleBarFollowsTheAppTheme()
    {
        // Declared before the window and outliving it, so the user's own value returns at the end
        // of the test, also when a check returns early.
        ThemeSetting setting;
        const NativeWindow window(kTitle);
        setting.set(0);
        QCOMPARE(tiko::win::appsUseDarkTheme(), 1);
        // This call gives no result to compare. It is made once in each of the three states, dark,
        // light and absent, to show that it gets through them.
        tiko::win::applyTitleBarTheme(window.handle());
        setting.set(1);
        QCOMPARE(tiko::win::appsUseDarkTheme(), 0);
        tiko::win::applyTitleBarTheme(window.handle());
        setting.set(-1); // Windows before 10 has no such setting
        QCOMPARE(tiko::win::appsUseDarkTheme(), -1);
        tiko::win::applyTitleBarTheme(window.handle());
    }

    void animationSettingIsRead()
    {
        BOOL old = TRUE;
        QVERIFY(SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &old, 0));
        for (const BOOL on : {FALSE, TRUE}) {
            // The SET call takes the value itself in the pointer argument, whereas the GET call
            // above takes the address of a BOOL. The last argument 0 neither saves the change to
            // the user profile nor broadcasts it.
            QVERIFY(SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0, reinterpret_cast<void*>(INT_PTR(on)), 0));
            QCOMPARE(tiko::win::clientAreaAnimation(), on ? 1 : 0);
        }
        SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0, reinterpret_cast<void*>(INT_PTR(old)), 0);
    }

    void colourChangesAreTold()
    {
        static const wchar_t colourSet[] = L"ImmersiveColorSet";
        static const wchar_t policy[] = L"Policy";
        MSG msg = {};
        msg.message = WM_DWMCOLORIZATIONCOLORCHANGED;
        QVERIFY(tiko::win::isColourSettingsChange(&msg));
        // For WM_SETTINGCHANGE, lParam points to the name of the area that changed, so the answer
        // depends on that text. The colorization message above counts without one.
        msg.message = WM_SETTINGCHANGE;
        msg.lParam = reinterpret_cast<LPARAM>(colourSet);
        QVERIFY(tiko::win::isColourSettingsChange(&msg));
        msg.lParam = reinterpret_cast<LPARAM>(policy);
        QVERIFY(!tiko::win::isColourSettingsChange(&msg));
        // Windows may send this message with no area name, so a null lParam must be answered
        // without reading a string.
        msg.lParam = 0;
        QVERIFY(!tiko::win::isColourSettingsChange(&msg));
        msg.message = WM_PAINT;
        QVERIFY(!tiko::win::isColourSettingsChange(&msg));
    }
};

// The tests call Win32 directly and need no Qt event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestWindowsHost)
#include "test_windows_host.moc"
