/*
 * Keeps a badge's look and its spoken name in step with one MapStop. The constructor and setStop()
 * both go through applyStop(), which hands diameter, ring width and ring colour to animated
 * values; their frame callbacks ask for a repaint, and paintEvent() draws the values of that
 * moment. Stars and title are child widgets placed by resizeEvent(), while the badge itself is
 * painted by hand. Mouse and keyboard both end in tap(), which runs the callback for locked stops
 * as well.
 */
#include "features/world_map/lesson_node.h"

#include "core/theme.h"
#include "widgets/accessibility.h"
#include "widgets/prompt_text.h"
#include "widgets/emoji.h"
#include "widgets/icons.h"
#include "widgets/focus_ring.h"
#include "widgets/paint_helpers.h"
#include "widgets/star_row.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tiko {


namespace {
constexpr double kTop = 4; // room for the shadow's blur above the badge
constexpr double kGap = 4;
constexpr double kTitleLineHeight = 1.4;
constexpr int kTitleLines = 2;
constexpr double kShadowBlur = 6;
constexpr double kShadowDrop = 4;

// Room for two full lines even when the title needs one: 2 × 14 × 1.4 = 39.2, rounded up to 40 so
// the last line is not cut.
int titleHeight()
{
    return int(std::ceil(kTitleLines * LessonNode::kTitlePx * kTitleLineHeight));
}
} // namespace

LessonNode::LessonNode(FrameClock& clock, QColor subjectColor, const MapStop& stop, QWidget* parent)
    : QWidget(parent), m_subjectColor(std::move(subjectColor)), m_stop(stop),
      m_diameter(clock, kChangeMs, kDiameter), m_borderWidth(clock, kChangeMs, kBorder),
      m_borderColor(clock, kChangeMs, Qt::white), m_shadow(palette::shadowStrong, kShadowBlur, QPointF(0, kShadowDrop)),
      m_stars(new StarRow(0, kStarPx, this)), m_title(new PromptText(this))
{
    setObjectName(QStringLiteral("stop:") + stop.lesson.id);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleRole(this, QAccessible::Button);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The stars and the title let the mouse through, so a press on them reaches the stop itself
    // and the whole area works as one button.
    m_stars->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_diameter.setOnFrame([this] { update(); });
    m_borderWidth.setOnFrame([this] { update(); });
    m_borderColor.setOnFrame([this] { update(); });
    // A new stop takes its look at once; only later changes through setStop() glide.
    applyStop(false);
}

void LessonNode::setStop(const MapStop& stop)
{
    m_stop = stop;
    applyStop(true);
}

// Diameter, ring width and ring colour change together: 96, 6 and gold for the next lesson, 84, 4
// and white for the others. Stars, title and fill switch at once even when the badge glides.
void LessonNode::applyStop(bool glide)
{
    const bool next = m_stop.isNext();
    const double d = next ? kNextDiameter : kDiameter;
    const double w = next ? kNextBorder : kBorder;
    const QColor ring = next ? palette::gold : QColor(Qt::white);
    if (glide) {
        m_diameter.setTarget(d);
        m_borderWidth.setTarget(w);
        m_borderColor.setTarget(ring);
    } else {
        m_diameter.jumpTo(d);
        m_borderWidth.jumpTo(w);
        m_borderColor.jumpTo(ring);
    }
    m_stars->setStars(m_stop.stars);
    refreshTitle();
    update();
}

// The numerals in the spoken name depend on `fmt`, so the title and the accessible name are both
// set again.
void LessonNode::setLang(AppLang lang, const NumFmt& fmt)
{
    m_lang = lang;
    m_fmt = fmt;
    refreshTitle();
}

QString LessonNode::spokenName() const
{
    const bool en = m_lang == AppLang::en;
    const QString title = m_fmt.digits(titleText()) + (en ? QStringLiteral(", ") : QStringLiteral("، "));
    if (!m_stop.unlocked)
        return title + (en ? QStringLiteral("locked") : QStringLiteral("مقفول"));
    // The count is held to 0 to 3, so a stored 5 is still read as "3 of 3 stars".
    const QString stars = m_fmt.n(std::clamp(m_stop.stars, 0, 3));
    return title + (en ? stars + QStringLiteral(" of 3 stars") : stars + QStringLiteral(" من ") + m_fmt.n(3)
                                                                     + QStringLiteral(" نجوم"));
}

// Runs after a change of stop or language, since the lock decides the title's colour and both feed
// the accessible name.
void LessonNode::refreshTitle()
{
    m_title->setStyle(kTitlePx, kTitleLineHeight, kTitleLines, titleColor());
    m_title->setText(titleText(), m_lang);
    setAccessibleName(spokenName());
}

QString LessonNode::titleText() const
{
    return m_stop.lesson.title.display(m_lang);
}

QColor LessonNode::titleColor() const
{
    return m_stop.unlocked ? palette::ink : palette::muted;
}

QColor LessonNode::fillColor() const
{
    return m_stop.unlocked ? m_subjectColor : palette::lockedNode;
}

QRectF LessonNode::circleRect() const
{
    // The badge sits on the line of its largest size, so the stars below it
    // stay put while it grows or shrinks.
    const double d = m_diameter.value();
    // The bottom edge is fixed at 4 + 96 = 100. A badge of 84 therefore spans 16 to 100 and one of
    // 96 spans 4 to 100.
    const double bottom = kTop + kNextDiameter;
    return QRectF(width() / 2.0 - d / 2, bottom - d, d, d);
}

// Adds up the same rows that resizeEvent() lays out: 4 + 96 + 4 + 22 + 4 + 40 = 170. A change to
// one needs the same change in the other.
int LessonNode::stopHeight()
{
    return int(std::ceil(kTop + kNextDiameter + kGap + kStarPx + kGap + titleHeight()));
}

void LessonNode::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize stars = m_stars->sizeHint();
    const int starsTop = int(kTop + kNextDiameter + kGap);
    m_stars->setGeometry((width() - stars.width()) / 2, starsTop, stars.width(), stars.height());
    m_title->setGeometry(0, starsTop + stars.height() + int(kGap), width(), titleHeight());
}

void LessonNode::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = circleRect();
    const double r = circle.width() / 2;
    m_shadow.paint(p, circle, r);
    p.setPen(Qt::NoPen);
    p.setBrush(fillColor());
    p.drawEllipse(circle);

    // The ring lies inside the badge's edge.
    const double w = m_borderWidth.value();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(m_borderColor.value(), w));
    // A pen is centred on its path, so the path moves in by half the width: a ring of 6 is inset
    // by 3 and its outer side meets the badge's edge.
    p.drawEllipse(circle.adjusted(w / 2, w / 2, -w / 2, -w / 2));

    if (m_stop.unlocked) {
        p.setFont(emojiFont(kEmojiPx));
        p.setPen(Qt::black); // colour glyphs still need a pen to be drawn
        paintEmojiText(p, circle, Qt::AlignCenter | Qt::TextSingleLine, m_stop.lesson.emoji);
    } else {
        const QRectF lock(circle.center() - QPointF(kLockPx / 2, kLockPx / 2), QSizeF(kLockPx, kLockPx));
        paintIcon(p, Icon::lock, lock, Qt::white);
    }
    if (showsFocus(this))
        paintFocusRing(p, circle.adjusted(-4, -4, 4, 4), r + 4);
}

void LessonNode::mousePressEvent(QMouseEvent* event)
{
    m_tap.press(event, true);
}

void LessonNode::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the stop taps nothing.
    if (m_tap.release(event, rect().contains(event->position().toPoint())))
        tap();
}

void LessonNode::keyPressEvent(QKeyEvent* event)
{
    if (!activatesByKey(event)) {
        // Other keys go to the base class, which leaves them unaccepted so that a parent widget
        // can handle them.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Spoken before tap(), because the action may take this stop away.
    if (!m_stop.unlocked)
        announce(this, m_lang == AppLang::en ? QStringLiteral("This lesson is locked: finish the one before it first")
                                             : QStringLiteral("الدرس ده لسه مقفول: خلّص اللي قبله الأول"));
    tap();
}

void LessonNode::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaints so that the focus ring can appear; focusOutEvent() does the same to remove it.
    update();
    emit focused();
}

void LessonNode::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// The callback is copied before the call, so it stays alive while it runs even if it destroys this
// stop or sets another callback. Without one, a tap does nothing.
void LessonNode::tap()
{
    // The action may leave the screen this stop is on; it runs last.
    if (auto action = m_onTap)
        action();
}

} // namespace tiko
