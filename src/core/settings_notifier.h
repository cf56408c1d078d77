#pragma once

#include "core/providers/notifier.h"
#include "core/storage/key_value_store.h"
#include "models/settings.h"

#include <functional>

namespace tiko {

// Owns the settings record: loads it from the store, pushes every value to
// the services that depend on it, and saves it under "settings" after every
// change.
class SettingsNotifier final : public StateNotifier<AppSettings> {
public:
    // Pushes a record to the narrator, the sound effects and the window.
    using Applier = std::function<void(const AppSettings&)>;

    SettingsNotifier(KeyValueStore& store, Applier apply);

    static AppSettings load(KeyValueStore& store);

    // Replaces the record with `change(current)`, applies all of it again and
    // saves it; completes once it is on disk.
    Future<void> update(const std::function<AppSettings(const AppSettings&)>& change);

private:
    KeyValueStore& m_store;
    Applier m_apply;
};

} // namespace tiko
