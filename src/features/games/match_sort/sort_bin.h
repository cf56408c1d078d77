#pragma once

#include "core/number_format.h"
#include "models/question.h"
#include "platform/animation/animated_value.h"
#include "widgets/tap_gesture.h"

#include <QList>
#include <QWidget>

#include <functional>

class QScrollArea;

namespace tiko {

class FlowLayout;
class PlayChip;

// One bin of the sort activity: a coloured rounded box with the group's
// title, holding the items already put in it as small green chips, in the
// order they came. Its border says whether a dragged item is over it or an
// item is chosen and waits for a bin.
class SortBin final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kChangeMs = 150;

    SortBin(FrameClock& clock, int index, SortGroup group, NumFmt fmt, AppLang lang, QWidget* parent = nullptr);

    // Light blue, pink, green, yellow, then again from blue.
    static QColor backgroundFor(int index);

    void setDragOver(bool over);
    void setSelecting(bool selecting);
    bool isDragOver() const { return m_over; }
    bool isSelecting() const { return m_selecting; }
    QColor shownBorderColor() const { return m_borderColor.value(); }
    double shownBorderWidth() const { return m_borderWidth.value(); }

    void setOnTap(std::function<void()> onTap) { m_onTap = std::move(onTap); }
    void tap();

    // Puts a placed item in, after those already there.
    void addItem(const ChoiceOption& option);
    QList<PlayChip*> items() const { return m_items; }

    void setTexts(const NumFmt& fmt, AppLang lang);
    QString title() const;
    QColor background() const { return backgroundFor(m_index); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refreshBorder();
    QFont titleFont() const;
    int titleHeight() const;

    FrameClock& m_clock;
    int m_index;
    SortGroup m_group;
    NumFmt m_fmt;
    AppLang m_lang;
    AnimatedValue<QColor> m_borderColor;
    AnimatedValue<double> m_borderWidth;
    bool m_over = false;
    bool m_selecting = false;
    TapGesture m_tap;
    std::function<void()> m_onTap;

    QScrollArea* m_scroll = nullptr;
    FlowLayout* m_flow = nullptr;
    QList<PlayChip*> m_items;
};

} // namespace tiko
