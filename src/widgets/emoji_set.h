#pragma once

#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>

class QSvgRenderer;

namespace tiko {

// The emoji pictures shipped with the program: one SVG per emoji in a folder
// (assets/emoji), named by the emoji's key. Each picture is read the first
// time it is asked for and rendered once per pixel size, so the same crisp
// emoji shows on every system and at every size, with no emoji font needed.
class EmojiSet {
public:
    explicit EmojiSet(QString folder);
    ~EmojiSet();
    EmojiSet(const EmojiSet&) = delete;
    EmojiSet& operator=(const EmojiSet&) = delete;

    // The set beside the program, made on first use.
    static EmojiSet& shared();

    // "1f3db" for "🏛️": the code points in lower-case hex, at least four
    // digits, joined by "-", without the emoji presentation selector FE0F
    // (text selector FE0E too), as the emoji package names its files.
    static QString keyOf(const QString& emoji);
    struct Range {
        qsizetype start = 0; // in UTF-16 units, as QString indexes
        qsizetype length = 0;
    };
    // Where the emoji of a text are, in order.
    static QList<Range> emojiRanges(const QString& text);
    // Every emoji in a text, each whole (keycaps, skin tones, flags and
    // sequences joined by ZWJ stay one), in order of first appearance.
    static QStringList emojiIn(const QString& text);

    const QString& folder() const { return m_folder; }
    bool contains(const QString& emoji);
    // The emoji as a square picture `pixels` device pixels wide, or a null
    // pixmap when the set has no picture for it.
    QPixmap picture(const QString& emoji, int pixels);

private:
    QSvgRenderer* rendererFor(const QString& key);

    QString m_folder;
    // A key maps to null once its file was found missing or unreadable.
    QHash<QString, std::shared_ptr<QSvgRenderer>> m_renderers;
    QCache<QString, QPixmap> m_pictures; // by key and size, cost in kilobytes
};

} // namespace tiko
