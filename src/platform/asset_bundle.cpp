/*
 * Maps asset paths starting with "assets/" to files under one root folder, and maps the files back
 * to such paths when listing them. Lookups and reads both go through filePath(), where an empty
 * result means the path was refused. Loading is synchronous, though its result comes as a Future.
 */
#include "platform/asset_bundle.h"

#include "models/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tiko {

namespace {
const QString kPrefix = QStringLiteral("assets/");
}

AssetBundle::AssetBundle(QString root) : m_root(QDir::cleanPath(std::move(root))) {}

QString AssetBundle::defaultRoot()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/assets"));
}

QString AssetBundle::filePath(const QString& assetPath) const
{
    if (!assetPath.startsWith(kPrefix))
        return {};
    // Cleaning first moves any way out to the front, where the checks below look:
    // "assets/a/../b.json" becomes "b.json" and passes, while "assets/a/../../b" becomes "../b"
    // and is refused.
    const QString relative = QDir::cleanPath(assetPath.mid(kPrefix.size()));
    if (relative.isEmpty() || relative == QLatin1String("..") || relative.startsWith(QLatin1String("../"))
        || QDir::isAbsolutePath(relative))
        return {};
    return m_root + QLatin1Char('/') + relative;
}

bool AssetBundle::exists(const QString& assetPath) const
{
    const QString file = filePath(assetPath);
    return !file.isEmpty() && QFileInfo(file).isFile();
}

Future<QString> AssetBundle::loadString(const QString& assetPath) const
{
    const QString file = filePath(assetPath);
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly))
        return Future<QString>::failedWith(
            ArgumentError(QStringLiteral("Unable to load asset: \"%1\"").arg(assetPath)));
    // The file is read before returning, so a callback added to this Future runs at once.
    return Future<QString>::ready(QString::fromUtf8(f.readAll()));
}

QStringList AssetBundle::manifest() const
{
    QStringList paths;
    const QDir root(m_root);
    QDirIterator it(m_root, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext())
        paths.append(kPrefix + root.relativeFilePath(it.next()));
    paths.sort();
    return paths;
}

} // namespace tiko
