#pragma once

class QWindow;

namespace tiko {

// Whether a top-level window is wholly covered by other windows. Qt tells
// when a window is hidden, minimised or not exposed, but on X11 a window
// that others cover stays "exposed" and keeps drawing: there the window's
// visibility notifications are asked for and followed. Where no such report
// exists (a compositing desktop, other systems) a window is never covered.
//
// The state is kept on the window as the dynamic property kProperty, so a
// watcher of the window sees each change as a QEvent::DynamicPropertyChange.
class WindowCover {
public:
    static constexpr const char* kProperty = "tikoCovered";

    // Starts following `window` on X11; does nothing elsewhere, nor for a
    // window without a native window yet. Calling it again is cheap.
    static void watch(QWindow* window);
    static bool isCovered(const QWindow* window);
    // Records what the window system reported (tests report it by hand).
    static void setCovered(QWindow* window, bool covered);
};

} // namespace tiko
