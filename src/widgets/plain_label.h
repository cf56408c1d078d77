#pragma once

#include "core/theme.h"

#include <QColor>
#include <QFont>
#include <QLabel>

namespace tiko {

// A label for text that may come from content or a person: always plain text
// (a child's name is never read as markup), in the given font and colour,
// its emoji drawn from the emoji set. Every label of the program that shows
// such text comes from here.
struct PlainLabelStyle {
    Qt::Alignment alignment = {};
    bool wordWrap = false;
    bool passTaps = false; // taps go to the widget below
};

QLabel* plainLabel(const QFont& font, const QColor& color = palette::ink, PlainLabelStyle style = {});
QLabel* plainLabel(const QString& text, const QFont& font, const QColor& color = palette::ink,
                   PlainLabelStyle style = {});

} // namespace tiko
