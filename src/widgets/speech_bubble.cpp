/*
 * Lays out, sizes and paints a text bubble with an optional speaker button, and scales between the
 * old and new bubble when the text changes. layoutLines() is the base: the size hints, the
 * bubble's rectangle and the painting all start from its lines and their widest width. Setters
 * that alter the content end in contentChanged(), which renews the geometry, the button's place
 * and the picture. During a transition the real button is hidden and its icon is painted into the
 * growing bubble; the end of the animation brings the button back.
 */
#include "widgets/speech_bubble.h"

#include "widgets/accessibility.h"

#include "core/theme.h"
#include "widgets/emoji.h"
#include "widgets/flat_icon_button.h"
#include "widgets/paint_helpers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {
constexpr int kWeight = 700;
constexpr double kGap = 4;
constexpr double kShadowBlur = 10;
constexpr double kShadowDrop = 4;

QString oneLine(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}
} // namespace

QString SpeechBubble::defaultSpeakerName(AppLang lang)
{
    return lang == AppLang::en ? QStringLiteral("Hear Tiko again") : QStringLiteral("اسمع تيكو تاني");
}

SpeechBubble::SpeechBubble(FrameClock& clock, QWidget* parent)
    : QWidget(parent), m_transition(clock, kTransitionMs, QEasingCurve(QEasingCurve::OutCubic)),
      m_shadow(palette::shadowLight, kShadowBlur, QPointF(0, kShadowDrop)), m_font(cairoFont(kFontPx, kWeight)),
      m_speaker(new FlatIconButton(clock, Icon::speaker, palette::accent, this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleRole(this, QAccessible::StaticText);
    m_speaker->hide();
    nameSpeaker(defaultSpeakerName(m_lang));
    m_transition.setOnFrame([this] { update(); });
    // The old picture is dropped here, and the button returns only if there is still an action for
    // it.
    m_transition.setOnFinished([this] {
        m_outgoing = QPixmap();
        m_speaker->setVisible(bool(m_onSpeak));
        update();
    });
}

void SpeechBubble::setText(const QString& text)
{
    if (text == m_text)
        return;
    // Without a visible old bubble there is nothing to shrink, so a first text appears at once.
    const bool animate = isVisible() && !m_text.isEmpty() && size().isValid();
    if (animate) {
        // Grabbed before m_text changes and before the button is hidden, so the picture holds the
        // old bubble as it was shown.
        m_outgoing = grab();
        m_speaker->hide();
    }
    m_text = text;
    setAccessibleName(m_text);
    contentChanged();
    if (animate)
        m_transition.start();
}

void SpeechBubble::setLang(AppLang lang)
{
    if (lang == m_lang)
        return;
    m_lang = lang;
    // A name given through setSpeakerName() outlasts a change of language.
    if (!m_speakerNamed)
        nameSpeaker(defaultSpeakerName(lang));
    contentChanged();
}

void SpeechBubble::setSpeakerName(const QString& name)
{
    m_speakerNamed = true;
    nameSpeaker(name);
}

void SpeechBubble::nameSpeaker(const QString& name)
{
    m_speaker->setAccessibleName(name);
    m_speaker->setToolTip(name);
}

void SpeechBubble::setOnSpeak(std::function<void()> onSpeak)
{
    m_onSpeak = std::move(onSpeak);
    m_speaker->setOnTap(m_onSpeak);
    // While a transition runs the button stays hidden; the finish handler shows it later.
    m_speaker->setVisible(bool(m_onSpeak) && !m_transition.isRunning());
    contentChanged();
}

void SpeechBubble::setMaxLines(int lines)
{
    // At least one line, because layoutLines() casts this to size_t, where a negative count would
    // turn huge and lift the limit.
    m_maxLines = std::max(1, lines);
    contentChanged();
}

void SpeechBubble::contentChanged()
{
    const Qt::LayoutDirection dir = tiko::isRightToLeft(m_lang) ? Qt::RightToLeft : Qt::LeftToRight;
    m_speaker->setLayoutDirection(dir);
    updateGeometry();
    placeSpeaker();
    update();
}

// Wraps the text with QTextLayout, then copies out at most m_maxLines lines. Empty text gives no
// lines and a width of 0.
SpeechBubble::Lines SpeechBubble::layoutLines(double maxWidth) const
{
    Lines result;
    if (m_text.isEmpty())
        return result;
    QString text = m_text;
    // QTextLayout breaks at a line separator, not at a newline. The swap is one character for one,
    // so the positions it reports still fit m_text.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, m_font);
    QTextOption option;
    option.setTextDirection(tiko::isRightToLeft(m_lang) ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    struct Span {
        int start, length;
        double width;
    };
    std::vector<Span> spans;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(maxWidth);
        spans.push_back({line.textStart(), line.textLength(), line.naturalTextWidth()});
    }
    layout.endLayout();

    const QFontMetricsF metrics(m_font);
    const size_t shown = std::min(spans.size(), size_t(m_maxLines));
    for (size_t i = 0; i < shown; ++i) {
        const Span& s = spans[i];
        // With five wrapped lines and a limit of three, only i = 2 is cut: it takes everything
        // from the third line's start and elides that.
        const bool cut = (i + 1 == shown) && spans.size() > shown;
        if (cut) {
            // The rest of the text, shortened to fit with an ellipsis at its
            // end: the left end of the line in Arabic.
            const QString rest = oneLine(m_text.mid(s.start)).trimmed();
            const QString elided = metrics.elidedText(rest, Qt::ElideRight, maxWidth);
            result.text.append(elided);
            result.width = std::max(result.width, std::min(maxWidth, metrics.horizontalAdvance(elided)));
        } else {
            result.text.append(m_text.mid(s.start, s.length).trimmed());
            result.width = std::max(result.width, s.width);
        }
    }
    return result;
}

double SpeechBubble::rowExtra() const
{
    return m_onSpeak ? kGap + FlatIconButton::kSide : 0;
}

double SpeechBubble::textHeight(int lines) const
{
    return lines * kLineHeight * kFontPx;
}

QSizeF SpeechBubble::bubbleSizeFor(const Lines& lines) const
{
    // The row is as tall as the taller of text and button. One line without a button is 1.35 * 17
    // = 22.95, which with the padding of 16 rounds up to 39.
    const double rowH = std::max(textHeight(int(lines.text.size())), m_onSpeak ? double(FlatIconButton::kSide) : 0.0);
    return QSizeF(std::ceil(lines.width + rowExtra() + 2 * kPadH), std::ceil(rowH + 2 * kPadV));
}

double SpeechBubble::maxTextWidthFor(double widgetWidth) const
{
    const QMarginsF m = m_shadow.margins();
    // The reverse of the width sum in bubbleSizeFor(), plus the shadow: a 300 px widget without a
    // button leaves 300 - 20 - 28 = 252. The minimum of 1 keeps the line width positive in a very
    // narrow widget.
    return std::max(1.0, widgetWidth - m.left() - m.right() - 2 * kPadH - rowExtra());
}

QSize SpeechBubble::sizeHint() const
{
    const QSizeF bubble = bubbleSizeFor(layoutLines(kMaxTextWidth));
    return QRectF(QPointF(), bubble).marginsAdded(m_shadow.margins()).size().toSize();
}

QSize SpeechBubble::minimumSizeHint() const
{
    const QMarginsF m = m_shadow.margins();
    // Leaves 4 * 17 = 68 px for text, on top of margins, padding and button.
    const int w = int(m.left() + m.right() + 2 * kPadH + rowExtra() + 4 * kFontPx);
    return QSize(w, heightForWidth(w));
}

int SpeechBubble::heightForWidth(int width) const
{
    const QSizeF bubble = bubbleSizeFor(layoutLines(maxTextWidthFor(width)));
    const QMarginsF m = m_shadow.margins();
    // Rounded up so that a fraction of a pixel is not lost from the bubble or its shadow.
    return int(std::ceil(bubble.height() + m.top() + m.bottom()));
}

QStringList SpeechBubble::shownLines() const
{
    return layoutLines(maxTextWidthFor(width())).text;
}

QRectF SpeechBubble::bubbleRect() const
{
    const QRectF area = QRectF(rect()).marginsRemoved(m_shadow.margins());
    // A widget smaller than the shadow's margins has a negative area, so that is raised to 0
    // before it limits the bubble.
    const QSizeF bubble
        = bubbleSizeFor(layoutLines(maxTextWidthFor(width()))).boundedTo(area.size().expandedTo(QSizeF(0, 0)));
    return QRectF(area.center() - QPointF(bubble.width() / 2, bubble.height() / 2), bubble);
}

QRectF SpeechBubble::textRect() const
{
    const QRectF inner = bubbleRect().adjusted(kPadH, kPadV, -kPadH, -kPadV);
    const double extra = rowExtra();
    // The button follows the text in reading order, so right-to-left text gives up room on the
    // left. placeSpeaker() uses the same side.
    if (tiko::isRightToLeft(m_lang))
        return inner.adjusted(extra, 0, 0, 0);
    return inner.adjusted(0, 0, -extra, 0);
}

void SpeechBubble::placeSpeaker()
{
    const QRectF inner = bubbleRect().adjusted(kPadH, kPadV, -kPadH, -kPadV);
    const double side = FlatIconButton::kSide;
    const double x = tiko::isRightToLeft(m_lang) ? inner.left() : inner.right() - side;
    m_speaker->move(int(std::lround(x)), int(std::lround(inner.center().y() - side / 2)));
}

void SpeechBubble::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSpeaker();
}

void SpeechBubble::paintBubble(QPainter& p, const QRectF& bubble, const Lines& lines, bool withIcon)
{
    m_shadow.paint(p, bubble, kRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(bubble, kRadius, kRadius);

    const bool rtl = tiko::isRightToLeft(m_lang);
    // Without AlignAbsolute, Qt mirrors left and right for right-to-left text, and AlignRight
    // would end up on the left.
    QTextOption option(Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft));
    option.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    p.setFont(m_font);
    p.setPen(palette::ink);
    const QRectF text = textRect();
    const double lineH = kLineHeight * kFontPx;
    // The lines are centred as a block, which matters when the button is taller than the text.
    double y = text.center().y() - textHeight(int(lines.text.size())) / 2;
    for (const QString& line : lines.text) {
        paintEmojiText(p, QRectF(text.left(), y, text.width(), lineH), line, option);
        y += lineH;
    }
    if (withIcon && m_onSpeak)
        m_speaker->paintIconInto(p, QRectF(m_speaker->geometry()));
}

void SpeechBubble::paintEvent(QPaintEvent*)
{
    // Empty text still paints during a transition, so that the old bubble can shrink away.
    if (m_text.isEmpty() && !m_transition.isRunning())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const Lines lines = layoutLines(maxTextWidthFor(width()));
    const QRectF bubble = bubbleRect();
    if (!m_transition.isRunning()) {
        // At rest the button is a visible child that paints itself, so the icon is left out here.
        paintBubble(p, bubble, lines, false);
        return;
    }
    const double v = m_transition.value();
    const QPointF centre = QRectF(rect()).center();
    if (!m_outgoing.isNull() && v < 1) {
        p.save();
        p.translate(centre);
        // At v = 0.25 the old picture is at 75 % and the new bubble at 25 %. The old one shrinks
        // about the widget's centre, since grab() took the whole widget.
        p.scale(1 - v, 1 - v);
        const QSizeF old = m_outgoing.deviceIndependentSize();
        p.drawPixmap(QPointF(-old.width() / 2, -old.height() / 2), m_outgoing);
        p.restore();
    }
    if (!m_text.isEmpty() && v > 0) {
        p.save();
        // Moving to the bubble's centre, scaling and moving back keeps that centre fixed while the
        // bubble grows.
        p.translate(bubble.center());
        p.scale(v, v);
        p.translate(-bubble.center());
        paintBubble(p, bubble, lines, true);
        p.restore();
    }
}

} // namespace tiko
