/*
 * Draws a checkable pill that glides between a plain and a selected look. A change of the checked
 * state, by click or by code, sets the target of m_selected to 0 or 1, and each frame asks for a
 * repaint. Fill, outline, ink and check mark all follow that one value, so they stay in step.
 * sizeHint() and paintEvent() add up text, gap and mark alike and have to be changed together.
 */
#include "widgets/choice_chip.h"

#include "core/theme.h"
#include "widgets/emoji.h"
#include "widgets/icons.h"
#include "widgets/focus_ring.h"
#include "widgets/paint_helpers.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace tiko {

namespace {
constexpr double kCheckGap = 6;
} // namespace

ChoiceChip::ChoiceChip(FrameClock& clock, const QString& text, QWidget* parent)
    : QAbstractButton(parent), m_selected(clock, kGlideMs, 0.0)
{
    setText(text);
    setCheckable(true);
    setFont(cairoFont(kFontPx, 700));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_selected.setOnFrame([this] { update(); });
}

QSize ChoiceChip::sizeHint() const
{
    // Room for the check mark always, so choosing does not move the row.
    const double w = QFontMetricsF(font()).horizontalAdvance(text()) + 2 * kPadH + kCheckSize + kCheckGap;
    // Text 60.2 wide needs 60.2 + 40 + 26 = 126.2, rounded up to 127 so that it is not cut.
    return QSize(int(std::ceil(w)), kHeight);
}

QColor ChoiceChip::shownFill() const
{
    return mixed(Qt::white, palette::accent, m_selected.value());
}

void ChoiceChip::nextCheckState()
{
    // The base class flips the state, so it has to run before isChecked() is read.
    QAbstractButton::nextCheckState();
    m_selected.setTarget(isChecked() ? 1.0 : 0.0);
}

void ChoiceChip::checkStateSet()
{
    m_selected.setTarget(isChecked() ? 1.0 : 0.0);
    QAbstractButton::checkStateSet();
}

void ChoiceChip::keyPressEvent(QKeyEvent* event)
{
    // Repeats from a held key are left out, or the chip would flip back and forth.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ChoiceChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double k = m_selected.value();
    // Half of the 2 px outline falls outside its path; the inset of 1 keeps it within the widget.
    const QRectF pill = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double r = pill.height() / 2;
    p.setPen(QPen(mixed(palette::outline, palette::accent, k), 2));
    p.setBrush(shownFill());
    p.drawRoundedRect(pill, r, r);

    const QColor ink = mixed(palette::ink, Qt::white, k);
    const QFontMetricsF fm(font());
    const double textW = fm.horizontalAdvance(text());
    const double groupW = textW + kCheckSize + kCheckGap;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Text and mark are centred as one group, even unselected. With text 60 wide and left at 30,
    // right-to-left puts the text at 30 and the mark at 30 + 86 - 20 = 96.
    const double left = pill.center().x() - groupW / 2;
    const double checkX = rtl ? left + groupW - kCheckSize : left;
    if (k > 0.01) {
        QColor checkInk = ink;
        checkInk.setAlphaF(float(k));
        paintIcon(p, Icon::check, QRectF(checkX, pill.center().y() - kCheckSize / 2.0, kCheckSize, kCheckSize),
                  checkInk);
    }
    p.setPen(isEnabled() ? ink : withOpacity(ink, 0.5));
    p.setFont(font());
    const double textX = rtl ? left : left + kCheckSize + kCheckGap;
    paintEmojiText(p, QRectF(textX, pill.top(), textW + 1, pill.height()), Qt::AlignCenter, text());
    if (showsFocus(this))
        paintFocusRing(p, QRectF(rect()), r + 1);
}

} // namespace tiko
