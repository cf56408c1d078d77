/*
 * Holds the shared text helpers and the two base ways of placing a picture in the space offered.
 * The ratio base works out a centred box, moves the origin to its corner and hands over to the
 * subclass's paintBox. The scaled base asks the subclass for a layout in its own units and derives
 * one scale and one box from it in fitIn, so that boxIn, scaleIn and paint agree. Both paint
 * methods wrap their changes in save and restore, so the caller's painter comes back as it was.
 */
#include "features/games/visuals/visual_painters.h"

#include "core/theme.h"
#include "features/games/visuals/visual_painting.h"
#include "widgets/emoji.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace tiko {

namespace painting {

namespace {

QFont fontOf(QStringList families, double pixelSize, int weight)
{
    QFont font;
    font.setFamilies(families);
    // Qt takes only pixel sizes above zero, so a size such as 0.3, which rounds to 0, is raised to
    // 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    // Unhinted advances grow in step with the size, so a picture laid out at
    // one size keeps its proportions when it is drawn scaled.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QColor withAlpha(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

QFont textFont(double pixelSize, int weight)
{
    return fontOf(appFontFamilies(weight), pixelSize, weight);
}

QFont emojiFont(double pixelSize)
{
    // The text family comes last, as the fallback for characters the emoji families lack.
    return fontOf(kEmojiFamilies + QStringList{kFontFamily}, pixelSize, QFont::Normal);
}

QSizeF textSize(const QString& text, const QFont& font)
{
    return emojiTextSize(text, font);
}

void drawCentred(QPainter& painter, const QString& text, const QFont& font, const QColor& color,
                 QPointF anchor, Qt::LayoutDirection direction)
{
    // The rectangle is exactly the measured text, so centring inside it puts the text's middle on
    // the anchor: 40 by 20 at (100, 50) starts at (80, 40).
    const QSizeF size = textSize(text, font);
    drawInRect(painter, text, font, color,
               QRectF(anchor.x() - size.width() / 2, anchor.y() - size.height() / 2, size.width(), size.height()),
               direction);
}

void drawInRect(QPainter& painter, const QString& text, const QFont& font, const QColor& color,
                const QRectF& rect, Qt::LayoutDirection direction)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.setLayoutDirection(direction);
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    paintEmojiText(painter, rect, text, option);
    painter.restore();
}

} // namespace painting

namespace {

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace

// ---- RatioPainter ----------------------------------------------------------

QRectF RatioPainter::boxIn(const QRectF& space) const
{
    const double r = ratio();
    // The empty box stays at the centre of the space, and paint stops on it. The test on r also
    // keeps the division below valid.
    if (space.width() <= 0 || space.height() <= 0 || r <= 0)
        return QRectF(space.center(), QSizeF(0, 0));
    // With ratio 2, a space of 300 by 200 gives 300 by 150, limited by the width, and 300 by 100
    // gives 200 by 100, limited by the height.
    const double width = qMin(space.width(), space.height() * r);
    const double height = width / r;
    return QRectF(space.center().x() - width / 2, space.center().y() - height / 2, width, height);
}

void RatioPainter::paint(QPainter& painter, const QRectF& space) const
{
    const QRectF box = boxIn(space);
    if (box.isEmpty())
        return;
    painter.save();
    prepare(painter);
    painter.translate(box.topLeft());
    // The origin is now the box's corner, so the space is shifted by the same amount to stay in
    // step with it.
    paintBoxInRoom(painter, box.size(), space.translated(-box.topLeft()));
    painter.restore();
}

void RatioPainter::paintBoxInRoom(QPainter& painter, const QSizeF& size, const QRectF&) const
{
    paintBox(painter, size);
}

QSizeF RatioPainter::preferredSize() const
{
    constexpr double kPreferredHeight = 260;
    return {kPreferredHeight * ratio(), kPreferredHeight};
}

// ---- ScaledPicture ---------------------------------------------------------

QRectF ScaledPicture::areaIn(const QRectF& space) const
{
    // Without a limit the maximum is infinite and the space's own height wins. A limit of 300 in a
    // space 500 high leaves 100 free above and below.
    const double height = qMin(space.height(), m_maxHeight);
    return QRectF(space.left(), space.center().y() - height / 2, space.width(), height);
}

ScaledPicture::Fit ScaledPicture::fitIn(const QRectF& space) const
{
    const QRectF area = areaIn(space);
    // Scale 0 with an empty box is the answer when the layout or the area is empty; paint reads it
    // as nothing to draw.
    Fit fit{layoutFor(area.size()), 0, QRectF(area.center(), QSizeF(0, 0))};
    const QSizeF size = fit.layout.size;
    if (size.width() <= 0 || size.height() <= 0 || area.isEmpty())
        return fit;
    // The tighter side decides: a layout of 200 by 100 in an area of 300 by 300 is scaled by 1.5,
    // not 3, and fills 300 by 150.
    fit.scale = qMin(area.width() / size.width(), area.height() / size.height());
    const QSizeF scaled = size * fit.scale;
    fit.box = QRectF(area.center().x() - scaled.width() / 2, area.center().y() - scaled.height() / 2, scaled.width(),
                     scaled.height());
    return fit;
}

double ScaledPicture::scaleIn(const QRectF& space) const
{
    return fitIn(space).scale;
}

QRectF ScaledPicture::boxIn(const QRectF& space) const
{
    return fitIn(space).box;
}

void ScaledPicture::paint(QPainter& painter, const QRectF& space) const
{
    const Fit fit = fitIn(space);
    if (fit.scale <= 0)
        return;
    painter.save();
    prepare(painter);
    painter.translate(fit.box.topLeft());
    // Scaling comes after the move, otherwise the box's offset would be multiplied too. From here
    // the items are drawn in layout units.
    painter.scale(fit.scale, fit.scale);
    for (const PictureItem& item : fit.layout.items)
        paintItem(painter, item);
    painter.restore();
}

QSizeF ScaledPicture::preferredSize() const
{
    // Laid out for a panel of ordinary size, shrunk to the height limit.
    const QSizeF nominal(640, qMin(360.0, m_maxHeight));
    const QSizeF size = layoutFor(nominal).size;
    if (size.height() <= nominal.height() || size.height() <= 0)
        return size;
    // Both sides shrink together: with a height limit of 100, a layout of 400 by 200 becomes 200
    // by 100.
    return size * (nominal.height() / size.height());
}

} // namespace tiko
