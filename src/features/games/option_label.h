#pragma once

#include "core/number_format.h"
#include "models/question.h"

#include <QColor>
#include <QWidget>

namespace tiko {

// The one way an answer option is drawn: its emoji, text, number or money
// in a row, or a fraction stacked over its bar; formatted with the lesson's
// NumFmt, extra-bold, centred, shrunk to fit its space.
class OptionLabel final : public QWidget {
    Q_OBJECT
public:
    OptionLabel(ChoiceOption option, NumFmt fmt, double size, QColor color, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    void setFmt(const NumFmt& fmt);
    void setOpacity(double opacity);

    // What the label reads, for fractions "n/d".
    static QString textOf(const ChoiceOption& option, const NumFmt& fmt);
    // Only an emoji: drawn at 1.5 times the size.
    static bool isEmojiOnly(const ChoiceOption& option);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintFraction(QPainter& p, const QRectF& box);
    void paintText(QPainter& p, const QRectF& box);
    QFont fontAt(double size) const;

    ChoiceOption m_option;
    NumFmt m_fmt;
    double m_size;
    QColor m_color;
    double m_opacity = 1.0;
};

} // namespace tiko
