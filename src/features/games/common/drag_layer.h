#pragma once

#include "platform/animation/animated_value.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace tiko {

class DragImage;

// Drag and drop inside one activity: the picture of the dragged piece
// follows the pointer over the whole window, held at the point where it was
// grabbed, while the piece itself stays behind as a faint ghost. Released
// over a target that takes it, the drop is handed over; anywhere else, or
// when the target turns it down, the picture glides back to the piece.
//
// Touch screens arrive here as the mouse events Qt makes from them, so one
// path serves both.
class DragLayer final : public QObject {
    Q_OBJECT
public:
    static constexpr int kReturnMs = 260;

    struct Target {
        QPointer<QWidget> area;
        // Whether this target takes the dragged piece now.
        std::function<bool(int data)> accepts;
        // A piece it takes is over it (true), or left it (false).
        std::function<void(bool over)> setOver;
        // The piece was let go over it; true when the piece stays there,
        // false when it goes back.
        std::function<bool(int data)> drop;
    };

    // `host` is the activity; the picture floats over its window.
    DragLayer(FrameClock& clock, QWidget* host);
    ~DragLayer() override;

    void addTarget(Target target);

    // A drag of `source` starts. `grabAt` is where it was pressed, in its own
    // coordinates; `setGhost` turns its faint look on and off; `opacity` is
    // that of the picture.
    void begin(QWidget* source, int data, QPoint grabAt, QPointF globalPos, double opacity,
               std::function<void(bool ghost)> setGhost);
    void moveTo(QPointF globalPos);
    void release(QPointF globalPos);
    // Sends the picture home, as a drop on nothing would.
    void cancel();
    // Ends a glide home at once (the piece is grabbed again).
    void finishReturn();

    bool isDragging() const { return m_dragging; }
    bool isReturning() const { return m_return.isRunning(); }
    bool isActive() const { return m_dragging || isReturning(); }
    std::optional<int> draggedData() const;
    QWidget* source() const { return m_source; }
    // The target under the pointer that takes the piece, if any.
    QWidget* hovered() const;
    // The picture's top-left corner in window coordinates, while shown.
    std::optional<QPoint> imagePos() const;

private:
    int targetAt(QPointF globalPos) const;
    void setHovered(int index);
    void startReturn();
    void placeReturning();
    void end();
    QPoint homePos() const;

    FrameClock& m_clock;
    QPointer<QWidget> m_host;
    QPointer<DragImage> m_image;
    QList<Target> m_targets;

    QPointer<QWidget> m_source;
    int m_data = -1;
    QPoint m_grabAt;
    std::function<void(bool)> m_setGhost;
    bool m_dragging = false;
    int m_hovered = -1;
    bool m_cursorSet = false;

    Animation m_return;
    QPoint m_returnFrom;
};

} // namespace tiko
