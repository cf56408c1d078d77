#pragma once

#include "core/storage/key_value_store.h"

#include <QHash>
#include <QString>

#include <memory>

struct sqlite3;

namespace tiko {

// Raised when the store's file cannot be opened or prepared.
class StoreError : public TikoError {
public:
    using TikoError::TikoError;
};

// The key-value box on one SQLite file. Every value is held in memory for
// reads; each write is a committed, synced transaction before it reports
// done, so a killed process or a power cut keeps either the old value or the
// new one.
class BoxStore final : public KeyValueStore {
public:
    ~BoxStore() override;
    BoxStore(const BoxStore&) = delete;
    BoxStore& operator=(const BoxStore&) = delete;

    // The folder "vared_with_tiko" under the user's documents folder.
    static QString defaultFolder();
    // Opens (creating when missing) the box "app" in that folder.
    static std::unique_ptr<BoxStore> open();
    // The same in another folder; throws StoreError on failure.
    static std::unique_ptr<BoxStore> openIn(const QString& folder, const QString& box = QStringLiteral("app"));
    // An existing box file, to read only (support tools look at a child's
    // store without touching it); every write fails. Throws StoreError.
    static std::unique_ptr<BoxStore> openReadOnly(const QString& filePath);

    std::optional<QString> read(const QString& key) const override;
    Future<void> write(const QString& key, const QString& value) override;
    Future<void> remove(const QString& key) override;
    Future<void> writeAll(const QList<StoreChange>& changes) override;

    const QString& filePath() const { return m_path; }

private:
    BoxStore(sqlite3* db, QString path);
    static sqlite3* openFile(const QString& path, int flags);
    void loadAll();
    void checkWritable();
    // Runs `sql`; a failure is a StoreError "<failure> <path>: <reason>".
    void exec(const QByteArray& sql, const char* failure = "Cannot prepare");
    void runStatement(const char* sql, const QString& key, const QString* value);

    sqlite3* m_db = nullptr;
    QString m_path;
    QHash<QString, QString> m_values;
};

} // namespace tiko
