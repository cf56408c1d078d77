#pragma once

#include "core/number_format.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace tiko {

class FrameClock;
template <class T>
class AnimatedValue;

// The number line itself: a dark bar with a circled tick per value, labels
// under the first, middle and last tick, and a pin over the right one. It
// always runs left to right. Its ticks, labels and pin may reach past the
// line's own area (`lineRect`), so the widget may be laid over more space
// than that; taps count only inside the line's area. The end labels stay
// inside the line's area: a wide one moves its tick in from the end.
//
// From the keyboard, Left and Right move a faint pin along the ticks one
// step at a time (Home and End to the ends), and Enter or Space drops it.
class NumberLineView final : public QWidget {
    Q_OBJECT
public:
    enum class TickState { normal, correct, wrong, revealed };

    static constexpr double kCircle = 44;
    static constexpr double kPinTop = 70; // above the line
    static constexpr double kLabelTop = 22; // below the line
    static constexpr int kChangeMs = 200;

    NumberLineView(FrameClock& clock, QList<int> values, NumFmt fmt, std::function<void(int value)> onTap,
                   QWidget* parent = nullptr);
    ~NumberLineView() override;

    void setLineRect(const QRectF& rect);
    QRectF lineRect() const { return m_lineRect; }
    void setFmt(const NumFmt& fmt);
    void setState(int index, TickState state);
    TickState state(int index) const { return m_states[index]; }
    // The circle's colour on screen now (it glides after a change).
    QColor shownColor(int index) const;

    const QList<int>& values() const { return m_values; }
    bool isLabelled(int index) const;
    QString labelText(int index) const;
    // The centre of tick `index`: on the line, in this widget's coordinates.
    QPointF tickCenter(int index) const;
    // The cell that takes taps for tick `index`.
    QRectF cellRect(int index) const;
    int tickAt(const QPointF& pos) const;
    // The tick the arrow keys have chosen, where Enter drops the pin.
    int focusTick() const;
    double lineY() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double spacing() const;
    // From the line area's ends to the first and the last tick: at least
    // kTickInset, more when the end label is wide, so it stays inside.
    double startInset() const;
    double endInset() const;
    double insetFor(int index) const;
    void paintLine(QPainter& p);
    void paintTick(QPainter& p, int index);
    void paintPin(QPainter& p, const QPointF& center);
    void paintLabel(QPainter& p, int index, const QPointF& center);
    void tapTick(int index);
    // "Number line: 5", in the lesson's language, for a screen reader.
    void refreshAccessibleName();

    QList<int> m_values;
    NumFmt m_fmt;
    std::function<void(int)> m_onTap;
    QRectF m_lineRect;
    QList<TickState> m_states;
    std::vector<std::unique_ptr<AnimatedValue<QColor>>> m_colors;
    int m_pressed = -1;
    int m_focusTick = 0;
};

} // namespace tiko
