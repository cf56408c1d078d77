#pragma once

#include "core/number_format.h"
#include "features/world_map/map_stops.h"

#include <QPoint>
#include <QScrollArea>

#include <functional>

namespace tiko {

class FrameClock;
class LessonNode;
class UnitPanel;

// The path of a subject's lessons, unit panel after unit panel, scrolling
// sideways in the reading direction: by mouse wheel (either axis), by
// dragging with the mouse or a finger anywhere on the map, and by moving the
// keyboard focus from stop to stop. A press that turns into a drag taps
// nothing. On a stop the arrows walk the path (Right and Left in the
// reading direction), Home and End go to its ends.
class WorldMap final : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kPanelGap = 16;
    static constexpr int kWheelStepPx = 90; // per notch of the wheel

    WorldMap(FrameClock& clock, Subject subject, SubjectContent content, const Profile& profile,
             QWidget* parent = nullptr);
    ~WorldMap() override;

    // The child's results moved: stars, opened lessons and the highlight.
    void setProfile(const Profile& profile);
    void setLang(AppLang lang, const NumFmt& fmt);
    // Called with the stop that was tapped.
    void setOnStopTapped(std::function<void(const MapStop&)> onTapped) { m_onTapped = std::move(onTapped); }

    const QList<UnitPanel*>& panels() const { return m_panels; }
    QList<LessonNode*> nodes() const;
    // How far the map has moved from its start, in pixels, whichever the
    // reading direction.
    int scrolled() const;
    bool isDragging() const { return m_dragging; }
    // The stop of the next lesson to play, if any.
    LessonNode* nextNode() const;

    // Brings the next lesson's stop to the middle of the view, as far as the
    // path allows. The map keeps doing so as it is laid out until the child
    // moves it.
    void revealNext();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool onMapPointer(QEvent* event);
    // Moves the view by `dx` pixels the way the content was pulled.
    void pullBy(int startValue, int dx);
    // The path's x, from its left edge, at the view's left edge; and moving
    // the view there. The same in either reading direction.
    int shownFromX() const;
    void showFromX(int x);
    // Scrolls no more than needed to show the whole stop.
    void bringIntoView(const LessonNode* node);

    SubjectContent m_content;
    QList<UnitPanel*> m_panels;
    std::function<void(const MapStop&)> m_onTapped;
    bool m_tracking = false;
    bool m_dragging = false;
    bool m_followNext = true;
    QPoint m_pressAt;
    int m_pressValue = 0;
};

} // namespace tiko
