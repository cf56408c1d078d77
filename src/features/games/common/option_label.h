#pragma once

#include "core/number_format.h"
#include "models/question.h"

#include <QColor>
#include <QWidget>

#include <memory>
#include <optional>

class QTextLayout;

namespace tiko {

// The one way an answer option is drawn: its emoji, text, number or money
// in a row, or a fraction stacked over its bar; formatted with the lesson's
// NumFmt, extra-bold, centred. A text too wide for its box wraps at word
// boundaries before it is made smaller; it reads in the direction of the
// lesson's language, whatever the direction of the screen around it.
class OptionLabel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLines = 4;

    OptionLabel(ChoiceOption option, NumFmt fmt, double size, QColor color, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    void setFmt(const NumFmt& fmt);
    void setOpacity(double opacity);

    const ChoiceOption& option() const { return m_option; }
    // What the label reads, for fractions "n/d".
    static QString textOf(const ChoiceOption& option, const NumFmt& fmt);
    // Only an emoji: drawn at 1.5 times the size.
    static bool isEmojiOnly(const ChoiceOption& option);

    // The size asked for; an emoji alone is drawn at 1.5 times it.
    void setSize(double size);
    double askedSize() const { return m_size; }
    // The options of one question drawn at one size: an emoji alone at the
    // largest size at which every emoji alone among `labels` fits its box,
    // every other text at the largest at which all the others fit theirs.
    static void drawAtOneSize(const QList<OptionLabel*>& labels);
    // The largest size up to the one asked for at which the text fits `box`.
    double fittingSize(const QSizeF& box) const;
    // The size it is drawn at in its current box, with those it shares a size with.
    double shownSize() const;
    Qt::LayoutDirection textDirection() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {16, 16}; }
    bool hasHeightForWidth() const override { return true; }
    // The height of the text wrapped to `width`, at the size asked for.
    int heightForWidth(int width) const override;
    // The same for another size asked for.
    int heightAt(double size, int width) const;
    // The size it is drawn at for `size` asked and a line of `width`, as
    // tall as it needs to be.
    double widthFit(double size, int width) const;
    // Its height drawn at `drawn` in lines of `width`.
    int heightDrawnAt(double drawn, int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Wrapped {
        int lines = 0;
        double widest = 0;
        QRectF ink; // what the glyphs cover, lines laid from y = 0
    };
    Wrapped wrap(QTextLayout& layout, double width) const;
    Wrapped wrapAt(double size, double width) const;
    bool fits(const Wrapped& w, const QSizeF& box) const;
    struct SizeGroup;
    double ownSize() const;
    double scaled(double size) const;
    double fitFrom(double size, const QSizeF& box) const;
    void paintFraction(QPainter& p, const QRectF& box);
    void paintText(QPainter& p, const QRectF& box);
    QFont fontAt(double size) const;

    ChoiceOption m_option;
    NumFmt m_fmt;
    double m_size;
    std::shared_ptr<SizeGroup> m_group;
    // The last fitting size found, for the box and size it was found for.
    mutable QSizeF m_fitBox{-1, -1};
    mutable double m_fitFrom = -1;
    mutable double m_fit = 0;
    // Answers kept: layouts ask the same again and again.
    struct Kept {
        double asked = -1;
        int width = -1;
        double value = 0;
    };
    mutable Kept m_widthFit;
    mutable Kept m_heightAt;
    // An emoji alone, measured once at a reference size: each picture's
    // advance and the line's height grow in proportion to the size.
    struct EmojiRow {
        QList<double> advances; // of each picture
        double height = 0;
    };
    const EmojiRow& emojiRow() const;
    mutable std::optional<EmojiRow> m_emojiRow;
    QColor m_color;
    double m_opacity = 1.0;
};

} // namespace tiko
