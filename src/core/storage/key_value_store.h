#pragma once

#include "platform/future.h"

#include <QString>

#include <optional>

namespace tiko {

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
};

} // namespace tiko
