/*
 * Gives one window's title bar the user's light or dark choice at construction, then again on each
 * native message that reports a colour settings change.
 */
#include "title_bar_theme_windows.h"

#include "windows/windows_host.h"

#include <QCoreApplication>

namespace tiko::host {

TitleBarTheme::TitleBarTheme(QWidget* window) : m_window(window)
{
    apply();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TitleBarTheme::~TitleBarTheme()
{
    // Null once the application object is destroyed; then there is no filter list left to leave.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool TitleBarTheme::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    Q_UNUSED(result);
    if (eventType == "windows_generic_MSG" && win::isColourSettingsChange(message))
        apply();
    return false; // Qt follows the change too
}

void TitleBarTheme::apply()
{
    if (m_window)
        win::applyTitleBarTheme(reinterpret_cast<void*>(m_window->winId()));
}

} // namespace tiko::host
