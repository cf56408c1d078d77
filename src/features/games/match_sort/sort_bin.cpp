/*
 * Draws one group's bin and holds the chips placed in it. The title, background and border are
 * painted by hand, while the chips sit in a scroll area below the title. Hovering and selecting
 * are two separate flags that refreshBorder() merges into animated border targets, and each
 * animation frame repaints the bin. Mouse and key activation both end in tap(), which runs the
 * handler set from outside; whether an item belongs here is not decided in this class.
 */
#include "features/games/match_sort/sort_bin.h"

#include "core/theme.h"
#include "features/games/common/play_chip.h"
#include "widgets/accessibility.h"
#include "widgets/bare_scroll_area.h"
#include "widgets/flow_layout.h"
#include "widgets/emoji.h"
#include "widgets/focus_ring.h"
#include "widgets/paint_helpers.h"
#include "widgets/tap_gesture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tiko {

namespace {

constexpr double kRadius = 22;
constexpr int kPadding = 6;
constexpr double kBorder = 3;
constexpr double kOverBorder = 5;
constexpr double kTitleSize = 20;
constexpr int kItemGap = 4;

PlayChip::Style placedStyle()
{
    PlayChip::Style s;
    s.radius = 14;
    s.borderWidth = 0;
    s.padding = QMargins(8, 2, 8, 2);
    s.labelSize = 15;
    s.shadow = false;
    return s;
}

} // namespace

SortBin::SortBin(FrameClock& clock, int index, SortGroup group, NumFmt fmt, AppLang lang, QWidget* parent)
    : QWidget(parent), m_clock(clock), m_index(index), m_group(std::move(group)), m_fmt(fmt), m_lang(lang),
      m_borderColor(clock, kChangeMs, palette::quietBorder), m_borderWidth(clock, kChangeMs, kBorder)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleRole(this, QAccessible::Button);
    m_borderColor.setOnFrame([this] { update(); });
    m_borderWidth.setOnFrame([this] { update(); });

    auto* column = new QVBoxLayout(this);
    // The inset is 6 + 3 = 9, and the title's height is added on top to keep a band free for it.
    // paintEvent() works out the same inset, so the two must change together.
    const int inset = kPadding + int(kBorder);
    column->setContentsMargins(inset, inset + titleHeight(), inset, inset);
    auto* content = new QWidget;
    m_flow = new FlowLayout(content, kItemGap);
    m_scroll = bareScrollArea(content);
    column->addWidget(m_scroll);
    setAccessibleName(title());
}

QColor SortBin::backgroundFor(int index)
{
    // The double modulo keeps the result within 0 to 3 for negative numbers too: 5 gives 1 and -1
    // gives 3.
    return palette::binTints[((index % 4) + 4) % 4];
}

void SortBin::setDragOver(bool over)
{
    m_over = over;
    refreshBorder();
}

void SortBin::setSelecting(bool selecting)
{
    m_selecting = selecting;
    setCursor(selecting ? Qt::PointingHandCursor : Qt::ArrowCursor);
    refreshBorder();
}

void SortBin::refreshBorder()
{
    // Either flag turns on the accent colour, but only hovering widens the border, so the bin
    // under an item stands out while all bins show they can be tapped.
    const bool strong = m_over || m_selecting;
    m_borderColor.setTarget(strong ? palette::accent : palette::quietBorder);
    m_borderWidth.setTarget(m_over ? kOverBorder : kBorder);
    update();
}

void SortBin::tap()
{
    // Runs a copy, so the handler stays alive even if it replaces m_onTap while running.
    if (auto action = m_onTap)
        action();
}

void SortBin::addItem(const ChoiceOption& option)
{
    auto* chip = new PlayChip(m_clock, option, m_fmt, placedStyle());
    chip->setLook({palette::success, Qt::white, palette::success});
    // Mouse events pass through the placed chip to what lies beneath, so it doesn't take presses
    // meant for the bin.
    chip->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_flow->addWidget(chip);
    m_items.append(chip);
    // Keep the newest item in sight when the bin is full.
    m_scroll->widget()->adjustSize();
    // Works only after adjustSize(), as the content must have grown to include the new chip before
    // it can be scrolled to.
    m_scroll->ensureWidgetVisible(chip, 0, 0);
}

void SortBin::setTexts(const NumFmt& fmt, AppLang lang)
{
    m_fmt = fmt;
    m_lang = lang;
    for (PlayChip* chip : std::as_const(m_items))
        chip->setFmt(fmt);
    setAccessibleName(title());
    update();
}

QString SortBin::title() const
{
    const QString label = m_fmt.text(m_group.label);
    return m_group.emoji.isEmpty() ? label : m_group.emoji + QLatin1Char(' ') + label;
}

QFont SortBin::titleFont() const
{
    return cairoFont(kTitleSize, QFont::Black);
}

int SortBin::titleHeight() const
{
    return QFontMetrics(titleFont()).height();
}

void SortBin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box = QRectF(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(background());
    p.drawRoundedRect(box, kRadius, kRadius);
    const double w = m_borderWidth.value();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(m_borderColor.value(), w));
    // A pen draws half its width on each side of the path, so the path moves in by w / 2 to keep
    // the stroke inside the widget. At width 5 the inset is 2.5 and the radius 19.5.
    p.drawRoundedRect(box.adjusted(w / 2, w / 2, -w / 2, -w / 2), kRadius - w / 2, kRadius - w / 2);
    if (showsFocus(this))
        paintFocusRing(p, box.adjusted(w, w, -w, -w), kRadius - w);

    const int inset = kPadding + int(kBorder);
    const QRectF titleBox(inset, inset, width() - 2 * inset, titleHeight());
    p.setFont(titleFont());
    p.setPen(palette::ink);
    // A title too long for the box is cut with an ellipsis; at a width of 200 the box has 200 - 18
    // = 182 for it.
    const QString text = QFontMetricsF(titleFont()).elidedText(title(), Qt::ElideRight, titleBox.width());
    QTextOption option(Qt::AlignCenter);
    option.setTextDirection(tiko::isRightToLeft(m_lang) ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    paintEmojiText(p, titleBox, text, option);
}

void SortBin::mousePressEvent(QMouseEvent* event)
{
    m_tap.press(event, true);
}

void SortBin::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the bin doesn't count as a tap, so the child can slide off to cancel.
    if (m_tap.release(event, rect().contains(event->position().toPoint())))
        tap();
}

void SortBin::keyPressEvent(QKeyEvent* event)
{
    // Other keys go to QWidget, which leaves them ignored, so arrows and Escape travel up to the
    // parent that moves between bins.
    if (!activatesByKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    tap();
}

} // namespace tiko
