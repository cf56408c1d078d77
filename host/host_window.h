#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace tiko::host {

// The program's one top-level window. The application builds its root inside
// it; the window itself only knows how to appear, come forward for a second
// start, and enter or leave full screen.
class HostWindow final : public QWidget {
    Q_OBJECT
public:
    // A second start finds the running window by this title, so it stays
    // fixed whatever the interface language.
    static QString title();
    // Where the window starts, in logical pixels (Qt scales them to the
    // monitor): the frame's top-left corner and the size of its content.
    static constexpr QPoint kOrigin{10, 10};
    static constexpr QSize kSize{1280, 720};
    // Room kept for the frame and title bar the system adds around the content.
    static constexpr QSize kFrameRoom{16, 48};

    // Where the window starts on a screen whose free part (the task bar left
    // out) is `available`: kSize at kOrigin from its corner where that fits,
    // else as large as fits with its frame, never below the smallest size.
    static QRect startGeometry(const QRect& available);

    explicit HostWindow(QWidget* parent = nullptr);

    // Shows the window from the event loop, after start-up's own queued work
    // (its first full-screen request among it), so it never appears before
    // the first screen is built and laid out, nor windowed for a moment when
    // it is to start full screen.
    void revealAfterFirstFrame();
    bool isRevealed() const { return m_revealed; }

    // Brings the window forward for a second start of the program: out of
    // the task bar when minimised, on top, with the keyboard focus.
    void surface();

    // Enters or leaves full screen on the window's own monitor. Leaving puts
    // the window back exactly where and how it was on entering. Asking for
    // the current state does nothing.
    void setFullScreen(bool enable);
    bool isFullScreenMode() const { return m_isFullScreen; }

signals:
    void revealed();
    // The window entered (true) or left full screen on a request.
    void fullScreenChanged(bool enabled);

private:
    // Where and how the window stood before full screen.
    struct Placement {
        QPoint pos;
        QSize size;
        Qt::WindowStates states;
    };

    void reveal();
    void enterFullScreen();
    void leaveFullScreen();

    bool m_isFullScreen = false;
    bool m_revealPending = false;
    bool m_revealed = false;
    bool m_surfaceOnReveal = false;
    Placement m_savedPlacement;
};

} // namespace tiko::host
