#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <functional>

class QPainter;
class QWidget;

namespace tiko {

// The application font at a pixel size and weight (400 regular, 700 bold,
// 800 extra bold).
QFont cairoFont(double pixelSize, int weight = 400);

// `color` with its alpha replaced by `opacity` (0..1).
QColor withOpacity(const QColor& color, double opacity);
// `color` mixed with `share` (0..1) of `other`.
QColor mixed(const QColor& color, const QColor& other, double share);

// A path along the arc of the ellipse inscribed in `box`, from `fromDeg` to
// `toDeg`, angles measured clockwise from the positive x axis (y grows down).
QPainterPath arcPath(const QRectF& box, double fromDeg, double toDeg);

// Runs `paint` once for each band of `area` at most 64 device rows high,
// with the painter clipped to that band. Qt's raster engine hands every
// picture drawn over more than 95 rows to its thread pool, and for pictures
// of a few hundred pixels the hand-off costs more than the drawing: a
// 169 × 237 picture turned and scaled took 235 us of processor time at
// once and 92 us in bands. Only for pictures: paths are traced anew in
// every band.
void paintInBands(QPainter& p, const QRect& area, const std::function<void()>& paint);

} // namespace tiko
