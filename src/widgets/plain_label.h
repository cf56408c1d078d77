#pragma once

#include "core/theme.h"

#include <QColor>
#include <QFont>
#include <QLabel>

namespace tiko {

// A label for text that may come from content or a person: always plain text
// (a child's name is never read as markup), in the given font and colour.
struct PlainLabelStyle {
    Qt::Alignment alignment = {};
    bool wordWrap = false;
    bool passTaps = false; // taps go to the widget below
};

QLabel* plainLabel(const QFont& font, const QColor& color = colors::kNavy, PlainLabelStyle style = {});

} // namespace tiko
