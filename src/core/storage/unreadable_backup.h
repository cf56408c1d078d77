#pragma once

#include "core/storage/key_value_store.h"

#include <QString>

namespace tiko {

// Keeps a stored value that could not be read under a backup key, so that
// starting afresh loses nothing: "<key>.unreadable", or the next free
// "<key>.unreadable.N" when earlier backups hold other texts. A text that is
// already backed up is not stored twice. Logs one line. Returns the key used.
QString keepUnreadable(KeyValueStore& store, const QString& key, const QString& text, const QString& error);

} // namespace tiko
