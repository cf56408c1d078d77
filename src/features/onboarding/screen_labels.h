#pragma once

#include "core/theme.h"
#include "widgets/emoji.h"
#include "widgets/emoji_label.h"
#include "widgets/emoji_view.h"
#include "widgets/paint_helpers.h"
#include "widgets/plain_label.h"

#include <QLabel>

namespace tiko::onboarding {

// An emoji centred in its box.
inline QWidget* emojiLabel(const QString& emoji, int pixelSize)
{
    return new EmojiView(emoji, pixelSize);
}

} // namespace tiko::onboarding
