#pragma once

#include "core/number_format.h"
#include "models/app_lang.h"
#include "models/question.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <limits>

class QPainter;

namespace tiko {

// How one question picture is drawn. A painter decides which part of the
// space offered it takes (`boxIn`), draws itself there, and tells whether a
// newer painter draws anything different from an older one, so that a view
// repaints only when the picture's inputs change.
class VisualPainter {
public:
    virtual ~VisualPainter() = default;
    virtual QRectF boxIn(const QRectF& space) const = 0;
    virtual void paint(QPainter& painter, const QRectF& space) const = 0;
    virtual bool shouldRepaint(const VisualPainter& old) const = 0;
    // A comfortable size when nothing constrains the picture.
    virtual QSizeF preferredSize() const = 0;
};

// A drawing of a fixed width : height ratio, taking the largest box of that
// ratio that fits the space, centred; every length is a fraction of the box.
class RatioPainter : public VisualPainter {
public:
    virtual double ratio() const = 0;
    QRectF boxIn(const QRectF& space) const override;
    void paint(QPainter& painter, const QRectF& space) const override;
    QSizeF preferredSize() const override;
    // Draws with the box's top-left corner at the origin.
    virtual void paintBox(QPainter& painter, const QSizeF& size) const = 0;

protected:
    // `room` is the whole space offered, in the box's coordinates, for
    // drawings whose labels may reach beyond the box.
    virtual void paintBoxInRoom(QPainter& painter, const QSizeF& size, const QRectF& room) const;
};

// The analogue clock face.
class ClockPainter : public RatioPainter {
public:
    ClockPainter(int hour, int minute, NumFmt fmt) : m_hour(hour), m_minute(minute), m_fmt(fmt) {}
    double ratio() const override { return 1.0; }
    void paintBox(QPainter& painter, const QSizeF& size) const override;
    bool shouldRepaint(const VisualPainter& old) const override;
    // How far the minute hand reaches on a face of radius `r`: short of the
    // nearest numeral's glyphs, so every numeral stays readable under it.
    // The hour hand is a fixed share of it.
    double minuteHandLength(double r) const;
    double hourHandLength(double r) const;

private:
    void paintFace(QPainter& p, QPointF c, double r) const;
    void paintTicks(QPainter& p, QPointF c, double r) const;
    void paintNumerals(QPainter& p, QPointF c, double r) const;
    void paintHands(QPainter& p, QPointF c, double r) const;

    int m_hour;
    int m_minute;
    NumFmt m_fmt;
};

// A whole cut into equal parts: a pie up to quarters, a bar beyond.
class FractionPainter : public RatioPainter {
public:
    FractionPainter(int numerator, int denominator) : m_numerator(numerator), m_denominator(denominator) {}
    static double ratioFor(int denominator) { return denominator > 4 ? 1.8 : 1.0; }
    double ratio() const override { return ratioFor(m_denominator); }
    void paintBox(QPainter& painter, const QSizeF& size) const override;
    bool shouldRepaint(const VisualPainter& old) const override;

private:
    void paintBar(QPainter& p, const QSizeF& size) const;
    void paintPie(QPainter& p, const QSizeF& size) const;
    int filledParts() const;

    int m_numerator;
    int m_denominator;
};

// Counted objects as bars on a fixed 0..10 scale, left to right in both
// languages, each labelled by its emoji.
class BarChartPainter : public RatioPainter {
public:
    BarChartPainter(QList<Bar> bars, NumFmt fmt) : m_bars(std::move(bars)), m_fmt(fmt) {}
    double ratio() const override { return 1.5; }
    void paintBox(QPainter& painter, const QSizeF& size) const override;
    bool shouldRepaint(const VisualPainter& old) const override;

private:
    void paintGrid(QPainter& p, const QSizeF& size) const;
    void paintBars(QPainter& p, const QSizeF& size) const;
    void paintLabels(QPainter& p, const QSizeF& size) const;

    QList<Bar> m_bars;
    NumFmt m_fmt;
};

// Tens as rods of ten cubes and ones as single cubes, left to right.
class BaseTenPainter : public RatioPainter {
public:
    BaseTenPainter(int tens, int ones) : m_tens(qMax(0, tens)), m_ones(qMax(0, ones)) {}
    double ratio() const override { return 1.6; }
    void paintBox(QPainter& painter, const QSizeF& size) const override;
    bool shouldRepaint(const VisualPainter& old) const override;

private:
    int m_tens;
    int m_ones;
};

// One geometric shape.
class ShapePainter : public RatioPainter {
public:
    explicit ShapePainter(ShapeKind kind) : m_kind(kind) {}
    double ratio() const override { return 1.3; }
    void paintBox(QPainter& painter, const QSizeF& size) const override;
    bool shouldRepaint(const VisualPainter& old) const override;

private:
    ShapeKind m_kind;
};

// A rectangle with its side lengths written on all four sides.
class RectanglePainter : public RatioPainter {
public:
    RectanglePainter(int width, int height, NumFmt fmt, AppLang lang)
        : m_width(width), m_height(height), m_fmt(fmt), m_lang(lang)
    {
    }
    double ratio() const override { return 1.6; }
    void paintBox(QPainter& painter, const QSizeF& size) const override;
    bool shouldRepaint(const VisualPainter& old) const override;

    // "9 cm", "٩ سم": a side length as written beside the rectangle.
    QString sideLabel(int centimetres) const;

protected:
    void paintBoxInRoom(QPainter& painter, const QSizeF& size, const QRectF& room) const override;

private:
    void paintLabels(QPainter& p, const QRectF& room, const QRectF& rect, double fontPx) const;

    int m_width;
    int m_height;
    NumFmt m_fmt;
    AppLang m_lang;
};

// Two equal wholes side by side, each a pie cut into its parts with its
// fraction written under it; the first in the reading direction.
class FractionPairPainter : public RatioPainter {
public:
    FractionPairPainter(Fraction first, Fraction second, NumFmt fmt, Qt::LayoutDirection direction)
        : m_first(first), m_second(second), m_fmt(fmt), m_direction(direction)
    {
    }
    double ratio() const override { return 2.0; }
    void paintBox(QPainter& painter, const QSizeF& size) const override;
    bool shouldRepaint(const VisualPainter& old) const override;
    // The pie of the first fraction, in the box's coordinates.
    QRectF firstPie(const QSizeF& size) const;
    QRectF secondPie(const QSizeF& size) const;

private:
    void paintHalf(QPainter& p, const QRectF& pie, const Fraction& fraction, double fontPx) const;

    Fraction m_first;
    Fraction m_second;
    NumFmt m_fmt;
    Qt::LayoutDirection m_direction;
};

// A squared grid, every line drawn, with the figure's squares filled in and
// its outline traced. The same in both reading directions: it is a picture.
class AreaPainter : public RatioPainter {
public:
    AreaPainter(int columns, int rows, QList<int> cells)
        : m_columns(qMax(1, columns)), m_rows(qMax(1, rows)), m_cells(std::move(cells))
    {
    }
    double ratio() const override { return double(m_columns) / m_rows; }
    void paintBox(QPainter& painter, const QSizeF& size) const override;
    bool shouldRepaint(const VisualPainter& old) const override;
    // The square of a cell in the box's coordinates.
    QRectF cellRect(const QSizeF& size, int cell) const;

private:
    int m_columns;
    int m_rows;
    QList<int> m_cells;
};

// A solid drawn in an oblique view and shaded from the top left, with the
// edges hidden at its back dashed.
class SolidPainter : public RatioPainter {
public:
    explicit SolidPainter(SolidKind kind) : m_kind(kind) {}
    double ratio() const override { return 1.3; }
    void paintBox(QPainter& painter, const QSizeF& size) const override;
    bool shouldRepaint(const VisualPainter& old) const override;

private:
    SolidKind m_kind;
};

// A month's page: the month and year, the weekday heads from Saturday and
// the dates under them, laid out in the lesson language's reading
// direction; marked days are ringed.
class CalendarPainter : public RatioPainter {
public:
    CalendarPainter(CalendarVisual page, NumFmt fmt) : m_page(std::move(page)), m_fmt(fmt) {}
    double ratio() const override { return 1.2; }
    void paintBox(QPainter& painter, const QSizeF& size) const override;
    bool shouldRepaint(const VisualPainter& old) const override;
    // Where a weekday's column and a date's cell are, in the box's coordinates.
    QRectF headRect(const QSizeF& size, int weekday) const;
    QRectF dateRect(const QSizeF& size, int day) const;
    // "فبراير 2028", "February 2028".
    QString title() const;

private:
    void paintDates(QPainter& p, const QSizeF& size) const;

    CalendarVisual m_page;
    NumFmt m_fmt;
};

// An upright thermometer: a glass tube on a bulb, the Celsius marks and
// their numbers beside it, and the red column up to the reading.
class ThermometerPainter : public RatioPainter {
public:
    ThermometerPainter(ThermometerVisual scale, NumFmt fmt) : m_scale(scale), m_fmt(fmt) {}
    double ratio() const override { return 0.62; }
    void paintBox(QPainter& painter, const QSizeF& size) const override;
    bool shouldRepaint(const VisualPainter& old) const override;
    // The height on the scale of a temperature, in the box's coordinates.
    double yOf(const QSizeF& size, int degrees) const;
    // The tube's inner left and right edges.
    double tubeLeft(const QSizeF& size) const;
    double tubeRight(const QSizeF& size) const;

private:
    void paintScale(QPainter& p, const QSizeF& size) const;

    ThermometerVisual m_scale;
    NumFmt m_fmt;
};

// ---- Pictures built from text and boxes ----------------------------------

// One element of a laid-out picture, in the picture's own (unscaled) units.
struct PictureItem {
    enum class Kind { text, gap, note, coin, card };
    Kind kind = Kind::text;
    QRectF rect;
    QString text;
    QColor fill;  // notes and coins
    QColor color; // the text's colour
};

struct PictureLayout {
    QList<PictureItem> items;
    QSizeF size;
};

// A picture laid out at its own size and scaled uniformly, up or down, until
// it just fits: inside the width offered and the smaller of the height
// offered and `maxHeight`, centred.
class ScaledPicture : public VisualPainter {
public:
    static constexpr double kNoMaxHeight = std::numeric_limits<double>::infinity();

    QRectF boxIn(const QRectF& space) const override;
    void paint(QPainter& painter, const QRectF& space) const override;
    QSizeF preferredSize() const override;
    // The layout chosen for the area the picture may fill; pictures that wrap
    // pick the rows that let them grow the most.
    virtual PictureLayout layoutFor(const QSizeF& area) const = 0;
    // How much the layout is scaled to fit the space.
    double scaleIn(const QRectF& space) const;

protected:
    explicit ScaledPicture(double maxHeight) : m_maxHeight(maxHeight) {}
    QRectF areaIn(const QRectF& space) const;

    struct Fit {
        PictureLayout layout;
        double scale;
        QRectF box;
    };
    Fit fitIn(const QRectF& space) const;
    virtual void paintItem(QPainter& painter, const PictureItem& item) const = 0;

private:
    double m_maxHeight;
};

// A row of numbers, signs, unit words and the gap to fill, in the reading
// direction given.
class EquationPicture : public ScaledPicture {
public:
    EquationPicture(QList<EquationPart> parts, NumFmt fmt, Qt::LayoutDirection direction);
    PictureLayout layoutFor(const QSizeF& area) const override;
    bool shouldRepaint(const VisualPainter& old) const override;

protected:
    void paintItem(QPainter& painter, const PictureItem& item) const override;

private:
    QList<EquationPart> m_parts;
    NumFmt m_fmt;
    Qt::LayoutDirection m_direction;
};

// Egyptian coins and notes in centred rows.
class MoneyPicture : public ScaledPicture {
public:
    MoneyPicture(QList<int> pieces, NumFmt fmt, Qt::LayoutDirection direction);
    PictureLayout layoutFor(const QSizeF& area) const override;
    bool shouldRepaint(const VisualPainter& old) const override;
    static QColor fillFor(int piasters);

protected:
    void paintItem(QPainter& painter, const PictureItem& item) const override;

private:
    void paintNote(QPainter& painter, const PictureItem& item) const;
    void paintCoin(QPainter& painter, const PictureItem& item) const;

    QList<int> m_pieces;
    NumFmt m_fmt;
    Qt::LayoutDirection m_direction;
};

// Copies of an emoji in runs: framed groups side by side, or rows stacked
// like a ten-frame.
class CountGroupsPicture : public ScaledPicture {
public:
    CountGroupsPicture(CountVisual visual, Qt::LayoutDirection direction);
    PictureLayout layoutFor(const QSizeF& area) const override;
    bool shouldRepaint(const VisualPainter& old) const override;

protected:
    void paintItem(QPainter& painter, const PictureItem& item) const override;

private:
    CountVisual m_visual;
    Qt::LayoutDirection m_direction;
};

// One big word or number, or one big emoji: a single line scaled to fit.
class LinePicture : public ScaledPicture {
public:
    static LinePicture word(const LocalizedText& text, const NumFmt& fmt);
    static LinePicture emoji(const QString& emoji);

    PictureLayout layoutFor(const QSizeF& area) const override;
    bool shouldRepaint(const VisualPainter& old) const override;

protected:
    void paintItem(QPainter& painter, const PictureItem& item) const override;

private:
    LinePicture(QString text, bool isEmoji, double maxHeight, Qt::LayoutDirection direction);

    QString m_text;
    bool m_isEmoji;
    Qt::LayoutDirection m_direction;
};

} // namespace tiko
