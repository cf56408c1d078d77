#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace tiko {

// The icons of the application, all drawn here with QPainter so they share
// one line weight and look the same on every system.
enum class Icon {
    close,
    back,
    home,
    gift,
    people,
    parentsLock,
    play,
    replay,
    map,
    arrow,
    speaker,
    star,
    starOutline,
    lock,
    unlock, // an open padlock
    rocket, // points straight up: a start that runs with either reading direction
    microphone,
    record,
    stop,
    bin,
    folder,
    check,
    skip,
};

// Icons that point along the reading direction (back, arrow, skip) are
// mirrored for right-to-left text.
bool mirrorsForRightToLeft(Icon icon);

// Draws `icon` centred in the square inside `box`, in `color`.
void paintIcon(QPainter& p, Icon icon, const QRectF& box, const QColor& color,
               Qt::LayoutDirection direction = Qt::LeftToRight);

} // namespace tiko
