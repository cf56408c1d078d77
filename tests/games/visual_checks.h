/*
 * Draws question pictures into images and measures the pixels, so that tests can check colour,
 * position and extent without stored screenshots. Colour checks work on an opaque canvas filled
 * with a known colour, while ink checks read alpha and need the picture drawn over transparency.
 * Both kinds of image come from the render helpers, and the measuring functions only read them. A
 * table of labelled sample pictures feeds tests that run over many kinds, and the contact sheet
 * that lays them out for the eye.
 */
#pragma once

// Rendering and pixel checks for the tests of the question pictures.

#include "core/theme.h"
#include "features/games/visuals/visual_painters.h"
#include "features/games/visuals/visual_view.h"

#include <QImage>
#include <QPainter>
#include <QPair>
#include <QtMath>

namespace tiko::test {

// Written out as literals rather than read from the theme, so a changed theme colour shows up as a
// failed comparison instead of moving the expectation with it.
inline const QColor kNavy{0x2B, 0x2D, 0x42};
inline const QColor kViolet{0x7B, 0x5C, 0xFA};
inline const QColor kPink{0xFF, 0x6F, 0xA5};
inline const QColor kGreen{0x34, 0xC7, 0x7B};
inline const QColor kGold{0xFF, 0xC5, 0x3D};
inline const QColor kSky{0x4C, 0xC9, 0xF0};
inline const QColor kWhite{Qt::white};

// The flag alone tells the two Arabic formats apart; English carries it set as well.
inline const NumFmt kArabicDigits{AppLang::ar, true};
inline const NumFmt kArabicWestern{AppLang::ar, false};
inline const NumFmt kEnglish{AppLang::en, true};

// Compares channel by channel, so a difference of 24 in all three still passes and 25 in one
// fails. Alpha is ignored: a fully transparent pixel counts as black.
inline bool near(QColor a, QColor b, int tolerance = 24)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

inline QColor over(const QColor& color, double opacity, const QColor& under = kWhite)
{
    // Source-over blending on an opaque ground. Navy at 0.5 over white gives red 43 * 0.5 + 255 *
    // 0.5 = 149.
    const auto mix = [&](int a, int b) { return qRound(a * opacity + b * (1 - opacity)); };
    return QColor(mix(color.red(), under.red()), mix(color.green(), under.green()), mix(color.blue(), under.blue()));
}

inline QImage canvas(QSize size, QColor fill = kWhite)
{
    // A new QImage holds uninitialised pixels, so the fill has to come before any drawing or
    // reading.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

inline QImage render(const VisualPainter& painter, QSize size, QColor fill = kWhite)
{
    // One logical unit is one pixel here, so a test can work out a position in the painter's
    // rectangle and read it straight from the image.
    QImage image = canvas(size, fill);
    QPainter p(&image);
    painter.paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

inline QImage render(VisualView& view, QColor fill = kWhite)
{
    // The image takes the view's current size, so resize the view before calling this.
    QImage image = canvas(view.size(), fill);
    // DrawChildren without DrawWindowBackground leaves `fill` visible wherever the view paints
    // nothing.
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Flooring picks the pixel that contains the point: x = 10.9 reads column 10. A point on the right
// or bottom edge of the image is already outside it.
inline QColor at(const QImage& image, QPointF point)
{
    return image.pixelColor(qFloor(point.x()), qFloor(point.y()));
}

// The point at `distance` from `c`, `degrees` clockwise from 12 o'clock.
inline QPointF fromTwelve(QPointF c, double distance, double degrees)
{
    // Image y grows downwards, so growing angles already turn clockwise; taking off 90 moves zero
    // from 3 o'clock to the top. 90 degrees gives a = 0, the point straight to the right.
    const double a = qDegreesToRadians(degrees - 90);
    return {c.x() + distance * qCos(a), c.y() + distance * qSin(a)};
}

// The bounding box of the pixels of one colour.
inline QRect boundsOf(const QImage& image, const QColor& color, int tolerance = 12)
{
    // Starts null, and uniting with a null rectangle yields the other one, so the first hit sets
    // the box. With no hit it stays null, which callers can test.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), color, tolerance))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Runs of one colour along a horizontal line.
inline int runsOf(const QImage& image, int y, const QColor& color)
{
    // Counts only the steps from a miss to a hit: hits at x = 3, 4, 5 and 9 make two runs. The
    // tolerance of 10 is tight, so a blended edge pixel ends a run.
    int runs = 0;
    bool inside = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool hit = near(image.pixelColor(x, y), color, 10);
        if (hit && !inside)
            ++runs;
        inside = hit;
    }
    return runs;
}

// Alpha plays no part, and transparent black has lightness 0, so this needs an image with a light
// opaque fill.
inline int darkPixels(const QImage& image, const QRectF& area)
{
    int count = 0;
    // Clipping keeps the reads inside the image. An area wholly outside becomes a null rectangle,
    // whose bottom is -1, so the loops do not run and the count is 0.
    const QRect r = area.toRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += image.pixelColor(x, y).lightness() < 110 ? 1 : 0;
    return count;
}

// Pixels drawn (not transparent) inside and outside a rectangle.
inline QPair<int, int> inkInAndOut(const QImage& image, const QRectF& box)
{
    // One pixel of slack for antialiased edges. With a box starting at x = 10, pixel 9 has its
    // centre at 9.5 and is inside; pixel 8 is outside.
    const QRectF allowed = box.adjusted(-1, -1, 1, 1);
    int in = 0;
    int out = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 40)
                (allowed.contains(QPointF(x + 0.5, y + 0.5)) ? in : out) += 1;
    return {in, out};
}

// A saturated pixel: colour emoji rather than a grey outline glyph.
inline bool hasColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Saturation alone would let near-black through: (20, 0, 0) is fully saturated, but
            // its value of 20 fails the last test.
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && c.hsvSaturation() > 150 && c.value() > 120)
                return true;
        }
    return false;
}

// A widget and its children painted alone, over nothing.
inline QImage renderAlone(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    // Left clear so that alpha tells ink from background; on an opaque fill the ink checks would
    // pick every pixel.
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The bounds of the pixels `isInk` picks.
template <class Pick>
QRect inkBounds(const QImage& image, Pick isInk)
{
    // Null when nothing is picked, as in boundsOf.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The threshold drops the faint fringe of antialiasing, which would otherwise widen the bounds.
inline bool isDrawn(const QColor& c)
{
    return c.alpha() > 100;
}

// Colour emoji ink, as against the plain colour of a text.
inline bool isColourful(const QColor& c)
{
    return c.alpha() > 128 && c.hsvSaturation() > 120 && c.value() > 120;
}

// Greys, black and white. Saturation from 60 to 120 is neither plain nor colourful: navy, at about
// 89, falls in that gap, so text checked with this must be drawn in a nearly grey colour.
inline bool isPlain(const QColor& c)
{
    return c.alpha() > 128 && c.hsvSaturation() < 60;
}

// How tall the ink is in the first and the last `columns` columns that have
// any: a full stop at one end of a line is far shorter than a letter.
struct InkEnds {
    // Heights in pixels at the image's left and right, whatever the reading direction; both stay 0
    // without ink.
    int left = 0;
    int right = 0;
};

inline InkEnds inkEnds(const QImage& image, int columns = 2)
{
    const QRect all = inkBounds(image, isDrawn);
    // Measures from the topmost to the bottommost ink in the columns, gaps included, so the dot
    // and the stem of one letter count as one height.
    const auto heightIn = [&](int from, int to) {
        QRect r;
        for (int x = from; x <= to; ++x)
            for (int y = all.top(); y <= all.bottom(); ++y)
                if (isDrawn(image.pixelColor(x, y)))
                    r |= QRect(x, y, 1, 1);
        return r.height();
    };
    // With ink from x = 10 to 50 and two columns, these are columns 10 to 11 and 49 to 50.
    return {heightIn(all.left(), all.left() + columns - 1), heightIn(all.right() - columns + 1, all.right())};
}

inline QList<QPair<QString, Visual>> everyKind()
{
    const LocalizedText cm{QStringLiteral("سم"), QStringLiteral("cm"), {}, {}};
    const LocalizedText m{QStringLiteral("م"), QStringLiteral("m"), {}, {}};
    // The first of each pair doubles as the caption on the contact sheet. Area cells read as
    // row-major indices from 0: with 6 to a row, 7, 13 and 19 run down column 1, and 20 to 22
    // continue along row 3, which makes the L.
    return {
        {"clock 3:30", ClockVisual{3, 30}},
        {"clock 10:10", ClockVisual{10, 10}},
        {"fraction 3/4", FractionVisual{3, 4}},
        {"fraction 2/6", FractionVisual{2, 6}},
        {"bar chart", BarChartVisual{{{"🍎", 3}, {"🍌", 9}, {"⚽", 1}, {"🐟", 6}}}},
        {"base ten 3 4", BaseTenVisual{3, 4}},
        {"base ten 0 7", BaseTenVisual{0, 7}},
        {"shape triangle", ShapeVisual{ShapeKind::triangle}},
        {"shape hexagon", ShapeVisual{ShapeKind::hexagon}},
        {"shape oval", ShapeVisual{ShapeKind::oval}},
        {"rectangle 9 x 2", RectangleVisual{9, 2}},
        {"rectangle 4 x 7", RectangleVisual{4, 7}},
        {"equation", EquationVisual{{3, QStringLiteral("+"), QStringLiteral("?"), QStringLiteral("="), 7}}},
        {"equation units", EquationVisual{{4, m, QStringLiteral("="), QStringLiteral("?"), cm}}},
        {"equation apples", EquationVisual{{QStringLiteral("🍎🍎🍎"), QStringLiteral("+"), QStringLiteral("🍎🍎"),
                                            QStringLiteral("="), QStringLiteral("?")}}},
        {"money", MoneyVisual{{2000, 500, 100, 50}}},
        {"money many", MoneyVisual{{2000, 1000, 1000, 500, 200, 100, 100, 50}}},
        {"count rows", CountVisual{QStringLiteral("🧦"), 7, 2, false}},
        {"count ten-frame", CountVisual{QStringLiteral("🐤"), 8, 5, false}},
        {"count boxed", CountVisual{QStringLiteral("🍓"), 12, 4, true}},
        {"text", TextVisual{LocalizedText::of(QStringLiteral("قطة"), QStringLiteral("cat"))}},
        {"text number", TextVisual{LocalizedText::both(QStringLiteral("2024"))}},
        {"emoji", EmojiVisual{QStringLiteral("🦁")}},
        {"fractions 1/2 2/4", FractionPairVisual{{1, 2}, {2, 4}}},
        {"fractions 3/8 5/8", FractionPairVisual{{3, 8}, {5, 8}}},
        {"area L", AreaVisual{6, 5, {7, 13, 19, 20, 21, 22}}},
        {"area rectangle", AreaVisual{8, 6, {9, 10, 11, 12, 13, 14, 17, 18, 19, 20, 21, 22, 25, 26, 27, 28, 29, 30,
                                             33, 34, 35, 36, 37, 38}}},
        {"solid cube", SolidVisual{SolidKind::cube}},
        {"solid cuboid", SolidVisual{SolidKind::cuboid}},
        {"solid sphere", SolidVisual{SolidKind::sphere}},
        {"solid cylinder", SolidVisual{SolidKind::cylinder}},
        {"solid cone", SolidVisual{SolidKind::cone}},
        {"solid pyramid", SolidVisual{SolidKind::pyramid}},
        {"calendar February 2028", CalendarVisual{2028, 2, {12}}},
        {"calendar August 2026", CalendarVisual{2026, 8, {5, 12}}},
        {"thermometer 0..50", ThermometerVisual{0, 50, 2, 10, 26}},
        {"thermometer 0..100", ThermometerVisual{0, 100, 5, 10, 85}},
        {"count with a rest", CountVisual{QStringLiteral("🍓"), 17, 5, true, true}},
    };
}

// Lays the pictures out on panels the size the lesson screen gives them, for
// looking at; written only when a folder is named in the environment.
inline QImage contactSheet(const QList<QPair<QString, Visual>>& kinds, QSize cell, const NumFmt& fmt,
                    Qt::LayoutDirection direction)
{
    constexpr int kColumns = 4;
    constexpr int kMargin = 16;
    // Rounds up so that a partly filled last row still gets its space: 38 pictures make (38 + 3) /
    // 4 = 10 rows.
    const int rows = (kinds.size() + kColumns - 1) / kColumns;
    QImage sheet(kColumns * (cell.width() + kMargin) + kMargin, rows * (cell.height() + kMargin + 28) + kMargin,
                 QImage::Format_ARGB32);
    sheet.fill(QColor(0xFF, 0xF7, 0xEC));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kinds.size(); ++i) {
        // Fills row by row from the left even for right-to-left pictures; `direction` only reaches
        // the view. Picture 5 lands in column 1 of row 1. The 28 matches the caption strip in the
        // sheet's height.
        const QPoint origin(kMargin + (i % kColumns) * (cell.width() + kMargin),
                            kMargin + (i / kColumns) * (cell.height() + kMargin + 28));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 178));
        p.drawRoundedRect(QRect(origin, cell), 28, 28);
        VisualView view(kinds[i].second, fmt.lang, fmt);
        view.setLayoutDirection(direction);
        // 24 less in each dimension, drawn at an offset of 12, leaves an even border inside the
        // panel.
        view.resize(cell - QSize(24, 24));
        view.render(&p, origin + QPoint(12, 12), QRegion(), QWidget::DrawChildren);
        // The panel was drawn with no pen, and text needs one, so it is set again for each
        // caption.
        p.setPen(kNavy);
        p.setFont(QFont(kFontFamily, 12));
        p.drawText(QRect(origin + QPoint(0, cell.height()), QSize(cell.width(), 28)), Qt::AlignCenter, kinds[i].first);
    }
    return sheet;
}

} // namespace tiko::test
