/*
 * Shows a subject's emoji, label and progress, all painted by hand on top of the base card.
 * setProfile() picks the content of the child's grade and listens to it; each change there leads
 * to recount(), which works out the done and total counts and repaints. setLang() supplies the
 * formatter and the direction in which the texts and the bar run. Painting asks faceFor() for
 * every position, so sizes are decided in one place.
 */
#include "features/home/subject_card.h"

#include "core/providers/providers.h"
#include "core/animation_providers.h"
#include "core/theme.h"
#include "l10n/counted_texts.h"
#include "widgets/emoji.h"
#include "widgets/paint_helpers.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace tiko {

namespace {
// Used for the base card's padding and again in paintEvent() for the inner rectangle.
constexpr int kPadding = 16;
constexpr double kLabelGap = 4;
constexpr double kBarGap = 14;
constexpr double kCountGap = 4;
constexpr double kBarInset = 8;
constexpr double kBarTrackOpacity = 0.4;
constexpr double kMinLabelPx = 10;
constexpr double kLineHeight = 1.5; // Cairo's lines are tall for its size

void paintCentred(QPainter& p, const QRectF& box, const QString& text, Qt::LayoutDirection dir)
{
    QTextOption option(Qt::AlignCenter);
    option.setTextDirection(dir);
    option.setWrapMode(QTextOption::NoWrap);
    paintEmojiText(p, box, text, option);
}
} // namespace

// The pieces of the face, top to bottom, centred as one block.
struct SubjectCard::Face {
    QRectF emoji;
    double emojiPx = 0;
    QRectF label;
    double labelPx = 0;
    QRectF bar;
    QRectF count;
};

SubjectCard::SubjectCard(ProviderContainer& container, Subject subject, QWidget* parent)
    : BigCard(container.read(frameClockProvider()), parent), m_container(container), m_subject(subject)
{
    setObjectName(QStringLiteral("card:") + name(subject));
    setColor(QColor::fromRgba(tiko::color(subject)));
    setRadius(kRadius);
    setPadding(kPadding);
}

// Call it again whenever the profile changes: the card keeps its own copy, so new stars only show
// after another call.
void SubjectCard::setProfile(const Profile& profile)
{
    m_profile = profile;
    AsyncValue<SubjectContent>& content
        = m_container.read(subjectContentProvider(), GradeSubject{profile.grade, m_subject});
    // Same grade, same content object: the connection is kept, since a second one would recount
    // twice per change. For another grade the old content is let go first, so its changes no
    // longer reach this card.
    if (m_content != &content) {
        if (m_content)
            disconnect(m_content, nullptr, this, nullptr);
        m_content = &content;
        connect(&content, &NotifierBase::changed, this, &SubjectCard::recount);
    }
    recount();
}

void SubjectCard::setLang(AppLang lang, const NumFmt& fmt)
{
    m_lang = lang;
    m_fmt = fmt;
    setAccessibleName(labelText());
    update();
}

void SubjectCard::recount()
{
    // Zeroed first, so content that is loading or has failed hides the progress line instead of
    // leaving old numbers.
    m_done = 0;
    m_count = 0;
    // Loading or broken: no lessons to count yet.
    if (m_profile && m_content && m_content->hasValue()) {
        const QList<Lesson> lessons = m_content->value().allLessons();
        m_count = int(lessons.size());
        // One star is enough to be done; a lesson finished with none still counts as open.
        m_done = int(std::count_if(lessons.begin(), lessons.end(),
                                   [this](const Lesson& l) { return m_profile->starsFor(l.id) > 0; }));
    }
    update();
}

QString SubjectCard::labelText() const
{
    return m_fmt.text(label(m_subject));
}

QString SubjectCard::countText() const
{
    if (m_count <= 0)
        return QString();
    return lessonsDone(m_fmt, m_done, m_count);
}

QSize SubjectCard::minimumSizeHint() const
{
    return QSize(120, 200);
}

// Example: inner 200 x 300, label 250 wide at 26 px, progress shown. The label shrinks to 26 * 200
// / 250 = 20.8 px and is 31.2 high; the progress part takes 14 + 10 + 4 + 22.5 = 50.5. That leaves
// 214.3 for the emoji, cut to 160, which would allow 128 px, so it stays at 80 px and 100 high.
// The block is 185.7 high and starts 57.15 below the top.
SubjectCard::Face SubjectCard::faceFor(const QRectF& inner) const
{
    Face face;
    // The label shrinks to fit the width; the emoji to fit what height is left.
    const QFontMetricsF labelFm(cairoFont(kLabelPx, 900));
    const double labelW = labelFm.horizontalAdvance(labelText());
    // Below kMinLabelPx the label stops shrinking, so a very long one can be wider than the box;
    // it never wraps.
    face.labelPx = labelW > inner.width() ? std::max(kMinLabelPx, kLabelPx * inner.width() / labelW) : kLabelPx;
    const double labelH = face.labelPx * kLineHeight;
    const double progressH = showsProgress() ? kBarGap + kBarHeight + kCountGap + kCountPx * kLineHeight : 0;
    const double room = inner.height() - labelH - kLabelGap - progressH;
    const double emojiBox = std::clamp(std::min(room, kEmojiBoxMax), 0.0, inner.width());
    face.emojiPx = std::min(kEmojiPx, emojiBox / 1.25);

    const double emojiH = face.emojiPx * 1.25;
    const double total = emojiH + kLabelGap + labelH + progressH;
    // A block higher than the card starts at the top edge rather than above it.
    double y = inner.top() + std::max(0.0, (inner.height() - total) / 2);
    face.emoji = QRectF(inner.left(), y, inner.width(), emojiH);
    y += emojiH + kLabelGap;
    face.label = QRectF(inner.left(), y, inner.width(), labelH);
    y += labelH;
    if (showsProgress()) {
        y += kBarGap;
        face.bar = QRectF(inner.left() + kBarInset, y, inner.width() - 2 * kBarInset, kBarHeight);
        y += kBarHeight + kCountGap;
        face.count = QRectF(inner.left(), y, inner.width(), kCountPx * kLineHeight);
    }
    return face;
}

void SubjectCard::paintEvent(QPaintEvent* event)
{
    BigCard::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF inner = surfaceRect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const Face face = faceFor(inner);
    const Qt::LayoutDirection dir = m_lang == AppLang::en ? Qt::LeftToRight : Qt::RightToLeft;

    // When the other pieces use up the height, the emoji is left out.
    if (face.emojiPx >= 1) {
        p.setFont(emojiFont(face.emojiPx));
        p.setPen(Qt::black); // colour glyphs still need a pen to be drawn
        paintCentred(p, face.emoji, emoji(m_subject), dir);
    }
    p.setFont(cairoFont(face.labelPx, 900));
    p.setPen(Qt::white);
    paintCentred(p, face.label, labelText(), dir);
    if (!showsProgress())
        return;

    const double r = kBarHeight / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(Qt::white, kBarTrackOpacity));
    p.drawRoundedRect(face.bar, r, r);
    if (m_done > 0) {
        // The bar fills from the reading start.
        QRectF filled = face.bar;
        // With 3 of 12 lessons done, a 184 wide bar is filled for 46. In Arabic that part is then
        // moved to the right end, keeping its width.
        filled.setWidth(face.bar.width() * progress());
        if (dir == Qt::RightToLeft)
            filled.moveRight(face.bar.right());
        p.setBrush(palette::gold);
        p.drawRoundedRect(filled, r, r);
    }
    p.setFont(cairoFont(kCountPx, 700));
    p.setPen(Qt::white);
    paintCentred(p, face.count, countText(), dir);
}

} // namespace tiko
