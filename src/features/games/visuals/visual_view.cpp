/*
 * Shows a question's picture in a widget by turning the visual, the lesson's language and number
 * format, and the reading direction into one painter object. A change to any of these goes through
 * the rebuild step, which makes a new painter and asks for layout and repaint only if the drawing
 * differs. Painting, the size hint and the picture's rectangle all go through the current painter
 * without checking it, so the constructor has to build one before any of them is called.
 */
#include "features/games/visuals/visual_view.h"

#include "features/games/visuals/visual_painters.h"

#include <QEvent>
#include <QPainter>

#include <variant>

namespace tiko {

namespace {

constexpr int kMinimumSide = 48;

// The painter for each kind of picture.
struct PainterFor {
    AppLang lang;
    NumFmt fmt;
    Qt::LayoutDirection direction;

    // std::visit needs a match for each alternative of the visual and one common return type, so a
    // new kind of picture needs its own overload here, returning the base pointer.
    std::unique_ptr<VisualPainter> operator()(const EmojiVisual& v) const
    {
        return std::make_unique<LinePicture>(LinePicture::emoji(v.emoji));
    }
    std::unique_ptr<VisualPainter> operator()(const TextVisual& v) const
    {
        return std::make_unique<LinePicture>(LinePicture::word(v.text, fmt));
    }
    std::unique_ptr<VisualPainter> operator()(const CountVisual& v) const
    {
        return std::make_unique<CountGroupsPicture>(v, direction);
    }
    std::unique_ptr<VisualPainter> operator()(const ShapeVisual& v) const
    {
        return std::make_unique<ShapePainter>(v.kind);
    }
    std::unique_ptr<VisualPainter> operator()(const BaseTenVisual& v) const
    {
        return std::make_unique<BaseTenPainter>(v.tens, v.ones);
    }
    std::unique_ptr<VisualPainter> operator()(const BarChartVisual& v) const
    {
        return std::make_unique<BarChartPainter>(v.bars, fmt);
    }
    std::unique_ptr<VisualPainter> operator()(const RectangleVisual& v) const
    {
        // The one painter that takes the language itself, for the unit written after its lengths.
        return std::make_unique<RectanglePainter>(v.width, v.height, fmt, lang);
    }
    std::unique_ptr<VisualPainter> operator()(const ClockVisual& v) const
    {
        return std::make_unique<ClockPainter>(v.hour, v.minute, fmt);
    }
    std::unique_ptr<VisualPainter> operator()(const FractionVisual& v) const
    {
        return std::make_unique<FractionPainter>(v.numerator, v.denominator);
    }
    std::unique_ptr<VisualPainter> operator()(const EquationVisual& v) const
    {
        return std::make_unique<EquationPicture>(v.parts, fmt, direction);
    }
    std::unique_ptr<VisualPainter> operator()(const MoneyVisual& v) const
    {
        return std::make_unique<MoneyPicture>(v.pieces, fmt, direction);
    }
    std::unique_ptr<VisualPainter> operator()(const FractionPairVisual& v) const
    {
        return std::make_unique<FractionPairPainter>(v.first, v.second, fmt, direction);
    }
    std::unique_ptr<VisualPainter> operator()(const AreaVisual& v) const
    {
        return std::make_unique<AreaPainter>(v.columns, v.rows, v.cells);
    }
    std::unique_ptr<VisualPainter> operator()(const SolidVisual& v) const
    {
        return std::make_unique<SolidPainter>(v.kind);
    }
    std::unique_ptr<VisualPainter> operator()(const CalendarVisual& v) const
    {
        return std::make_unique<CalendarPainter>(v, fmt);
    }
    std::unique_ptr<VisualPainter> operator()(const ThermometerVisual& v) const
    {
        return std::make_unique<ThermometerPainter>(v, fmt);
    }
};

} // namespace

VisualView::VisualView(Visual visual, AppLang lessonLang, NumFmt fmt, QWidget* parent)
    : QWidget(parent), m_visual(std::move(visual)), m_lessonLang(lessonLang), m_fmt(fmt)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // There is no painter before this call, so the first rebuild counts as a change.
    rebuild();
}

// Defined here, where the painter type is complete; the header only declares it, and the
// unique_ptr cannot delete an incomplete type.
VisualView::~VisualView() = default;

void VisualView::setVisual(Visual visual)
{
    m_visual = std::move(visual);
    rebuild();
}

void VisualView::setLesson(AppLang lessonLang, NumFmt fmt)
{
    m_lessonLang = lessonLang;
    m_fmt = fmt;
    rebuild();
}

QRectF VisualView::pictureRect() const
{
    // Uses the same rectangle that paintEvent hands to the painter; change the two together.
    return m_painter->boxIn(QRectF(rect()));
}

QSize VisualView::sizeHint() const
{
    // Takes the larger value in each direction: a preferred 30 by 100 becomes 48 by 100.
    return m_painter->preferredSize().toSize().expandedTo(minimumSizeHint());
}

QSize VisualView::minimumSizeHint() const
{
    return {kMinimumSide, kMinimumSide};
}

void VisualView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_painter->paint(painter, QRectF(rect()));
}

void VisualView::changeEvent(QEvent* event)
{
    // The direction is fixed inside the painter when it is built, so a change of direction needs a
    // new one.
    if (event->type() == QEvent::LayoutDirectionChange)
        rebuild();
    QWidget::changeEvent(event);
}

// A new painter replaces the old one; the widget repaints only when the new
// one draws something different.
void VisualView::rebuild()
{
    auto next = std::visit(PainterFor{m_lessonLang, m_fmt, layoutDirection()}, m_visual.body());
    // The comparison has to come before the move below, which destroys the old painter. The null
    // test covers the first call.
    const bool changed = !m_painter || next->shouldRepaint(*m_painter);
    m_painter = std::move(next);
    if (changed) {
        // The new picture may prefer another size, so the parent layout is told as well as the
        // paint being scheduled.
        updateGeometry();
        update();
    }
}

} // namespace tiko
