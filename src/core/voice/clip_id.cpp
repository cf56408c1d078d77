#include "core/voice/clip_id.h"

#include <QCryptographicHash>

namespace tiko {

namespace {

constexpr int kIdLength = 10;

// Ids are stored in file names, so the set of white-space characters is
// written out here rather than taken from a library's Unicode tables, which
// could change an id from one version to the next.
bool isWhiteSpace(char32_t c)
{
    switch (c) {
    case 0x0009: case 0x000A: case 0x000B: case 0x000C: case 0x000D: case 0x0020:
    case 0x00A0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F:
    case 0x3000: case 0xFEFF:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

bool isEmoji(char32_t c)
{
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF)
        || c == 0xFE0F || c == 0x200D || c == 0x20E3;
}

// Calls `visit` with each code point; a lone surrogate is passed on as it is.
template <class Visit>
void forEachCodePoint(const QString& text, Visit visit)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            visit(char32_t(c.unicode()));
        }
    }
}

// Collects kept code points, turning every run of white space into one space
// and leaving none at either end. The result is never longer than the text
// it comes from, so it is written straight into one buffer of that size.
class CollapsedText {
public:
    explicit CollapsedText(qsizetype capacity)
        : m_text(capacity, Qt::Uninitialized), m_start(m_text.data()), m_end(m_start)
    {
    }

    void add(char32_t c)
    {
        if (isWhiteSpace(c)) {
            m_pendingSpace = m_end != m_start;
            return;
        }
        if (m_pendingSpace)
            *m_end++ = QLatin1Char(' ');
        m_pendingSpace = false;
        if (QChar::requiresSurrogates(c)) {
            *m_end++ = QChar(QChar::highSurrogate(c));
            *m_end++ = QChar(QChar::lowSurrogate(c));
        } else {
            *m_end++ = QChar(char16_t(c));
        }
    }

    QString take()
    {
        m_text.truncate(m_end - m_start);
        return std::move(m_text);
    }

private:
    QString m_text;
    QChar* m_start;
    QChar* m_end;
    bool m_pendingSpace = false;
};

} // namespace

QString speakableText(const QString& text)
{
    CollapsedText out(text.size());
    forEachCodePoint(text, [&](char32_t c) {
        if (!isEmoji(c))
            out.add(c);
    });
    return out.take();
}

QString normalizeSpoken(const QString& text)
{
    CollapsedText out(text.size());
    forEachCodePoint(text, [&](char32_t c) {
        if (c >= 0x0660 && c <= 0x0669)
            c = U'0' + (c - 0x0660);
        out.add(c);
    });
    return out.take();
}

QString clipId(AppLang lang, const QString& text)
{
    const QString key = name(lang) + QLatin1Char('|') + normalizeSpoken(speakableText(text));
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toHex().left(kIdLength));
}

bool isClipId(const QString& id)
{
    if (id.size() != kIdLength)
        return false;
    for (const QChar c : id)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

} // namespace tiko
