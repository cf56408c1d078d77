#pragma once

#include <QList>
#include <QMargins>
#include <QWidget>

namespace tiko {

class OptionButton;

// The answer buttons of a choice question: one row of equal cells, or rows
// of two. The rows are as tall as the tallest button needs for its wrapped
// label, and never below their base height. Given more room than that they
// grow into it, their labels with them, up to a limit; with nothing shown
// above them they take all the room and stand centred in what is left.
// The labels of one question are all drawn at one size: the emoji alone at
// theirs, every other text at its own.
class OptionRows final : public QWidget {
    Q_OBJECT
public:
    struct Style {
        int columns = 1;
        int rowHeight = 78; // the least, cell padding included
        QMargins cellPadding;
        double labelSize = 28;
    };

    static constexpr double kMaxGrowth = 2.5;       // of a row's height
    static constexpr double kMaxLabelGrowth = 1.6; // of the label size
    static constexpr double kMaxTallness = 0.75;  // a grown button's height, of its width
    static constexpr int kLeastRow = 24;          // however little room there is

    // Takes the buttons as its children.
    OptionRows(QList<OptionButton*> buttons, Style style, QWidget* parent = nullptr);

    void setTakesRoom(bool takesRoom);
    bool takesRoom() const { return m_takesRoom; }
    // Room it asks for beyond its need, to grow into: a picture above it
    // leaves room its rows may use.
    void setExtraRoom(int extra);
    // The most it asks for, however much its rows need: a picture above
    // keeps a share of the panel. Short of their need, the rows and their
    // labels shrink alike.
    void setRoomLimit(int limit);
    // The height the rows need at `width`, and the most they grow to.
    int neededHeight(int width) const;
    int grownHeight(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Lays the buttons out again (their texts changed).
    void relayout();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int rowCount() const;
    int buttonWidth(int width) const;
    QList<int> neededRows(int width, double labelSize) const;
    void place();

    QList<OptionButton*> m_buttons;
    Style m_style;
    bool m_takesRoom = false;
    int m_extra = 0;
    int m_limit = QWIDGETSIZE_MAX;
};

} // namespace tiko
