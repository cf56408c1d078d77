/*
 * Holds one text with its language and type style and reports a height that depends on the width,
 * so a layout has to ask heightForWidth() once it knows how wide the widget will be. setText() and
 * setStyle() supply what the measuring and painting methods work from.
 */
#pragma once

#include "core/theme.h"
#include "models/app_lang.h"

#include <QColor>
#include <QWidget>

namespace tiko {

// A question's instruction: centred, extra-bold, written in the lesson
// language's direction, cut after `maxLines` lines with an ellipsis.
class PromptText final : public QWidget {
    Q_OBJECT
public:
    explicit PromptText(QWidget* parent = nullptr);

    void setText(const QString& text, AppLang lang);
    const QString& text() const { return m_text; }
    void setStyle(double pixelSize, double lineHeight, int maxLines, QColor color = palette::ink);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    // The height is a single line's, cut to whole pixels: with the defaults 22 * 1.3 = 28.6
    // becomes 28.
    QSize minimumSizeHint() const override { return {40, int(m_pixelSize * m_lineHeight)}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line {
        QString text;
        double width;
    };
    QList<Line> layoutLines(double width) const;
    QFont font() const;

    QString m_text;
    AppLang m_lang = AppLang::ar;
    double m_pixelSize = 22;
    double m_lineHeight = 1.3;
    int m_maxLines = 3;
    QColor m_color{0x2B, 0x2D, 0x42};
};

} // namespace tiko
