/*
 * Shows a text centred in a gold rounded box that is just large enough for it. A new text changes
 * the accessible name and asks the layout to read the size hint again, and the hint and the
 * painting share one font, so the box follows its text.
 */
#include "features/games/number_line/number_box.h"

#include "widgets/accessibility.h"

#include "core/theme.h"
#include "widgets/paint_helpers.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tiko {

namespace {
constexpr double kRadius = 18;
constexpr double kBorder = 3;
constexpr double kPadX = 24;
constexpr double kPadY = 2;
constexpr double kFillOpacity = 0.25;

QFont numberFont()
{
    return cairoFont(NumberBox::kTextSize, 900);
}
} // namespace

NumberBox::NumberBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleRole(this, QAccessible::StaticText);
}

void NumberBox::setText(const QString& text)
{
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QSize NumberBox::sizeHint() const
{
    // The padding and border count on both sides: 54 px are added to the text's width and 10 px to
    // the font's height.
    const QFontMetricsF fm(numberFont());
    return QSizeF(fm.horizontalAdvance(m_text) + 2 * (kPadX + kBorder), fm.height() + 2 * (kPadY + kBorder))
        .toSize();
}

void NumberBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A pen is centred on its path, so the path lies 1.5 px inside the widget. The 3 px border
    // then ends at the widget's edge with an outer radius of 18.
    const double inset = kBorder / 2;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    p.setPen(QPen(palette::gold, kBorder));
    p.setBrush(withOpacity(palette::gold, kFillOpacity));
    p.drawRoundedRect(box, kRadius - inset, kRadius - inset);
    p.setFont(numberFont());
    p.setPen(palette::ink);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
}

} // namespace tiko
