#include "host_window.h"

#include "app.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>

namespace tiko::host {

QString HostWindow::title()
{
    return QStringLiteral("Vorad Dade Tiko");
}

QRect HostWindow::startGeometry(const QRect& available)
{
    if (!available.isValid())
        return {kOrigin, kSize};
    const QSize room = available.size() - QSize(kOrigin.x(), kOrigin.y()) - kFrameRoom;
    return {available.topLeft() + kOrigin, kSize.boundedTo(room).expandedTo(VaredWithTikoApp::kMinimumSize)};
}

HostWindow::HostWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HostWindow"));
    setWindowTitle(title());
    // Created hidden: nothing is shown until the first frame is ready. On a
    // small laptop screen a window of kSize would reach under the task bar.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect start = startGeometry(screen ? screen->availableGeometry() : QRect());
    move(start.topLeft());
    resize(start.size());
    // Smaller than this some screen would be cut.
    setMinimumSize(VaredWithTikoApp::kMinimumSize);
    m_savedPlacement = {pos(), size(), windowState()};
}

void HostWindow::revealAfterFirstFrame()
{
    if (m_revealPending || m_revealed)
        return;
    m_revealPending = true;
    QMetaObject::invokeMethod(this, &HostWindow::reveal, Qt::QueuedConnection);
}

void HostWindow::reveal()
{
    m_revealPending = false;
    m_revealed = true;
    if (m_isFullScreen)
        showFullScreen();
    else
        showNormal();
    if (m_surfaceOnReveal) {
        raise();
        activateWindow();
    }
    emit revealed();
}

void HostWindow::surface()
{
    if (!m_revealed) {
        // Showing it now would show an unfinished frame; it comes forward
        // when it first appears.
        m_surfaceOnReveal = true;
        return;
    }
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HostWindow::setFullScreen(bool enable)
{
    if (enable == m_isFullScreen)
        return;
    if (enable)
        enterFullScreen();
    else
        leaveFullScreen();
    m_isFullScreen = enable;
    emit fullScreenChanged(enable);
}

void HostWindow::enterFullScreen()
{
    m_savedPlacement = {pos(), size(), windowState()};
    // Before the first show the state is only remembered: reveal() shows the
    // window full screen straight away.
    if (m_revealed)
        setWindowState(windowState() | Qt::WindowFullScreen);
}

void HostWindow::leaveFullScreen()
{
    const Qt::WindowStates earlier = m_savedPlacement.states & ~Qt::WindowFullScreen;
    if (!m_revealed)
        return;
    setWindowState(earlier | (windowState() & Qt::WindowMinimized));
    // A maximised or minimised window keeps its own normal geometry.
    if (earlier & (Qt::WindowMaximized | Qt::WindowMinimized))
        return;
    resize(m_savedPlacement.size);
    move(m_savedPlacement.pos);
}

} // namespace tiko::host
