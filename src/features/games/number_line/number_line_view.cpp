/*
 * Draws the number line and turns clicks and keys into chosen values. Positions are worked out
 * from m_lineRect and the end labels' widths whenever they are needed, so painting and hit testing
 * agree without a stored layout. Mouse and keyboard both end in tapTick, which only reports the
 * value; the owner answers through setState, which changes the tick's look. The values, states and
 * colours are parallel lists with one entry per tick.
 */
#include "features/games/number_line/number_line_view.h"

#include "core/theme.h"
#include "platform/animation/animated_value.h"
#include "widgets/accessibility.h"
#include "widgets/emoji.h"
#include "widgets/focus_ring.h"
#include "widgets/paint_helpers.h"
#include "widgets/tap_gesture.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tiko {

namespace {
constexpr double kLineHeight = 6;
constexpr double kLineInset = 12;
constexpr double kTickInset = 24;
constexpr double kLineYShare = 0.45;
constexpr double kMarkWidth = 4;
constexpr double kMarkHeight = 32;
constexpr double kPinSize = 36;
constexpr double kLabelSize = 20;
constexpr double kLabelBox = 240; // wide enough for any label, centred on its tick
constexpr double kLabelClearance = 4; // between an end label and the end of the area
const QString kPin = QStringLiteral("📍");
constexpr double kPinPreviewOpacity = 0.45; // the pin over the tick chosen by key, not yet dropped

QColor colorFor(NumberLineView::TickState state)
{
    switch (state) {
    case NumberLineView::TickState::correct: return palette::success;
    case NumberLineView::TickState::wrong: return palette::error;
    case NumberLineView::TickState::revealed: return withOpacity(palette::success, 0.5);
    case NumberLineView::TickState::normal: break;
    }
    return withOpacity(palette::accent, 0.12);
}
} // namespace

NumberLineView::NumberLineView(FrameClock& clock, QList<int> values, NumFmt fmt, std::function<void(int)> onTap,
                               QWidget* parent)
    : QWidget(parent), m_values(std::move(values)), m_fmt(fmt), m_onTap(std::move(onTap))
{
    setLayoutDirection(Qt::LeftToRight);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleRole(this, QAccessible::Slider);
    // Without tracking, move events come only while a button is held, and the cursor could not
    // change on hover.
    setMouseTracking(true);
    m_states.fill(TickState::normal, m_values.size());
    // Each tick has its own animated colour, so several can change at once, and every frame of any
    // of them repaints the widget.
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        auto color = std::make_unique<AnimatedValue<QColor>>(clock, kChangeMs, colorFor(TickState::normal));
        color->setOnFrame([this] { update(); });
        m_colors.push_back(std::move(color));
    }
    refreshAccessibleName();
}

void NumberLineView::refreshAccessibleName()
{
    // An empty line has no focused value to read, and labelText would index past the list.
    if (m_values.isEmpty())
        return;
    const QString value = labelText(m_focusTick);
    setAccessibleName(m_fmt.lang == AppLang::en ? QStringLiteral("Number line: ") + value
                                                : QStringLiteral("خط الأعداد: ") + value);
}

int NumberLineView::focusTick() const
{
    return m_focusTick;
}

// Defined here, where AnimatedValue is a complete type; the header only declares it, and the
// unique_ptrs need the full type to delete their objects.
NumberLineView::~NumberLineView() = default;

void NumberLineView::setLineRect(const QRectF& rect)
{
    m_lineRect = rect;
    update();
}

void NumberLineView::setFmt(const NumFmt& fmt)
{
    m_fmt = fmt;
    refreshAccessibleName();
    update();
}

// The index must be that of an existing tick. An unchanged state returns early, so the owner can
// pass the states of all ticks after each tap without starting their colours anew.
void NumberLineView::setState(int index, TickState state)
{
    if (m_states[index] == state)
        return;
    m_states[index] = state;
    m_colors[index]->setTarget(colorFor(state));
    // The pin depends on the state, not on the colour, so it is repainted at once while the colour
    // is still gliding.
    update();
}

QColor NumberLineView::shownColor(int index) const
{
    return m_colors[index]->value();
}

bool NumberLineView::isLabelled(int index) const
{
    // Eleven ticks are labelled at 0, 5 and 10, ten ticks at 0, 5 and 9, and a single tick at 0.
    const int n = int(m_values.size());
    return index == 0 || index == n / 2 || index == n - 1;
}

QString NumberLineView::labelText(int index) const
{
    return m_fmt.digits(QString::number(m_values[index]));
}

double NumberLineView::lineY() const
{
    // In an area 100 px high the line lies 45 px below the top, which leaves more room under it
    // for the labels.
    return m_lineRect.top() + kLineYShare * m_lineRect.height();
}

double NumberLineView::insetFor(int index) const
{
    // Half the label reaches out from its tick. A label 60 px wide needs 30 + 4 = 34 px, while one
    // 30 px wide needs 19 and gets the minimum of 24.
    const double half = QFontMetricsF(cairoFont(kLabelSize, 800)).horizontalAdvance(labelText(index)) / 2;
    return std::max(kTickInset, half + kLabelClearance);
}

double NumberLineView::startInset() const
{
    return m_values.isEmpty() ? kTickInset : insetFor(0);
}

double NumberLineView::endInset() const
{
    return m_values.isEmpty() ? kTickInset : insetFor(int(m_values.size()) - 1);
}

double NumberLineView::spacing() const
{
    const int n = int(m_values.size());
    // An area 400 px wide with insets of 24 leaves 352 px, so eleven ticks stand 35.2 px apart.
    const double span = m_lineRect.width() - startInset() - endInset();
    // A single tick has no neighbour; it takes the whole line.
    return n > 1 ? span / (n - 1) : span;
}

QPointF NumberLineView::tickCenter(int index) const
{
    const double x = m_values.size() > 1 ? m_lineRect.left() + startInset() + index * spacing()
                                         : m_lineRect.center().x();
    return {x, lineY()};
}

// Cells are one spacing wide and centred on their ticks, so neighbours touch and leave no gap
// between two ticks.
QRectF NumberLineView::cellRect(int index) const
{
    const double a = spacing();
    return {tickCenter(index).x() - a / 2, m_lineRect.top(), a, m_lineRect.height()};
}

int NumberLineView::tickAt(const QPointF& pos) const
{
    // The first hit wins, so a point on the border shared by two cells goes to the lower index.
    for (int i = 0; i < int(m_values.size()); ++i)
        if (cellRect(i).contains(pos))
            return i;
    return -1;
}

void NumberLineView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The bar goes first so that the ticks lie on top of it. Where circles are wider than the
    // spacing, a later tick covers part of the one before.
    paintLine(p);
    for (int i = 0; i < int(m_values.size()); ++i)
        paintTick(p, i);
}

void NumberLineView::paintLine(QPainter& p)
{
    const QRectF bar(m_lineRect.left() + kLineInset, lineY() - kLineHeight / 2,
                     m_lineRect.width() - 2 * kLineInset, kLineHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::ink);
    p.drawRoundedRect(bar, kLineHeight / 2, kLineHeight / 2);
}

void NumberLineView::paintTick(QPainter& p, int index)
{
    const QPointF c = tickCenter(index);
    p.setPen(Qt::NoPen);
    p.setBrush(m_colors[index]->value());
    p.drawEllipse(c, kCircle / 2, kCircle / 2);
    p.setBrush(palette::ink);
    p.drawRect(QRectF(c.x() - kMarkWidth / 2, c.y() - kMarkHeight / 2, kMarkWidth, kMarkHeight));
    const bool focused = index == m_focusTick && showsFocus(this);
    // The full pin takes precedence, so a focused correct tick does not get the faint one as well.
    if (m_states[index] == TickState::correct) {
        paintPin(p, c);
    } else if (focused) {
        // The opacity is limited to the preview; the label and the focus ring below are drawn at
        // full strength.
        p.save();
        p.setOpacity(kPinPreviewOpacity);
        paintPin(p, c);
        p.restore();
    }
    if (isLabelled(index))
        paintLabel(p, index, c);
    // The ring keeps 4 px off the circle: a square of 52 px with radius 26, which is again a
    // circle.
    if (focused)
        paintFocusRing(p, QRectF(c - QPointF(kCircle / 2 + 4, kCircle / 2 + 4), QSizeF(kCircle + 8, kCircle + 8)),
                       kCircle / 2 + 4);
}

void NumberLineView::paintPin(QPainter& p, const QPointF& center)
{
    p.save();
    p.setPen(Qt::black); // colour glyphs are skipped under an empty pen
    p.setFont(emojiFont(kPinSize));
    // The text box starts kPinTop above the line and is four times the pin's size in width, so the
    // glyph is centred over the tick with room on both sides.
    paintEmojiText(p, QRectF(center.x() - kPinSize * 2, center.y() - kPinTop, kPinSize * 4, kPinSize * 2),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, kPin);
    p.restore();
}

void NumberLineView::paintLabel(QPainter& p, int index, const QPointF& center)
{
    p.setFont(cairoFont(kLabelSize, 800));
    p.setPen(palette::ink);
    p.drawText(QRectF(center.x() - kLabelBox / 2, center.y() + kLabelTop, kLabelBox, kLabelSize * 2),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, labelText(index));
}

void NumberLineView::tapTick(int index)
{
    // The range test also covers Enter on an empty line, where the focus index is 0 but no value
    // exists.
    if (index >= 0 && index < m_values.size() && m_onTap)
        m_onTap(m_values[index]);
}

void NumberLineView::mousePressEvent(QMouseEvent* event)
{
    // A press outside the cells, or with another button, is left unaccepted and can pass on to the
    // parent.
    m_pressed = event->button() == Qt::LeftButton ? tickAt(event->position()) : -1;
    event->setAccepted(m_pressed >= 0);
}

void NumberLineView::mouseReleaseEvent(QMouseEvent* event)
{
    // The pressed tick is cleared before the callback runs, so no old press is left for a later
    // release.
    const int pressed = m_pressed;
    m_pressed = -1;
    if (pressed < 0) {
        event->ignore();
        return;
    }
    event->accept();
    // Sliding off to another tick before letting go cancels the tap. A completed tap also moves
    // the keyboard's position, so the arrows go on from there.
    if (tickAt(event->position()) == pressed) {
        m_focusTick = pressed;
        refreshAccessibleName();
        tapTick(pressed);
    }
}

void NumberLineView::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(tickAt(event->position()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void NumberLineView::keyPressEvent(QKeyEvent* event)
{
    const int last = int(m_values.size()) - 1;
    // The line runs left to right in both languages: Right is one step up.
    const bool sideways = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    // On an empty line last is -1, and std::clamp needs an upper bound not below the lower one,
    // hence the max with 0. At either end a further step stays on the same tick.
    if (sideways)
        m_focusTick = std::clamp(m_focusTick + arrowStep(event->key(), Qt::LeftToRight), 0, std::max(0, last));
    else if (event->key() == Qt::Key_Home)
        m_focusTick = 0;
    else if (event->key() == Qt::Key_End)
        m_focusTick = std::max(0, last);
    else if (activatesByKey(event))
        tapTick(m_focusTick);
    else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    refreshAccessibleName();
    update();
}

} // namespace tiko
