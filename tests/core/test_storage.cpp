/*
 * Checks the key-value store against a real database file, with a fresh temporary folder for each
 * test. Tests of what lasts write in an inner block, so that the first store is destroyed before a
 * second one opens the same folder and reads.
 */
#include "core/storage/box_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tiko;

class TestStorage : public QObject {
    Q_OBJECT

private slots:
    void firstStartIsEmpty()
    {
        // Opening alone creates the database file, and a key that was never written reads as no
        // value.
        QTemporaryDir dir;
        auto store = BoxStore::openIn(dir.path());
        QVERIFY(!store->read(QStringLiteral("settings")));
        QVERIFY(!store->read(QStringLiteral("profiles")));
        QVERIFY(!store->read(QStringLiteral("activeProfile")));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("app.db"))));
    }

    void valuesSurviveReopening()
    {
        QTemporaryDir dir;
        const QString arabic = QStringLiteral("[{\"name\":\"سلمى\"}]");
        {
            auto store = BoxStore::openIn(dir.path());
            const Future<void> w1 = store->write(QStringLiteral("profiles"), arabic);
            // The result is checked right after the call, with no event loop run in between, so a
            // write has to be finished when it returns.
            QVERIFY(w1.hasValue());
            QVERIFY(store->write(QStringLiteral("activeProfile"), QStringLiteral("p1")).hasValue());
            QVERIFY(store->write(QStringLiteral("activeProfile"), QStringLiteral("p2")).hasValue());
            QVERIFY(store->write(QStringLiteral("gone"), QStringLiteral("x")).hasValue());
            QVERIFY(store->remove(QStringLiteral("gone")).hasValue());
            // Reads see a write at once.
            QCOMPARE(store->read(QStringLiteral("activeProfile")), std::optional<QString>(QStringLiteral("p2")));
        }
        auto reopened = BoxStore::openIn(dir.path());
        QCOMPARE(reopened->read(QStringLiteral("profiles")), std::optional<QString>(arabic));
        QCOMPARE(reopened->read(QStringLiteral("activeProfile")), std::optional<QString>(QStringLiteral("p2")));
        QVERIFY(!reopened->read(QStringLiteral("gone")));
    }

    void emptyTextIsNotAbsent()
    {
        QTemporaryDir dir;
        {
            auto store = BoxStore::openIn(dir.path());
            // This string is null as well as empty. It must still come back as a value that is
            // present, both at once and after reopening, or a cleared setting would look like one
            // never saved.
            QVERIFY(store->write(QStringLiteral("settings"), QString()).hasValue());
            QCOMPARE(store->read(QStringLiteral("settings")), std::optional<QString>(QString()));
        }
        auto reopened = BoxStore::openIn(dir.path());
        const auto value = reopened->read(QStringLiteral("settings"));
        QVERIFY(value.has_value());
        QVERIFY(value->isEmpty());
    }

    void deletingAnAbsentKeySucceeds()
    {
        QTemporaryDir dir;
        auto store = BoxStore::openIn(dir.path());
        // Removing is finished at once and without error, so callers need not check first that the
        // key exists.
        const Future<void> done = store->remove(QStringLiteral("activeProfile"));
        QVERIFY(done.isDone());
        QVERIFY(!done.hasError());
    }

    void keysAreDataNotSql()
    {
        QTemporaryDir dir;
        // Put straight into a quoted statement, this key would end the string and drop the table.
        // The second write and both reads show that the key is kept as plain text and the table
        // still stands.
        const QString key = QStringLiteral("x'); DROP TABLE box; --");
        {
            auto store = BoxStore::openIn(dir.path());
            QVERIFY(store->write(key, QStringLiteral("v")).hasValue());
            QVERIFY(store->write(QStringLiteral("other"), QStringLiteral("kept")).hasValue());
        }
        auto reopened = BoxStore::openIn(dir.path());
        QCOMPARE(reopened->read(key), std::optional<QString>(QStringLiteral("v")));
        QCOMPARE(reopened->read(QStringLiteral("other")), std::optional<QString>(QStringLiteral("kept")));
    }

    void unopenableFolderFailsClearly()
    {
        QTemporaryDir dir;
        // A file where the folder should be.
        const QString blocker = dir.filePath(QStringLiteral("vared_with_tiko"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        try {
            // A failed opening has to throw. If it returns, the next line fails the test, and any
            // other type of exception is not caught here.
            BoxStore::openIn(blocker);
            QFAIL("opening must fail");
        } catch (const StoreError& e) {
            // The message must name the path that could not be opened.
            QVERIFY2(e.message().contains(QStringLiteral("vared_with_tiko")), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestStorage)
#include "test_storage.moc"
