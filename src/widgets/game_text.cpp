/*
 * Renders a line of text, with its optional shadow, into an image and draws that image centred on
 * a point. Changing the text or style drops the image; the next paint() makes it anew, as it does
 * when the device pixel ratio differs. The image has equal room for the shadow on all sides, so
 * its middle is also the middle of the text. The shadow is the text itself drawn in black, blurred
 * in its alpha channel and then tinted.
 */
#include "widgets/game_text.h"

#include "widgets/emoji.h"
#include "widgets/emoji_set.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tiko {

namespace {

// A blur radius taken as the usual Gaussian: sigma = 0.577 radius + 0.5.
double sigmaFor(double blurRadius)
{
    // A radius of 10 gives a sigma of about 6.27.
    return blurRadius > 0.0 ? blurRadius * 0.57735 + 0.5 : 0.0;
}

// One running-mean pass of half-width `r` along a line of `n` values spaced
// `stride` apart; values outside the image count as 0.
void boxPass(std::vector<float>& a, int start, int n, int stride, int r, std::vector<float>& line)
{
    // Results go to a separate line first, because the sliding sum still needs old values behind
    // the current position.
    line.assign(size_t(n), 0.0f);
    const float scale = 1.0f / float(2 * r + 1);
    float sum = 0.0f;
    for (int i = 0; i <= std::min(r, n - 1); ++i)
        sum += a[size_t(start + i * stride)];
    for (int i = 0; i < n; ++i) {
        line[size_t(i)] = sum * scale;
        const int add = i + r + 1;
        const int sub = i - r;
        if (add < n)
            sum += a[size_t(start + add * stride)];
        if (sub >= 0)
            sum -= a[size_t(start + sub * stride)];
    }
    for (int i = 0; i < n; ++i)
        a[size_t(start + i * stride)] = line[size_t(i)];
}

// Three box passes each way come close to a Gaussian of `sigma`.
void blurAlpha(QImage& image, double sigma)
{
    const int w = image.width();
    const int h = image.height();
    // Three boxes of half-width r have a combined variance of r² + r; solving that for sigma gives
    // this formula. Sigma 6 gives 5.52, rounded to 6. At least 1, so that even a tiny sigma
    // softens the edge.
    const int r = std::max(1, int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)));
    // Kept as floats so that six passes do not add up rounding errors. The rows are read as QRgb,
    // so the image must have 32 bits per pixel.
    std::vector<float> a(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            a[size_t(y) * size_t(w) + size_t(x)] = float(qAlpha(row[x]));
    }
    std::vector<float> line;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxPass(a, y * w, w, 1, r, line);
        for (int x = 0; x < w; ++x)
            boxPass(a, x, h, w, r, line);
    }
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int alpha = std::clamp(int(std::lround(a[size_t(y) * size_t(w) + size_t(x)])), 0, 255);
            row[x] = qRgba(0, 0, 0, alpha); // premultiplied black
        }
    }
}

QTextOption optionFor(Qt::LayoutDirection direction)
{
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

} // namespace

GameText::GameText(QString text, Style style) : m_text(std::move(text)), m_style(std::move(style)) { }

void GameText::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    // A null image marks the drawing as out of date; paint() renders it when next needed.
    m_image = QImage();
}

void GameText::setStyle(const Style& style)
{
    if (style == m_style)
        return;
    m_style = style;
    m_image = QImage();
}

bool GameText::hasShadow() const
{
    // Both are needed: a visible colour with no blur gives no shadow, not a hard-edged one.
    return m_style.shadowColor.alpha() > 0 && m_style.shadowBlur > 0.0;
}

double GameText::shadowReach() const
{
    // Three sigmas hold nearly all of a Gaussian. A blur of 10 reaches ceil(18.82) = 19 pixels.
    return hasShadow() ? std::ceil(3.0 * sigmaFor(m_style.shadowBlur)) : 0.0;
}

QSizeF GameText::textSize() const
{
    QTextLayout layout(m_text, m_style.font);
    layout.setTextOption(optionFor(m_style.direction));
    layout.beginLayout();
    // The line gets far more room than it needs, so that its natural width is what gets measured.
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    if (!line.isValid())
        return {};
    return {line.naturalTextWidth(), line.height()};
}

QImage GameText::render(double dpr) const
{
    const QSizeF textBox = textSize();
    const double reach = shadowReach();
    // In device pixels: text of 100 × 30 with a reach of 19 at ratio 2 needs 138 × 68 doubled, so
    // 276 × 136.
    const QSizeF full = (textBox + QSizeF(2 * reach, 2 * reach)) * dpr;
    const QSize pixels(int(std::ceil(full.width())), int(std::ceil(full.height())));
    if (textBox.isEmpty() || pixels.isEmpty())
        return {};

    QTextLayout layout(m_text, m_style.font);
    layout.setTextOption(optionFor(m_style.direction));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // One pixel to spare, the same as in textRect below, so both ways of drawing work with the
    // same line width.
    line.setLineWidth(textBox.width() + 1);
    layout.endLayout();

    // Emoji come from the emoji set, in the room the layout gives them.
    const QRectF textRect(QPointF(reach, reach), QSizeF(textBox.width() + 1, textBox.height()));
    const bool hasEmoji = !EmojiSet::emojiRanges(m_text).isEmpty();
    const auto drawText = [&](QPainter& p) {
        p.setFont(m_style.font);
        if (hasEmoji)
            paintEmojiText(p, textRect, m_text, optionFor(m_style.direction));
        else
            layout.draw(&p, textRect.topLeft());
    };
    const auto drawInto = [&](QImage& target, const QColor& color) {
        target.setDevicePixelRatio(dpr);
        target.fill(Qt::transparent);
        QPainter p(&target);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(color);
        drawText(p);
    };

    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    if (hasShadow()) {
        QImage shadow(pixels, QImage::Format_ARGB32_Premultiplied);
        drawInto(shadow, Qt::black);
        // The blur works on device pixels while the style speaks in logical ones, hence the ratio.
        blurAlpha(shadow, sigmaFor(m_style.shadowBlur) * dpr);
        {
            QPainter tint(&shadow);
            // SourceIn keeps the blurred alpha and replaces the colour. The shadow colour's own
            // alpha is left out here and applied once, as opacity, when the shadow is drawn;
            // otherwise it would count twice.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            QColor opaque = m_style.shadowColor;
            opaque.setAlpha(255);
            tint.fillRect(QRectF(QPointF(), QSizeF(pixels) / dpr), opaque);
        }
        out.setDevicePixelRatio(dpr);
        out.fill(Qt::transparent);
        QPainter p(&out);
        p.setOpacity(m_style.shadowColor.alphaF());
        p.drawImage(QPointF(), shadow);
        p.setOpacity(1.0);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(m_style.color);
        drawText(p);
    } else {
        drawInto(out, m_style.color);
    }
    return out;
}

void GameText::paint(QPainter& p, const QPointF& centre) const
{
    if (m_text.isEmpty())
        return;
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // The ratio is compared too, since a window moved to another screen would show an image of the
    // wrong sharpness.
    if (m_image.isNull() || m_imageDpr != dpr) {
        m_image = render(dpr);
        m_imageDpr = dpr;
    }
    if (m_image.isNull())
        return;
    const QSizeF box = QSizeF(m_image.size()) / dpr;
    p.drawImage(QPointF(centre.x() - box.width() / 2, centre.y() - box.height() / 2), m_image);
}

} // namespace tiko
