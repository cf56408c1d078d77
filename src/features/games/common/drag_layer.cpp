/*
 * Carries one piece at a time from press to drop. begin() photographs the piece into a DragImage
 * on the window, moveTo() keeps that picture under the pointer and tracks the target below it, and
 * release() offers the data to that target. A drop that is taken goes straight to end(); a refused
 * or missed one, like cancel(), goes through startReturn() and a glide that calls end() when it
 * finishes. m_source, m_data and m_setGhost therefore stay set until end(), after m_dragging has
 * already turned false.
 */
#include "features/games/common/drag_layer.h"

#include <QGuiApplication>
#include <QPainter>

namespace tiko {

// The floating picture: a child of the window, on top of everything, that
// lets every pointer event through to what lies below.
class DragImage final : public QWidget {
public:
    explicit DragImage(QWidget* window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setObjectName(QStringLiteral("dragImage"));
        hide();
    }

    void showPicture(const QPixmap& picture, double opacity)
    {
        m_picture = picture;
        m_opacity = opacity;
        // The pixmap holds device pixels, so the widget takes its size in logical ones: 200 x 120
        // pixels at ratio 2 give a widget of 100 x 60.
        resize(picture.deviceIndependentSize().toSize());
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setOpacity(m_opacity);
        p.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
    double m_opacity = 1.0;
};

namespace {

// The piece alone on a clear ground, so its rounded corners and shadow
// float over whatever lies below.
QPixmap pictureOf(QWidget* source)
{
    const qreal dpr = source->devicePixelRatioF();
    QPixmap picture(source->size() * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the transparent fill showing wherever the
    // piece paints nothing.
    source->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

} // namespace

DragLayer::DragLayer(FrameClock& clock, QWidget* host)
    : QObject(host), m_clock(clock), m_host(host), m_return(clock, kReturnMs, QEasingCurve(QEasingCurve::OutCubic))
{
    m_return.setOnFrame([this] { placeReturning(); });
    m_return.setOnFinished([this] { end(); });
}

DragLayer::~DragLayer()
{
    // Override cursors form a stack in the application, so one left behind by a drag cut short
    // would outlast this object.
    if (m_cursorSet)
        QGuiApplication::restoreOverrideCursor();
    // The picture lives on the window, which outlives the activity.
    delete m_image.data();
}

void DragLayer::addTarget(Target target)
{
    m_targets.append(std::move(target));
}

std::optional<int> DragLayer::draggedData() const
{
    if (!m_dragging)
        return std::nullopt;
    // During the glide home m_data is still set but no longer counts as dragged, hence the test on
    // m_dragging above.
    return m_data;
}

QWidget* DragLayer::hovered() const
{
    return m_hovered >= 0 ? m_targets[m_hovered].area.data() : nullptr;
}

std::optional<QPoint> DragLayer::imagePos() const
{
    if (!m_image || !m_image->isVisible())
        return std::nullopt;
    return m_image->pos();
}

void DragLayer::begin(QWidget* source, int data, QPoint grabAt, QPointF globalPos, double opacity,
                      std::function<void(bool)> setGhost)
{
    // A glide still running is ended first, because the lines below overwrite the source and ghost
    // callback it works with.
    finishReturn();
    if (!source || !m_host)
        return;
    QWidget* window = m_host->window();
    // The host may have moved to another window since the last drag; the picture is then made anew
    // there, as its position is in the window's coordinates.
    if (!m_image || m_image->parentWidget() != window) {
        delete m_image.data();
        m_image = new DragImage(window);
    }
    m_source = source;
    m_data = data;
    m_grabAt = grabAt;
    m_setGhost = std::move(setGhost);
    m_dragging = true;
    // The picture is taken before the piece turns faint.
    m_image->showPicture(pictureOf(source), opacity);
    if (m_setGhost)
        m_setGhost(true);
    // Set once per drag, so that the single restore in release() or cancel() balances it.
    if (!m_cursorSet) {
        QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
        m_cursorSet = true;
    }
    moveTo(globalPos);
}

void DragLayer::moveTo(QPointF globalPos)
{
    if (!m_dragging || !m_image)
        return;
    QWidget* window = m_image->parentWidget();
    // Taking off the grab point keeps the same spot of the piece under the pointer: pointer at
    // (300, 200) in the window and grabbed at (20, 10) puts the corner at (280, 190).
    m_image->move(window->mapFromGlobal(globalPos.toPoint()) - m_grabAt);
    setHovered(targetAt(globalPos));
}

void DragLayer::release(QPointF globalPos)
{
    if (!m_dragging)
        return;
    moveTo(globalPos);
    // Looked up before the hover is cleared and kept in a local, since setHovered(-1) forgets the
    // target.
    const int index = targetAt(globalPos);
    setHovered(-1);
    m_dragging = false;
    if (m_cursorSet) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
    // The drop callback runs with the drag already over and the cursor restored; m_data is still
    // valid here because only end() resets it.
    if (index >= 0 && m_targets[index].drop && m_targets[index].drop(m_data)) {
        end();
        return;
    }
    startReturn();
}

void DragLayer::cancel()
{
    if (!m_dragging)
        return;
    setHovered(-1);
    m_dragging = false;
    if (m_cursorSet) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
    startReturn();
}

void DragLayer::finishReturn()
{
    if (m_return.isRunning())
        m_return.finish();
}

int DragLayer::targetAt(QPointF globalPos) const
{
    for (int i = 0; i < m_targets.size(); ++i) {
        const Target& t = m_targets[i];
        if (!t.area || !t.area->isVisible())
            continue;
        if (!t.area->rect().contains(t.area->mapFromGlobal(globalPos.toPoint())))
            continue;
        // The first visible target under the pointer, in the order added, decides alone: if it
        // refuses the piece, a later one overlapping it is not asked.
        return (t.accepts && t.accepts(m_data)) ? i : -1;
    }
    return -1;
}

void DragLayer::setHovered(int index)
{
    if (index == m_hovered)
        return;
    const int old = m_hovered;
    // Stored before the callbacks run, so hovered() called from one of them gives the new target.
    // The old target is told it was left before the new one is entered.
    m_hovered = index;
    if (old >= 0 && m_targets[old].setOver)
        m_targets[old].setOver(false);
    if (index >= 0 && m_targets[index].setOver)
        m_targets[index].setOver(true);
}

QPoint DragLayer::homePos() const
{
    if (!m_source || !m_image)
        return m_returnFrom;
    // Worked out from the piece on each call, so the glide heads for where the piece stands now,
    // even if the layout moved it meanwhile.
    return m_source->mapTo(m_image->parentWidget(), QPoint(0, 0));
}

void DragLayer::startReturn()
{
    if (!m_image || !m_source) {
        end();
        return;
    }
    m_returnFrom = m_image->pos();
    m_return.start();
}

void DragLayer::placeReturning()
{
    if (!m_image || !m_source)
        return;
    const QPointF at = lerp(QPointF(m_returnFrom), QPointF(homePos()), m_return.value());
    m_image->move(at.toPoint());
}

void DragLayer::end()
{
    if (m_image)
        m_image->hide();
    // Moved out and called last, when the drag's state is already reset, so the callback finds
    // nothing of the old drag.
    const auto setGhost = std::move(m_setGhost);
    m_setGhost = nullptr;
    m_source = nullptr;
    m_data = -1;
    if (setGhost)
        setGhost(false);
}

} // namespace tiko
