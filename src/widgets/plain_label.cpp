/*
 * Builds an EmojiLabel from a font, colour and style; the text overload adds the text last, once
 * the plain format is set.
 */
#include "widgets/plain_label.h"

#include "widgets/emoji_label.h"

namespace tiko {

QLabel* plainLabel(const QFont& font, const QColor& color, PlainLabelStyle style)
{
    auto* label = new EmojiLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    // An empty alignment leaves the label's default in place.
    if (style.alignment)
        label->setAlignment(style.alignment);
    label->setWordWrap(style.wordWrap);
    label->setAttribute(Qt::WA_TransparentForMouseEvents, style.passTaps);
    // Changes a copy of the palette, so its other colours stay.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

QLabel* plainLabel(const QString& text, const QFont& font, const QColor& color, PlainLabelStyle style)
{
    QLabel* label = plainLabel(font, color, style);
    label->setText(text);
    return label;
}

} // namespace tiko
