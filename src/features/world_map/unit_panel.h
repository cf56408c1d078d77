#pragma once

#include "core/number_format.h"
#include "features/world_map/map_stops.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QLabel;

namespace tiko {

class FrameClock;
class LessonNode;

// One unit of the world map: a light rounded panel with the unit's heading
// ("📘 Unit 1"), its title and its stops side by side, each stop raised or
// lowered by its offset so that the path zig-zags.
class UnitPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kRadius = 28;
    static constexpr int kPadH = 10;
    static constexpr int kPadV = 6;
    static constexpr int kHeadingPx = 15;
    static constexpr int kTitlePx = 20;

    UnitPanel(FrameClock& clock, QColor subjectColor, const MapUnit& unit, QWidget* parent = nullptr);

    const QList<LessonNode*>& nodes() const { return m_nodes; }
    // New states for the same stops, in order.
    void setUnit(const MapUnit& unit);
    void setLang(AppLang lang, const NumFmt& fmt);
    QString headingText() const;
    QString titleText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int panelWidth() const;
    int rowTop() const;
    void placeNodes();

    MapUnit m_unit;
    QLabel* m_heading;
    QLabel* m_title;
    QList<LessonNode*> m_nodes;
};

} // namespace tiko
