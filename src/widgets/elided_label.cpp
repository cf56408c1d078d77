/*
 * Draws one line of text cut at its end to the widget's current width. The full text is kept and
 * the cut is worked out anew at each paint, so a resize needs no bookkeeping, while the size hints
 * measure with the font alone.
 */
#include "widgets/elided_label.h"

#include "widgets/emoji.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tiko {

ElidedLabel::ElidedLabel(QFont font, QColor color, QWidget* parent)
    : QWidget(parent), m_font(std::move(font)), m_color(std::move(color))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    // The wanted width comes from the text, so a layout has to ask sizeHint again; update() alone
    // would repaint at the old width.
    updateGeometry();
    update();
}

QString ElidedLabel::shownText() const
{
    return QFontMetricsF(m_font).elidedText(m_text, Qt::ElideRight, width());
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetricsF fm(m_font);
    return QSize(int(std::ceil(fm.horizontalAdvance(m_text))) + 2, int(std::ceil(fm.height())));
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QFontMetricsF fm(m_font);
    return QSize(int(std::ceil(fm.horizontalAdvance(QStringLiteral("W…")))), int(std::ceil(fm.height())));
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(m_font);
    p.setPen(m_color);
    // The name is written in its own direction, placed at the reading start.
    const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    // The side is already resolved, so AlignAbsolute stops paintEmojiText from swapping it again
    // under a right-to-left painter.
    paintEmojiText(p, QRectF(rect()), Qt::AlignVCenter | Qt::AlignAbsolute | side | Qt::TextSingleLine, shownText());
}

} // namespace tiko
