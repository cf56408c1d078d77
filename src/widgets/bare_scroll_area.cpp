#include "widgets/bare_scroll_area.h"

#include "widgets/focus_ring.h"

#include <QKeyEvent>

namespace tiko {

namespace {

// A scroll area scrolls on the arrow keys and so keeps them from the screen,
// whose arrows move the focus (which brings what it reaches into view). The
// filter leaves the arrows unaccepted, so they go on to the area's parents.
class ArrowsPassOn final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (arrowStep(key->key(), Qt::LeftToRight) == 0)
            return false;
        key->ignore();
        return true;
    }
};

} // namespace

void makeBare(QScrollArea& area)
{
    area.setFrameShape(QFrame::NoFrame);
    area.setWidgetResizable(true);
    // A stop of its own in the Tab order would be one without a ring; the
    // controls inside take focus and the area scrolls them into view.
    area.setFocusPolicy(Qt::NoFocus);
    // The viewport and the scrolled widget are the area's children; setWidget
    // turns the widget's background filling on, the sheet keeps it clear.
    area.setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget, QScrollArea > QWidget > QWidget"
                                      " { background: transparent; }"));
    area.viewport()->setAutoFillBackground(false);
}

QScrollArea* bareScrollArea(QWidget* content, Qt::Orientations scrolls)
{
    auto* area = new QScrollArea;
    makeBare(*area);
    // A subclass (the world map) may walk its own content with the arrows.
    area->installEventFilter(new ArrowsPassOn(area));
    if (!scrolls.testFlag(Qt::Horizontal))
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!scrolls.testFlag(Qt::Vertical))
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (content) {
        area->setWidget(content);
        content->setAutoFillBackground(false);
    }
    return area;
}

} // namespace tiko
