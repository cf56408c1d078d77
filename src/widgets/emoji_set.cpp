/*
 * Finds the emoji inside a text and renders their SVG files into pixmaps. emojiRanges walks the
 * text by code point and lets emojiLengthAt decide where an emoji ends. picture() turns an emoji
 * into a file name with keyOf, gets a parsed renderer from rendererFor and paints it at the asked
 * size. Parsed renderers and finished pixmaps are kept under that name, the pixmaps by size as
 * well, and views share both through shared().
 */
#include "widgets/emoji_set.h"

#include "platform/asset_bundle.h"
#include "widgets/emoji.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace tiko {

namespace {
constexpr char32_t kZwj = 0x200D;
constexpr char32_t kEmojiStyle = 0xFE0F;
constexpr char32_t kTextStyle = 0xFE0E;
constexpr char32_t kKeycap = 0x20E3;
// The cache counts its cost in kilobytes: a 128-pixel render takes 128 * 128 * 4 / 1024 = 64, so
// 768 of them fit.
constexpr int kCacheKilobytes = 48 * 1024;

bool isRegional(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool isSkinTone(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }
bool isTag(char32_t c) { return c >= 0xE0020 && c <= 0xE007F; }
bool isKeycapBase(char32_t c) { return (c >= '0' && c <= '9') || c == '#' || c == '*'; }

// The code points that can begin an emoji: the pictographic planes and the
// older symbol blocks that have emoji forms. Plain letters, digits and
// punctuation never do (a digit only as a keycap).
bool isEmojiBase(char32_t c)
{
    if (c >= 0x1F000 && c <= 0x1FAFF)
        return !isRegional(c) && !isSkinTone(c);
    return (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2300 && c <= 0x23FF) || (c >= 0x2B05 && c <= 0x2B55)
        || (c >= 0x2194 && c <= 0x21AA) || (c >= 0x25AA && c <= 0x25FE) || c == 0x00A9 || c == 0x00AE
        || c == 0x203C || c == 0x2049 || c == 0x2122 || c == 0x2139 || c == 0x24C2 || c == 0x2934 || c == 0x2935
        || c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299;
}

bool extendsEmoji(char32_t c)
{
    return c == kEmojiStyle || c == kTextStyle || c == kKeycap || isSkinTone(c) || isTag(c);
}

// The length of the emoji that starts at `i`, or 0 when none does.
qsizetype emojiLengthAt(const QList<char32_t>& cps, qsizetype i)
{
    const qsizetype n = cps.size();
    qsizetype end = i;
    if (isRegional(cps[i])) {
        // Two regional letters make one flag, so of three in a row the first two pair up and the
        // last, left alone, is no emoji.
        if (i + 1 >= n || !isRegional(cps[i + 1]))
            return 0;
        end = i + 2;
    } else if (isKeycapBase(cps[i])) {
        // "1️⃣" and "1⃣": a keycap, never the bare digit.
        const qsizetype cap = (i + 1 < n && cps[i + 1] == kEmojiStyle) ? i + 2 : i + 1;
        if (cap >= n || cps[cap] != kKeycap)
            return 0;
        return cap + 1 - i;
    } else if (isEmojiBase(cps[i])) {
        end = i + 1;
    } else {
        return 0;
    }
    for (;;) {
        while (end < n && extendsEmoji(cps[end]))
            ++end;
        // A joiner counts only with an emoji base after it, so a trailing joiner stays outside the
        // emoji. Man, joiner, woman, joiner, girl is thus one emoji of five code points.
        if (end + 1 < n && cps[end] == kZwj && isEmojiBase(cps[end + 1]))
            end += 2;
        else
            break;
    }
    return end - i;
}
} // namespace

EmojiSet::EmojiSet(QString folder) : m_folder(std::move(folder))
{
    m_pictures.setMaxCost(kCacheKilobytes);
}

EmojiSet::~EmojiSet() = default;

EmojiSet& EmojiSet::shared()
{
    // Read-only pictures and a cache of their renders: one for the process,
    // like Qt's own pixmap cache, so every view shares the renders.
    static EmojiSet set(QDir(AssetBundle::defaultRoot()).filePath(QStringLiteral("emoji")));
    return set;
}

QString EmojiSet::keyOf(const QString& emoji)
{
    QStringList parts;
    // Style selectors are dropped so that a heart with or without U+FE0F finds the same file: both
    // give 2764. Keycap 1 gives 0031-20e3, as short codes are padded to four hex digits.
    for (const char32_t c : emoji.toUcs4())
        if (c != kEmojiStyle && c != kTextStyle)
            parts.append(QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')));
    return parts.join(QLatin1Char('-'));
}

QList<EmojiSet::Range> EmojiSet::emojiRanges(const QString& text)
{
    QList<char32_t> cps;
    QList<qsizetype> offsets; // where each code point starts in the text
    for (qsizetype i = 0; i < text.size(); ++i) {
        offsets.append(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            cps.append(QChar::surrogateToUcs4(text.at(i), text.at(i + 1)));
            ++i;
        } else {
            cps.append(text.at(i).unicode());
        }
    }
    // The extra end offset gives an emoji that closes the text its length. In "a😀b" the offsets
    // are 0, 1, 3, 4, so the emoji, code point 1, becomes the range that starts at 1 with length
    // 2.
    offsets.append(text.size());
    QList<Range> ranges;
    for (qsizetype i = 0; i < cps.size();) {
        const qsizetype length = emojiLengthAt(cps, i);
        if (length == 0) {
            ++i;
            continue;
        }
        ranges.append(Range{offsets[i], offsets[i + length] - offsets[i]});
        i += length;
    }
    return ranges;
}

QStringList EmojiSet::emojiIn(const QString& text)
{
    QStringList found;
    for (const Range& r : emojiRanges(text)) {
        const QString emoji = text.mid(r.start, r.length);
        if (!found.contains(emoji))
            found.append(emoji);
    }
    return found;
}

QSvgRenderer* EmojiSet::rendererFor(const QString& key)
{
    const auto known = m_renderers.constFind(key);
    if (known != m_renderers.constEnd())
        return known->get();
    std::shared_ptr<QSvgRenderer> renderer;
    QFile file(QDir(m_folder).filePath(key + QStringLiteral(".svg")));
    if (!key.isEmpty() && file.open(QIODevice::ReadOnly)) {
        renderer = std::make_shared<QSvgRenderer>(file.readAll());
        if (!renderer->isValid()) {
            qWarning().noquote() << "Emoji picture unreadable: " + file.fileName();
            renderer.reset();
        }
    }
    // A failure is stored too, as null, so a missing or broken file is tried once and not at every
    // paint. The entry owns the renderer; callers only borrow the pointer.
    m_renderers.insert(key, renderer);
    return renderer.get();
}

bool EmojiSet::contains(const QString& emoji)
{
    return rendererFor(keyOf(emoji)) != nullptr;
}

QPixmap EmojiSet::picture(const QString& emoji, int pixels)
{
    if (pixels < 1)
        return {};
    const QString key = keyOf(emoji);
    const QString cacheKey = key + QLatin1Char('@') + QString::number(pixels);
    if (const QPixmap* cached = m_pictures.object(cacheKey))
        return *cached;
    QSvgRenderer* renderer = rendererFor(key);
    // The null pixmap is what makes emojiPicture draw the emoji with the font instead.
    if (!renderer)
        return {};
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer->render(&p, QRectF(0, 0, pixels, pixels));
    p.end();
    // QCache takes ownership and may delete the copy at once if its cost is over the limit, so the
    // local pixmap is the one returned.
    m_pictures.insert(cacheKey, new QPixmap(pixmap), std::max(1, pixels * pixels * 4 / 1024));
    return pixmap;
}

} // namespace tiko
