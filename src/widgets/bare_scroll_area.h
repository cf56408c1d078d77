#pragma once

#include <QScrollArea>

namespace tiko {

// A scroll area that draws nothing of its own: no frame, and the area, its
// viewport and the scrolled widget are transparent, so the page or card
// behind shows through. It scrolls along `scrolls`; the bar of a direction
// left out is off. It takes no keyboard focus itself, and leaves the arrow
// keys to the screen, whose arrows move the focus.
QScrollArea* bareScrollArea(QWidget* content = nullptr, Qt::Orientations scrolls = Qt::Vertical);

// The same look for a scroll area made elsewhere (a subclass), its scroll
// bars and its arrow keys left as they are.
void makeBare(QScrollArea& area);

} // namespace tiko
