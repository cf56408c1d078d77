#include "features/world_map/world_map.h"

#include "features/world_map/lesson_node.h"
#include "features/world_map/unit_panel.h"
#include "widgets/bare_scroll_area.h"
#include "widgets/focus_ring.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QWheelEvent>

namespace tiko {

namespace {
constexpr int kPadH = 16;
constexpr int kPadTop = 8;
constexpr int kPadBottom = 16;
constexpr int kNotch = 120; // angle units of one wheel notch
} // namespace

WorldMap::WorldMap(FrameClock& clock, Subject subject, SubjectContent content, const Profile& profile,
                   QWidget* parent)
    : QScrollArea(parent), m_content(std::move(content))
{
    setObjectName(QStringLiteral("WorldMap"));
    makeBare(*this);
    // The map moves by wheel, drag and touch; bars would only take room.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* path = new QWidget;
    path->setObjectName(QStringLiteral("mapPath"));
    auto* row = new QHBoxLayout(path);
    row->setContentsMargins(kPadH, kPadTop, kPadH, kPadBottom);
    row->setSpacing(kPanelGap);
    const QColor tint = QColor::fromRgba(color(subject));
    for (const MapUnit& unit : mapUnits(m_content, profile)) {
        auto* panel = new UnitPanel(clock, tint, unit);
        m_panels.append(panel);
        row->addWidget(panel);
        for (LessonNode* node : panel->nodes()) {
            node->setOnTap([this, node] {
                if (m_onTapped)
                    m_onTapped(node->stop());
            });
            connect(node, &LessonNode::focused, this, [this, node] {
                m_followNext = false;
                bringIntoView(node);
            });
        }
    }
    row->addStretch(1);
    setWidget(path);
    qApp->installEventFilter(this);
    // The path's length is known once it is laid out in the window.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (m_followNext)
            revealNext();
    });
}

WorldMap::~WorldMap()
{
    qApp->removeEventFilter(this);
}

void WorldMap::setProfile(const Profile& profile)
{
    const LessonNode* before = nextNode();
    const QList<MapUnit> units = mapUnits(m_content, profile);
    for (int i = 0; i < m_panels.size() && i < units.size(); ++i)
        m_panels[i]->setUnit(units[i]);
    if (nextNode() != before) {
        m_followNext = true;
        revealNext();
    }
}

LessonNode* WorldMap::nextNode() const
{
    for (UnitPanel* panel : m_panels)
        for (LessonNode* node : panel->nodes())
            if (node->stop().isNext())
                return node;
    return nullptr;
}

void WorldMap::revealNext()
{
    // Before it is shown the path is not laid out yet; showing it comes back here.
    const LessonNode* node = nextNode();
    if (!node || !isVisible() || !widget())
        return;
    showFromX(node->mapTo(widget(), node->rect().center()).x() - viewport()->width() / 2);
}

int WorldMap::shownFromX() const
{
    // In right-to-left the bar's value counts from the path's right end.
    const int value = horizontalScrollBar()->value();
    return layoutDirection() == Qt::RightToLeft ? widget()->width() - viewport()->width() - value : value;
}

void WorldMap::showFromX(int x)
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    horizontalScrollBar()->setValue(rtl ? widget()->width() - viewport()->width() - x : x);
}

void WorldMap::bringIntoView(const LessonNode* node)
{
    const int left = node->mapTo(widget(), QPoint()).x() - kPanelGap;
    const int right = left + node->width() + 2 * kPanelGap;
    const int shown = shownFromX();
    if (left < shown)
        showFromX(left);
    else if (right > shown + viewport()->width())
        showFromX(right - viewport()->width());
}

void WorldMap::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    // Coming back to the map (not a window coming back from minimised)
    // shows the next lesson again.
    if (!event->spontaneous())
        m_followNext = true;
    if (m_followNext)
        revealNext();
}

void WorldMap::setLang(AppLang lang, const NumFmt& fmt)
{
    for (UnitPanel* panel : std::as_const(m_panels))
        panel->setLang(lang, fmt);
}

QList<LessonNode*> WorldMap::nodes() const
{
    QList<LessonNode*> all;
    for (const UnitPanel* panel : m_panels)
        all += panel->nodes();
    return all;
}

int WorldMap::scrolled() const
{
    // In right-to-left the bar's value also counts from the start (the right).
    return horizontalScrollBar()->value();
}

void WorldMap::pullBy(int startValue, int dx)
{
    // The content follows the pointer, so the view moves against it; in
    // right-to-left the path runs the other way.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    horizontalScrollBar()->setValue(rtl ? startValue + dx : startValue - dx);
}

bool WorldMap::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool pointer
        = type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    if (pointer && watched->isWidgetType()) {
        auto* target = static_cast<QWidget*>(watched);
        if (target == viewport() || viewport()->isAncestorOf(target))
            return onMapPointer(event);
    }
    return QScrollArea::eventFilter(watched, event);
}

bool WorldMap::onMapPointer(QEvent* event)
{
    // Touch reaches the widgets as mouse events, so one path serves both.
    // The same event may pass here more than once on its way up the parents;
    // every step below gives the same result the second time.
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->globalPosition().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            m_tracking = true;
            m_dragging = false;
            m_pressAt = at;
            m_pressValue = horizontalScrollBar()->value();
        }
        return false;
    case QEvent::MouseMove: {
        if (!m_tracking || !(mouse->buttons() & Qt::LeftButton))
            return false;
        const int dx = at.x() - m_pressAt.x();
        if (!m_dragging) {
            if (std::abs(dx) < QApplication::startDragDistance())
                return false;
            m_dragging = true;
            m_followNext = false;
            for (LessonNode* node : nodes())
                node->cancelPress();
        }
        pullBy(m_pressValue, dx);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (mouse->button() != Qt::LeftButton)
            return false;
        const bool dragged = m_dragging;
        m_tracking = false;
        m_dragging = false;
        return dragged;
    }
    default:
        return false;
    }
}

void WorldMap::mousePressEvent(QMouseEvent* event)
{
    // Taking the press keeps the moves of a drag that starts between the
    // stops coming to the map.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QScrollArea::mousePressEvent(event);
}

void WorldMap::keyPressEvent(QKeyEvent* event)
{
    const QList<LessonNode*> all = nodes();
    const qsizetype at = all.indexOf(qobject_cast<LessonNode*>(QApplication::focusWidget()));
    const int key = event->key();
    const int step = arrowStep(key, layoutDirection());
    if (at < 0 || all.isEmpty() || (event->modifiers() & ~Qt::KeypadModifier)
        || (step == 0 && key != Qt::Key_Home && key != Qt::Key_End)) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    qsizetype to = key == Qt::Key_Home ? 0 : key == Qt::Key_End ? all.size() - 1 : at + step;
    to = std::clamp<qsizetype>(to, 0, all.size() - 1);
    if (to != at)
        giveKeyFocus(all[to]);
}

void WorldMap::wheelEvent(QWheelEvent* event)
{
    // Either wheel axis moves along the path: down or away from the reading
    // start goes forward.
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    const QPoint delta = pixels.isNull() ? angle * kWheelStepPx / kNotch : pixels;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int forward = std::abs(delta.y()) >= std::abs(delta.x()) ? -delta.y() : (rtl ? delta.x() : -delta.x());
    m_followNext = false;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + forward);
    event->accept();
}

} // namespace tiko
