/*
 * Serves parsed curriculum content by asset path: load answers from the cache with a ready future,
 * or chains parsing and caching onto the future the loader returns.
 */
#include "content/content_repository.h"

#include "models/errors.h"
#include "models/json_read.h"

namespace tiko {

ContentRepository::ContentRepository(Loader loader) : m_loader(std::move(loader)) {}

QString ContentRepository::assetPath(int grade, Subject subject)
{
    return QStringLiteral("assets/content/grade%1/%2.json").arg(grade).arg(name(subject));
}

SubjectContent parseSubjectContent(const QString& text)
{
    const QJsonValue root = json::parseDocument(text.toUtf8());
    if (!root.isObject())
        throw TypeError(QStringLiteral("A content file must hold one JSON object, not %1")
                            .arg(json::typeName(root)));
    return SubjectContent::fromJson(root.toObject());
}

Future<SubjectContent> ContentRepository::load(int grade, Subject subject)
{
    const QString path = assetPath(grade, subject);
    const auto cached = m_cache.constFind(path);
    if (cached != m_cache.constEnd())
        return Future<SubjectContent>::ready(*cached);
    // The insert comes after parsing, so text that fails to parse leaves no entry behind. The
    // continuation writes to m_cache through this, so the repository must still exist when it
    // runs.
    return m_loader(path).then([this, path](const QString& text) {
        SubjectContent content = parseSubjectContent(text);
        m_cache.insert(path, content);
        return content;
    });
}

} // namespace tiko
