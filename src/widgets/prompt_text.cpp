/*
 * Shows a text centred and wrapped in a bounded number of lines. layoutLines does the breaking for
 * both heightForWidth and paintEvent, so the height asked for and the lines drawn follow the same
 * rules. No lines are stored: a new text, style or width takes effect at the next call, and the
 * setters only ask for new geometry and a repaint.
 */
#include "widgets/prompt_text.h"

#include "widgets/accessibility.h"

#include "core/theme.h"
#include "widgets/emoji.h"

#include <QPainter>
#include <QTextLayout>

namespace tiko {

PromptText::PromptText(QWidget* parent) : QWidget(parent)
{
    // Not capped by the size hint, which is measured at one width: a layout
    // gives the prompt its height for the width it really has (a layout never
    // makes a height-for-width widget taller than that).
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleRole(this, QAccessible::StaticText);
}

void PromptText::setText(const QString& text, AppLang lang)
{
    m_text = text;
    m_lang = lang;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void PromptText::setStyle(double pixelSize, double lineHeight, int maxLines, QColor color)
{
    m_pixelSize = pixelSize;
    m_lineHeight = lineHeight;
    m_maxLines = maxLines;
    m_color = std::move(color);
    updateGeometry();
    update();
}

QFont PromptText::font() const
{
    QFont f = appFont(12);
    // The fraction is dropped here, while line heights use the full value: 22.8 gives a 22 px font
    // on lines based on 22.8.
    f.setPixelSize(int(m_pixelSize));
    f.setWeight(QFont::ExtraBold);
    return f;
}

QList<PromptText::Line> PromptText::layoutLines(double width) const
{
    QList<Line> lines;
    if (m_text.isEmpty() || width <= 0)
        return lines;
    QTextLayout layout(m_text, font());
    QTextOption option(Qt::AlignCenter);
    option.setTextDirection(tiko::isRightToLeft(m_lang) ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text this line takes, so it must be set before the next
        // createLine.
        line.setLineWidth(width);
        lines.append({m_text.mid(line.textStart(), line.textLength()).trimmed(), line.naturalTextWidth()});
    }
    layout.endLayout();
    if (lines.size() > m_maxLines) {
        // The rest of the text goes into the last line, cut with an ellipsis.
        QString rest;
        for (int i = m_maxLines - 1; i < lines.size(); ++i)
            rest += lines[i].text + QLatin1Char(' ');
        const QFontMetricsF fm(font());
        const QString cut = fm.elidedText(rest.trimmed(), Qt::ElideRight, width);
        lines = lines.mid(0, m_maxLines - 1);
        lines.append({cut, fm.horizontalAdvance(cut)});
    }
    return lines;
}

int PromptText::heightForWidth(int width) const
{
    // An empty text still takes one line's height. Two lines at 30 px and a factor of 1.4 take 84
    // px.
    return int(std::ceil(std::max<qsizetype>(1, layoutLines(width).size()) * m_pixelSize * m_lineHeight));
}

QSize PromptText::sizeHint() const
{
    const QFontMetricsF fm(font());
    // The width is that of the unwrapped text plus 8, up to 600.
    return {int(std::min(600.0, fm.horizontalAdvance(m_text) + 8)), heightForWidth(600)};
}

void PromptText::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(m_color);
    const double lineH = m_pixelSize * m_lineHeight;
    const QList<Line> lines = layoutLines(width());
    // Centres the block: two 30 px lines in a height of 100 start at 20.
    double y = (height() - lines.size() * lineH) / 2;
    QTextOption option(Qt::AlignCenter);
    option.setTextDirection(tiko::isRightToLeft(m_lang) ? Qt::RightToLeft : Qt::LeftToRight);
    // The lines are already broken; wrapping again could split one that only just fits.
    option.setWrapMode(QTextOption::NoWrap);
    for (const Line& line : lines) {
        paintEmojiText(p, QRectF(0, y, width(), lineH), line.text, option);
        y += lineH;
    }
}

} // namespace tiko
