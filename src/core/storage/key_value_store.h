#pragma once

#include "platform/future.h"

#include <QList>
#include <QString>

#include <optional>

namespace tiko {

// One key of a save of several: its new value, or none to remove it.
struct StoreChange {
    QString key;
    std::optional<QString> value;
};

// The persistent text-to-text map behind settings and profiles.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // From memory; nothing for an absent key. The empty text is a value.
    virtual std::optional<QString> read(const QString& key) const = 0;
    // Completes once the value is safely on disk.
    virtual Future<void> write(const QString& key, const QString& value) = 0;
    // Removing an absent key is no error.
    virtual Future<void> remove(const QString& key) = 0;
    // Every change in one save, in order: once on disk, all of them are, and
    // a failure or a crash on the way leaves every key as it was.
    virtual Future<void> writeAll(const QList<StoreChange>& changes) = 0;
};

} // namespace tiko
