/*
 * Walks the backup keys of a stored value from the first name on, and writes the text to the first
 * free one unless it meets the same text earlier.
 */
#include "core/storage/unreadable_backup.h"

#include <QDebug>

namespace tiko {

QString keepUnreadable(KeyValueStore& store, const QString& key, const QString& text, const QString& error)
{
    const QString base = key + QStringLiteral(".unreadable");
    QString backup = base;
    // The bare name counts as the first backup, so numbers start at 2: x.unreadable,
    // x.unreadable.2, x.unreadable.3.
    for (int n = 2;; ++n) {
        const std::optional<QString> earlier = store.read(backup);
        if (!earlier)
            break;
        if (*earlier == text) {
            qWarning().noquote() << QStringLiteral("Stored %1 unreadable (already kept as %2): %3").arg(key, backup, error);
            return backup;
        }
        backup = base + QLatin1Char('.') + QString::number(n);
    }
    // The handler holds its own copy of the key, not a reference to a local.
    store.write(backup, text).onError([backup](std::exception_ptr e) {
        qWarning().noquote() << QStringLiteral("Backup %1 failed: %2").arg(backup, errorText(e));
    });
    qWarning().noquote() << QStringLiteral("Stored %1 unreadable (kept as %2): %3").arg(key, backup, error);
    return backup;
}

} // namespace tiko
