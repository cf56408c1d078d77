#pragma once

#include "models/curriculum.h"
#include "platform/future.h"

#include <QHash>
#include <QString>

#include <functional>

namespace tiko {

// Finds, reads, parses and caches one curriculum file per grade and subject.
// The cache owns every loaded content for the life of the program.
class ContentRepository {
public:
    // Reads an asset file as text by its asset path.
    using Loader = std::function<Future<QString>(const QString& assetPath)>;

    explicit ContentRepository(Loader loader);

    static QString assetPath(int grade, Subject subject);

    // How this repository reads its files: what another thread builds a
    // repository of its own on, since a repository is not shared between threads.
    const Loader& loader() const { return m_loader; }

    // The content of that grade and subject: from the cache, else read and
    // parsed. A failure is not cached, so the next call reads again.
    Future<SubjectContent> load(int grade, Subject subject);

    bool isCached(int grade, Subject subject) const { return m_cache.contains(assetPath(grade, subject)); }

private:
    Loader m_loader;
    QHash<QString, SubjectContent> m_cache;
};

// Parses the text of one content file; fails with the decoding or type error.
SubjectContent parseSubjectContent(const QString& text);

} // namespace tiko
