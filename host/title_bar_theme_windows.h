#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

namespace tiko::host {

// Keeps the window's title bar light or dark after the user's app theme,
// now and whenever the colour settings change.
class TitleBarTheme final : public QAbstractNativeEventFilter {
public:
    explicit TitleBarTheme(QWidget* window);
    ~TitleBarTheme() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void apply();

    QPointer<QWidget> m_window;
};

} // namespace tiko::host
