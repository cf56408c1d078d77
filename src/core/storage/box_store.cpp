/*
 * Stores key and value texts in one SQLite table and mirrors the whole table in memory. Opening
 * loads every row, and reads are then answered from the mirror without touching the database. A
 * change goes to the database first and to the mirror only once that has succeeded, so a failed
 * save leaves both at the old value. Errors while opening are thrown as StoreError, while errors
 * while saving come back as failed futures.
 */
#include "core/storage/box_store.h"

#include <QDir>
#include <QStandardPaths>

#include <sqlite3.h>

namespace tiko {

namespace {

// The handle can be null when opening fails early; the result code then supplies the text.
QString sqliteMessage(sqlite3* db, int rc)
{
    const char* text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return QString::fromUtf8(text ? text : "unknown error");
}

// Statements are finalised however they leave.
struct Statement {
    // Stays null when preparing fails, and finalising null does nothing.
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

void bindText(sqlite3_stmt* stmt, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes. The buffer is gone when this function returns,
    // which is before the statement is stepped.
    sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// ON CONFLICT(key) relies on key being the table's primary key. A first save inserts the row and
// later ones replace its value.
const char* const kUpsert =
    "INSERT INTO box (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
const char* const kDelete = "DELETE FROM box WHERE key = ?1";

} // namespace

// Takes ownership of the handle, which the destructor closes.
BoxStore::BoxStore(sqlite3* db, QString path) : m_db(db), m_path(std::move(path)) {}

BoxStore::~BoxStore()
{
    sqlite3_close_v2(m_db);
}

QString BoxStore::defaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath(QStringLiteral("vared_with_tiko"));
}

std::unique_ptr<BoxStore> BoxStore::open()
{
    return openIn(defaultFolder());
}

std::unique_ptr<BoxStore> BoxStore::openIn(const QString& folder, const QString& box)
{
    if (!QDir().mkpath(folder))
        throw StoreError(QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(folder)));
    const QString path = QDir(folder).filePath(box + QStringLiteral(".db"));
    sqlite3* db = openFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The store owns the handle from here on, so a failure in any step below closes it again.
    std::unique_ptr<BoxStore> store(new BoxStore(db, path));
    // A rollback journal keeps the box one file at rest and works on any
    // folder a documents location may be; FULL syncs each commit to disk.
    store->exec("PRAGMA journal_mode=DELETE");
    store->exec("PRAGMA synchronous=FULL");
    store->exec("CREATE TABLE IF NOT EXISTS box (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    store->loadAll();
    store->checkWritable();
    return store;
}

std::unique_ptr<BoxStore> BoxStore::openReadOnly(const QString& filePath)
{
    std::unique_ptr<BoxStore> store(new BoxStore(openFile(filePath, SQLITE_OPEN_READONLY), filePath));
    store->loadAll();
    return store;
}

sqlite3* BoxStore::openFile(const QString& path, int flags)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still leave a handle behind: its message has to be read before it is
        // closed.
        const QString message = sqliteMessage(db, rc);
        sqlite3_close_v2(db);
        throw StoreError(QStringLiteral("Cannot open %1: %2").arg(QDir::toNativeSeparators(path), message));
    }
    // When another connection holds a lock, a statement retries for up to 2000 milliseconds before
    // it fails as busy.
    sqlite3_busy_timeout(db, 2000);
    return db;
}

// A box in a folder we may read but not write, or on a full disk, would
// open and then lose every save: that is found now, while start-up can
// still say so. Rewriting the header's user version touches the disk the
// way a save does (journal, write, sync) and changes nothing.
void BoxStore::checkWritable()
{
    int version = 0;
    {
        // The inner scope finalises this statement before the write below, so no read is still
        // open on the connection.
        Statement s;
        if (sqlite3_prepare_v2(m_db, "PRAGMA user_version", -1, &s.stmt, nullptr) == SQLITE_OK
            && sqlite3_step(s.stmt) == SQLITE_ROW)
            version = sqlite3_column_int(s.stmt, 0);
    }
    exec("PRAGMA user_version=" + QByteArray::number(version), "Cannot write to");
}

void BoxStore::exec(const QByteArray& sql, const char* failure)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errstr(rc));
        // SQLite allocates the error text, so it is copied into the message first and then freed
        // here.
        sqlite3_free(error);
        throw StoreError(QStringLiteral("%1 %2: %3")
                             .arg(QLatin1String(failure), QDir::toNativeSeparators(m_path), message));
    }
}

void BoxStore::loadAll()
{
    Statement s;
    int rc = sqlite3_prepare_v2(m_db, "SELECT key, value FROM box", -1, &s.stmt, nullptr);
    // Each row sets rc to SQLITE_ROW, and the body puts it back to SQLITE_OK so that the loop
    // steps again. An empty table gives SQLITE_DONE on the first step and loads nothing. Any other
    // code, including one from a failed prepare, ends the loop and is thrown below.
    while (rc == SQLITE_OK && (rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        const auto text = [&](int col) {
            // The length is passed along, so a text with a zero character inside is read whole.
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, col)),
                                     sqlite3_column_bytes(s.stmt, col));
        };
        m_values.insert(text(0), text(1));
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE)
        throw StoreError(QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(m_path),
                                                                  sqliteMessage(m_db, rc)));
}

// Runs one of the two statements above; value is null for the delete, which has only the key to
// bind.
void BoxStore::runStatement(const char* sql, const QString& key, const QString* value)
{
    Statement s;
    int rc = sqlite3_prepare_v2(m_db, sql, -1, &s.stmt, nullptr);
    if (rc == SQLITE_OK) {
        bindText(s.stmt, 1, key);
        if (value)
            bindText(s.stmt, 2, *value);
        rc = sqlite3_step(s.stmt);
    }
    // Neither statement returns rows, so success is SQLITE_DONE. That includes deleting a key that
    // is not there.
    if (rc != SQLITE_DONE)
        throw StoreError(QStringLiteral("Cannot save \"%1\" in %2: %3")
                             .arg(key, QDir::toNativeSeparators(m_path), sqliteMessage(m_db, rc)));
}

std::optional<QString> BoxStore::read(const QString& key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

Future<void> BoxStore::write(const QString& key, const QString& value)
{
    try {
        // Each statement is its own transaction; it returns after the commit
        // has been synced.
        runStatement(kUpsert, key, &value);
    } catch (...) {
        return Future<void>::failed(std::current_exception());
    }
    m_values.insert(key, value);
    return Future<void>::ready();
}

Future<void> BoxStore::remove(const QString& key)
{
    try {
        runStatement(kDelete, key, nullptr);
    } catch (...) {
        return Future<void>::failed(std::current_exception());
    }
    m_values.remove(key);
    return Future<void>::ready();
}

Future<void> BoxStore::writeAll(const QList<StoreChange>& changes)
{
    try {
        // One transaction: its commit is the one synced step that makes
        // every change durable at once; the journal undoes a partial one.
        exec("BEGIN IMMEDIATE", "Cannot save in");
        try {
            for (const StoreChange& change : changes) {
                if (change.value)
                    runStatement(kUpsert, change.key, &*change.value);
                else
                    runStatement(kDelete, change.key, nullptr);
            }
            exec("COMMIT", "Cannot save in");
        } catch (...) {
            // Also covers a COMMIT that failed and left the transaction open, which would make the
            // next BEGIN fail. The result is ignored so that the first error is the one reported.
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (...) {
        return Future<void>::failed(std::current_exception());
    }
    // Runs only after the commit and in the same order as the statements. A key listed twice,
    // first with "a" and then without a value, is therefore absent from both the table and the
    // mirror.
    for (const StoreChange& change : changes) {
        if (change.value)
            m_values.insert(change.key, *change.value);
        else
            m_values.remove(change.key);
    }
    return Future<void>::ready();
}

} // namespace tiko
