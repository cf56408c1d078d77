#pragma once

#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QList>
#include <QString>

class QPainter;
class QTextLayout;
class QTextOption;

namespace tiko {

// Emoji are drawn from the vector set shipped with the program (EmojiSet);
// the system's colour emoji font (Noto Color Emoji on Linux, Segoe UI Emoji
// on Windows) only stands in for an emoji the set lacks. Text fonts keep it
// behind them so the text still lays out an emoji's room.
QFont emojiFont(double pixelSize);

// The room the emoji font gives one emoji at a pixel size: its advance and
// its line. Fixed shares of the size, so layouts stay the same with no
// emoji font installed.
QSizeF emojiGlyphSize(double pixelSize);
// The side of the emoji's square picture at a pixel size: a little inside
// the line the font's colour glyph filled.
double emojiSide(double pixelSize);

// Draws `emoji` with its glyph's room (emojiGlyphSize) at `topLeft`.
void paintEmoji(QPainter& p, const QString& emoji, const QPointF& topLeft, double pixelSize, double opacity = 1.0);
// Draws `emoji` as the largest square that fits `rect`, centred in it, sharp
// at the painter's scale.
void paintEmojiIn(QPainter& p, const QString& emoji, const QRectF& rect);
// QPainter::drawText for a text that may hold emoji: the text in the
// painter's font, pen and direction, each emoji from the set in the room
// the emoji font would give it. `flags` are drawText's alignment and wrap flags.
void paintEmojiText(QPainter& p, const QRectF& rect, int flags, const QString& text);
// The one-line size of such a text: its emoji take the emoji font's room
// (emojiGlyphSize) whether or not an emoji font is installed.
QSizeF emojiTextSize(const QString& text, const QFont& font);
// The font's line height; for a font that asks for an emoji font first, the
// emoji font's line even where it is not installed.
double emojiLineHeight(const QFont& font);
// The same for drawText's QTextOption form: its alignment, wrap mode and
// text direction.
void paintEmojiText(QPainter& p, const QRectF& rect, const QString& text, const QTextOption& option);

// For texts laid out by hand (wrapped, measured line by line): sets the
// layout's text, font and option so that each emoji takes the emoji font's
// room and draws nothing; emojiPictures then says where its picture goes.
void setTextWithEmojiRoom(QTextLayout& layout, const QString& text, const QFont& font, const QTextOption& option);
struct EmojiPicture {
    QString emoji;
    QRectF rect; // in the layout's coordinates
};
// The emoji of such a laid-out text and their squares, on their lines'
// baselines where the emoji font would put them.
QList<EmojiPicture> emojiPictures(const QTextLayout& layout, const QString& text);
// Draws them with the layout drawn at `origin`.
void paintEmojiPictures(QPainter& p, const QList<EmojiPicture>& pictures, const QPointF& origin);

// The emoji as a square picture of `pixels` device pixels: from the set, or
// drawn with the emoji font when the set lacks it.
QPixmap emojiPicture(const QString& emoji, int pixels);

} // namespace tiko
