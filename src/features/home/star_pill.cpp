/*
 * Draws one line of text, the star and the number, on a white rounded box sized to fit it.
 * setCount() stores the text and asks for a new layout and a repaint; sizeHint() and paintEvent()
 * both use font(), so the measured width matches the drawn one.
 */
#include "features/home/star_pill.h"

#include "core/theme.h"
#include "widgets/accessibility.h"
#include "widgets/emoji.h"
#include "widgets/paint_helpers.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tiko {

StarPill::StarPill(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("starPill"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleRole(this, QAccessible::StaticText);
}

QFont StarPill::font() const
{
    // Cairo for the digits; the star comes from the colour emoji font.
    return cairoFont(kFontPx, 900);
}

void StarPill::setCount(const QString& formatted, const QString& spoken)
{
    // Set before the early return: the spoken words can change while the drawn text stays the
    // same.
    setAccessibleName(spoken);
    const QString text = QStringLiteral("⭐ ") + formatted;
    if (text == m_text)
        return;
    m_text = text;
    // The size policy is fixed, so the pill only grows from "9" to "10" if the layout asks for the
    // hint again.
    updateGeometry();
    update();
}

QSize StarPill::sizeHint() const
{
    const QFontMetricsF fm(font());
    return QSize(int(std::ceil(fm.horizontalAdvance(m_text))) + 2 * kPadH,
                 int(std::ceil(fm.height())) + 2 * kPadV);
}

void StarPill::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    p.setFont(font());
    p.setPen(palette::ink);
    QTextOption option(Qt::AlignCenter);
    option.setTextDirection(layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    paintEmojiText(p, box, m_text, option);
}

} // namespace tiko
