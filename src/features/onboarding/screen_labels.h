#pragma once

#include "core/theme.h"
#include "widgets/emoji.h"
#include "widgets/emoji_label.h"
#include "widgets/emoji_view.h"
#include "widgets/paint_helpers.h"

#include <QLabel>

namespace tiko::onboarding {

// A label for text from the program, a person or a file: always plain text,
// so a name like "<b>x</b>" shows as typed.
inline QLabel* plainLabel(const QString& text, int pixelSize, int weight, const QColor& color = colors::kNavy)
{
    auto* label = new EmojiLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(cairoFont(pixelSize, weight));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

// An emoji centred in its box.
inline QWidget* emojiLabel(const QString& emoji, int pixelSize)
{
    return new EmojiView(emoji, pixelSize);
}

} // namespace tiko::onboarding
