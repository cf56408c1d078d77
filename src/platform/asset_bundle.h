#pragma once

#include "platform/future.h"

#include <QString>
#include <QStringList>

namespace tiko {

// The read-only assets shipped beside the program, in "data/assets" next to
// the executable. Asset paths are written as the program names them,
// "assets/content/grade1/math.json"; they never leave the assets folder.
class AssetBundle {
public:
    explicit AssetBundle(QString root = defaultRoot());

    static QString defaultRoot();
    const QString& root() const { return m_root; }

    // The file behind an asset path, or "" for a path outside the bundle.
    QString filePath(const QString& assetPath) const;
    bool exists(const QString& assetPath) const;

    // The asset's text as UTF-8; fails when the file cannot be read.
    Future<QString> loadString(const QString& assetPath) const;

    // Every asset path of the bundle, sorted.
    QStringList manifest() const;

private:
    QString m_root;
};

} // namespace tiko
