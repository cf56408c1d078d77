/*
 * Finds the emoji a checkout uses and reads the list of those without a picture. Content is walked
 * as parsed JSON and sources as plain text, and both fill one map by emoji key, so repeats
 * collapse and the result comes out in key order.
 */
#include "emoji_scan.h"

#include "widgets/emoji_set.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

namespace tiko::emojiscan {

namespace {
void addEmojiOf(const QString& text, QMap<QString, QString>& found)
{
    for (const QString& emoji : EmojiSet::emojiIn(text))
        found.insert(EmojiSet::keyOf(emoji), emoji);
}

void addStringsOf(const QJsonValue& value, QMap<QString, QString>& found)
{
    if (value.isString()) {
        addEmojiOf(value.toString(), found);
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            addStringsOf(item, found);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // Object keys count as well as values, at any depth.
            addEmojiOf(it.key(), found);
            addStringsOf(it.value(), found);
        }
    }
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so it adds nothing and the scan goes on.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

QStringList emojiUsedIn(const QString& checkout)
{
    QMap<QString, QString> found; // key to emoji
    // JSON strings may escape their emoji, so content is read as JSON.
    QDirIterator content(QDir(checkout).filePath(QStringLiteral("assets/content")), {QStringLiteral("*.json")},
                         QDir::Files, QDirIterator::Subdirectories);
    while (content.hasNext())
        addStringsOf(QJsonDocument::fromJson(readAll(content.next())).object(), found);
    QDirIterator sources(QDir(checkout).filePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                         QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext())
        addEmojiOf(QString::fromUtf8(readAll(sources.next())), found);
    return found.values();
}

QStringList keysNotInPackage(const QString& emojiFolder)
{
    QStringList keys;
    const QString text = QString::fromUtf8(readAll(QDir(emojiFolder).filePath(kNotInPackageFile)));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // The key is the text before the first space, so "abc note" gives "abc". Trimming also
        // removes the carriage return of Windows line ends; blank lines and those starting with #
        // are skipped.
        const QString key = line.section(QLatin1Char(' '), 0, 0).trimmed();
        if (!key.isEmpty() && !key.startsWith(QLatin1Char('#')))
            keys.append(key);
    }
    return keys;
}

} // namespace tiko::emojiscan
