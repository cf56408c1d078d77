/*
 * Supplies the default folder and viewer for reports, and turns a child's name and a date into a
 * file name. The folder is worked out at each call of folder(), not when the provider is built.
 * Children whose names reduce to the same stem get the same file name on the same day.
 */
#include "features/progress/report_file.h"

#include "core/storage/box_store.h"
#include "platform/file_browser.h"

#include <QDir>
#include <QRegularExpression>

namespace tiko {

const Provider<ReportPlatform>& reportPlatformProvider()
{
    static const Provider<ReportPlatform> provider{"reportPlatformProvider", [](ProviderContainer&) {
        return std::make_shared<ReportPlatform>(ReportPlatform{
            [] { return QDir(BoxStore::defaultFolder()).filePath(QStringLiteral("reports")); },
            [](const QString& file) { return openInFileBrowser(file); },
        });
    }};
    return provider;
}

// The order of the steps matters: the ends are trimmed after the cut, which can itself leave a
// space or dot last, and device names are tested after the trim, so " con.txt " becomes
// "_con.txt".
QString safeFileStem(const QString& name)
{
    static const QString refused = QStringLiteral("<>:\"/\\|?*");
    QString stem;
    for (const QChar c : name)
        stem += c.unicode() < 0x20 || c.unicode() == 0x7F || refused.contains(c) ? QChar(u'_') : c;
    // Cut whole characters only: a surrogate pair stays together.
    if (stem.size() > kMaxStem)
        stem.truncate(stem.at(kMaxStem - 1).isHighSurrogate() ? kMaxStem - 1 : kMaxStem);
    // Windows drops trailing dots and spaces; a leading dot hides the file.
    static const QRegularExpression ends(QStringLiteral("^[\\s.]+|[\\s.]+$"));
    stem.remove(ends);
    if (stem.isEmpty())
        return QStringLiteral("child");
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(stem).hasMatch())
        stem.prepend(QLatin1Char('_'));
    return stem;
}

QString reportFileName(const QString& childName, QDate date)
{
    return safeFileStem(childName) + QLatin1Char('-') + date.toString(Qt::ISODate) + QStringLiteral(".pdf");
}

} // namespace tiko
