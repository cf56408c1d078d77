/*
 * Draws progress as a rounded track whose fill glides to the value last set. setProgress() gives
 * the animation its target and the screen reader the same share in percent at once, while frames
 * of the animation ask for repaints that draw the value reached so far.
 */
#include "features/lesson/lesson_progress_bar.h"

#include "widgets/accessibility.h"

#include <QPainter>
#include <QPainterPath>

namespace tiko {

namespace {
constexpr int kGlideMs = 400;
constexpr double kRadius = 10;
constexpr int kHeight = 16;
} // namespace

LessonProgressBar::LessonProgressBar(FrameClock& clock, QColor fill, QWidget* parent)
    : QWidget(parent), m_fill(std::move(fill)), m_value(clock, kGlideMs, 0.0)
{
    setFixedHeight(kHeight);
    setAccessibleRole(this, QAccessible::ProgressBar);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_value.setOnFrame([this] { update(); });
}

void LessonProgressBar::setProgress(double value, const NumFmt& fmt)
{
    m_value.setTarget(std::clamp(value, 0.0, 1.0));
    // The Arabic percent sign goes with Arabic digits only; Arabic with other digits keeps "%".
    const bool arabic = fmt.lang == AppLang::ar && fmt.arabicDigits;
    setAccessibleName(fmt.n(qRound(std::clamp(value, 0.0, 1.0) * 100)) + (arabic ? QStringLiteral("٪") : QStringLiteral("%")));
    update();
}

void LessonProgressBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(rect());
    QPainterPath shape;
    shape.addRoundedRect(track, kRadius, kRadius);
    p.fillPath(shape, Qt::white);
    // Clipping keeps a narrow fill inside the track's round ends: 2 % of 200 pixels is 4, less
    // than the corner radius.
    p.setClipPath(shape);
    const double w = track.width() * m_value.value();
    // The fill grows from the start of the reading direction.
    const QRectF filled = layoutDirection() == Qt::RightToLeft ? QRectF(track.right() - w, 0, w, track.height())
                                                               : QRectF(0, 0, w, track.height());
    QPainterPath bar;
    bar.addRoundedRect(filled, kRadius, kRadius);
    p.fillPath(bar, m_fill);
}

} // namespace tiko
