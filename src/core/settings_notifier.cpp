/*
 * Keeps the settings as JSON text under one key of the store. A missing or unreadable record
 * yields the default settings instead of an error, so construction can go on.
 */
#include "core/settings_notifier.h"

#include "core/storage/unreadable_backup.h"
#include "models/errors.h"
#include "models/json_read.h"

#include <QDebug>

namespace tiko {

namespace {
const QString kSettingsKey = QStringLiteral("settings");
}

// The base class needs its first state before m_store is set, which is why load is static and
// takes the store as an argument.
SettingsNotifier::SettingsNotifier(KeyValueStore& store, Applier apply)
    : StateNotifier(load(store)), m_store(store), m_apply(std::move(apply))
{
    if (m_apply)
        m_apply(state());
}

AppSettings SettingsNotifier::load(KeyValueStore& store)
{
    const std::optional<QString> text = store.read(kSettingsKey);
    if (!text)
        return {};
    try {
        const QJsonValue root = json::parseDocument(text->toUtf8());
        if (!root.isObject())
            throw TypeError(QStringLiteral("The settings must be a JSON object"));
        return AppSettings::fromJson(root.toObject());
    } catch (const TikoError& e) {
        // The next update overwrites this key, so the unreadable text is handed over before the
        // defaults take its place.
        keepUnreadable(store, kSettingsKey, *text, e.message());
        return {};
    }
}

Future<void> SettingsNotifier::update(const std::function<AppSettings(const AppSettings&)>& change)
{
    // The new record takes effect before it is saved, and a failed write does not take it back.
    setState(change(state()));
    if (m_apply)
        m_apply(state());
    Future<void> saved = m_store.write(kSettingsKey, QString::fromUtf8(state().toJson().toJson()));
    saved.onError([](std::exception_ptr e) { qWarning().noquote() << "Saving settings failed: " + errorText(e); });
    return saved;
}

} // namespace tiko
