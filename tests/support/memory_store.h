#pragma once

#include "core/storage/key_value_store.h"

#include <QHash>
#include <QStringList>

namespace tiko::test {

// A store in memory that records every write and delete, in order.
class MemoryStore final : public KeyValueStore {
public:
    std::optional<QString> read(const QString& key) const override
    {
        const auto it = values.constFind(key);
        if (it == values.constEnd())
            return std::nullopt;
        return *it;
    }

    Future<void> write(const QString& key, const QString& value) override
    {
        log.append(QStringLiteral("write ") + key);
        values.insert(key, value);
        return Future<void>::ready();
    }

    Future<void> remove(const QString& key) override
    {
        log.append(QStringLiteral("delete ") + key);
        values.remove(key);
        return Future<void>::ready();
    }

    // Logged as the single writes and deletes it is made of.
    Future<void> writeAll(const QList<StoreChange>& changes) override
    {
        for (const StoreChange& change : changes) {
            if (change.value)
                write(change.key, *change.value);
            else
                remove(change.key);
        }
        return Future<void>::ready();
    }

    QHash<QString, QString> values;
    QStringList log;
};

} // namespace tiko::test
