#include "widgets/soft_shadow.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tiko {

namespace {

// One pass of a running-mean blur over the alpha channel, along rows
// (`horizontal`) or columns. Three passes come close to a Gaussian.
void boxBlur(QImage& image, int radius, bool horizontal)
{
    if (radius < 1)
        return;
    const int w = image.width();
    const int h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    // Straight to the pixels: scanLine() checks for sharing on every call,
    // which costs more than the blur itself.
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const qsizetype along = horizontal ? 1 : stride;
    const qsizetype across = horizontal ? stride : 1;
    std::vector<int> src(static_cast<size_t>(length));
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        uchar* first = bits + line * across;
        for (int i = 0; i < length; ++i)
            src[size_t(i)] = first[i * along];
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += src[size_t(std::clamp(i, 0, length - 1))];
        for (int i = 0; i < length; ++i) {
            first[i * along] = uchar(sum / window);
            sum += src[size_t(std::min(i + radius + 1, length - 1))] - src[size_t(std::max(i - radius, 0))];
        }
    }
}

} // namespace

SoftShadow::SoftShadow(QColor color, double blur, QPointF offset)
    : m_color(std::move(color)), m_blur(std::max(0.0, blur)), m_offset(offset)
{
}

SoftShadow SoftShadow::forElevation(double elevation, double opacity)
{
    QColor color(0, 0, 0);
    color.setAlphaF(float(opacity));
    return SoftShadow(color, 1.0 + 2.2 * elevation, QPointF(0, 0.5 + 0.75 * elevation));
}

QMarginsF SoftShadow::margins() const
{
    return QMarginsF(std::max(0.0, m_blur - m_offset.x()), std::max(0.0, m_blur - m_offset.y()),
                     m_blur + std::max(0.0, m_offset.x()), m_blur + std::max(0.0, m_offset.y()));
}

QImage SoftShadow::render(const QSizeF& shape, double radius, qreal dpr) const
{
    const double pad = m_blur;
    const QSize pixels(int(std::ceil((shape.width() + 2 * pad) * dpr)),
                       int(std::ceil((shape.height() + 2 * pad) * dpr)));
    QImage mask(pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(QPointF(pad, pad), shape), radius, radius);
    }
    const int r = std::max(1, int(std::round(m_blur * dpr / 3.0)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(mask, r, true);
        boxBlur(mask, r, false);
    }
    QImage shadow(pixels, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(m_color);
    QPainter p(&shadow);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, mask);
    p.end();
    shadow.setDevicePixelRatio(dpr);
    return shadow;
}

int SoftShadow::patchMargin(double radius) const
{
    // Beyond this from the outer edge, the blurred picture no longer
    // changes along the shape's straight sides.
    return int(std::ceil(radius + 2 * m_blur)) + 1;
}

QImage SoftShadow::picture(const QSizeF& shape, double radius, qreal dpr) const
{
    // A large shape gets the picture of a smaller one of the same corners,
    // its middle row and column stretched: blurring every pixel of a large
    // card costs milliseconds, this costs nothing. The smaller shape is
    // shorter by whole pixels, so the pieces meet on whole pixels and the
    // far sides land exactly where a whole blur puts them.
    const int m = patchMargin(radius);
    const QSizeF full = shape + QSizeF(2 * m_blur, 2 * m_blur);
    // Pixels taken out of the middle, across and down.
    const int nx = int(std::floor((full.width() - (2 * m + 1)) * dpr));
    const int ny = int(std::floor((full.height() - (2 * m + 1)) * dpr));
    if (nx < 1 || ny < 1)
        return render(shape, radius, dpr);
    const QImage small = render(shape - QSizeF(nx / dpr, ny / dpr), radius, dpr);
    QImage picture(small.width() + nx, small.height() + ny, QImage::Format_ARGB32_Premultiplied);
    const int cut = int(std::floor(m * dpr));
    const int xs[4] = {0, cut, cut + 1, small.width()};
    const int ys[4] = {0, cut, cut + 1, small.height()};
    const int xt[4] = {0, cut, cut + 1 + nx, picture.width()};
    const int yt[4] = {0, cut, cut + 1 + ny, picture.height()};
    QPainter p(&picture);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawImage(QRect(xt[col], yt[row], xt[col + 1] - xt[col], yt[row + 1] - yt[row]), small,
                        QRect(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]));
    p.end();
    picture.setDevicePixelRatio(dpr);
    return picture;
}

void SoftShadow::paint(QPainter& p, const QRectF& shape, double radius)
{
    if (shape.isEmpty() || m_color.alpha() == 0)
        return;
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    if (m_cache.isNull() || m_cacheShape != shape.size() || m_cacheRadius != radius
        || m_cache.devicePixelRatio() != dpr) {
        m_cache = picture(shape.size(), radius, dpr);
        m_cacheShape = shape.size();
        m_cacheRadius = radius;
    }
    p.drawImage(shape.topLeft() + m_offset - QPointF(m_blur, m_blur), m_cache);
}

} // namespace tiko
