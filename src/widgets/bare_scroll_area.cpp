#include "widgets/bare_scroll_area.h"

namespace tiko {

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
