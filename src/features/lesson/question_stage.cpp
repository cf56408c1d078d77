/*
 * Cross-fades question views inside a painted rounded panel. showView() turns the current view
 * into the leaving one and starts the transition; place() then derives position and opacity of
 * both from the animation value on each frame, and again on resize. When the animation finishes,
 * the leaving view is deleted and a last place() puts the current one at rest.
 */
#include "features/lesson/question_stage.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>

namespace tiko {

namespace {
constexpr double kRadius = 28;
constexpr double kSlide = 0.08;

void setOpacity(QWidget* w, double opacity)
{
    if (!w)
        return;
    // A view at rest needs no effect; taking it off also deletes it, so the next fade makes a new
    // one.
    if (opacity >= 1.0) {
        w->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(w);
        w->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}
} // namespace

QuestionStage::QuestionStage(FrameClock& clock, QWidget* parent)
    : QWidget(parent), m_transition(clock, kTransitionMs, QEasingCurve(QEasingCurve::OutCubic))
{
    m_transition.setOnFrame([this] { place(); });
    m_transition.setOnFinished([this] {
        if (m_leaving)
            m_leaving->deleteLater();
        m_leaving = nullptr;
        place();
    });
}

QRect QuestionStage::inner() const
{
    return rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
}

void QuestionStage::showView(QWidget* view)
{
    // A change during a running transition drops the older leaving view at once, so the stage
    // holds at most two views.
    if (m_leaving)
        delete m_leaving.data();
    m_leaving = m_current;
    m_current = view;
    if (view) {
        view->setParent(this);
        view->show();
    }
    if (m_leaving)
        m_leaving->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_transition.start();
    place();
}

void QuestionStage::place()
{
    // At a width of 500 the box is 476 wide and the shift 38. At value 0.5 both views sit 19 to
    // the right at half opacity, the new one moving left to 0, the old one on to 38.
    const double v = m_transition.isRunning() ? m_transition.value() : 1.0;
    const QRect box = inner();
    // Both slide from right to left: the new one arrives, the old one leaves.
    const int shift = int(box.width() * kSlide);
    if (m_current) {
        m_current->setGeometry(box.translated(int(shift * (1.0 - v)), 0));
        setOpacity(m_current, v);
    }
    if (m_leaving) {
        m_leaving->setGeometry(box.translated(int(shift * v), 0));
        setOpacity(m_leaving, 1.0 - v);
    }
}

void QuestionStage::resizeEvent(QResizeEvent*)
{
    place();
}

void QuestionStage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    p.fillPath(panel, QColor(255, 255, 255, int(255 * 0.7)));
}

} // namespace tiko
