/*
 * Exercises ClipLibrary, which finds a voice clip by its id among bundled assets and recordings on
 * disk. Each test builds an Environment of three callbacks (asset manifest, support folder,
 * optional app-data folder), loads a library from it and asks for files or sources. Recordings sit
 * in real temporary folders, so a test changes the answers by creating or deleting files. The last
 * tests cover the copy of earlier recordings made during loading.
 */
#include "core/voice/clip_library.h"
#include "models/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace tiko;

namespace {

const QString kId = QStringLiteral("0123456789");

// Makes the parent folders first, because opening a QFile does not create them. An existing file
// is truncated, which lets a test replace one take with another.
void touch(const QString& path, const QByteArray& content = "clip")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(content);
}

// Gives a null string when the file cannot be opened, so a comparison with the expected content
// fails with a clear message.
QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The lambdas hold copies, so the environment may outlive the arguments. An empty support path
// stands for a missing support folder, and an appData of nullopt for a system with no app-data
// folder, where no copy is tried.
ClipLibrary::Environment environment(const QStringList& manifest, const QString& support,
                                     std::optional<QString> appData = std::nullopt)
{
    return ClipLibrary::Environment{
        [manifest] { return manifest; },
        [support] { return support; },
        [appData] { return appData; },
    };
}

// Needs the future to be complete on return from load, since nothing here runs an event loop to
// wait for it. Without a library there is nothing to return, hence qFatal.
ClipLibrary loaded(const ClipLibrary::Environment& env)
{
    const Future<ClipLibrary> f = ClipLibrary::load(env);
    if (!f.hasValue())
        qFatal("load did not complete with a library");
    return f.value();
}

QString oldFolderUnder(const QString& appData)
{
    return appData + "/Tiko World/Vorad Dade Tiko/tiko_voice";
}

} // namespace

class TestClipLibrary : public QObject {
    Q_OBJECT

private slots:
    // The id is the ten lower-case hex digits just before the extension, after a language code and
    // an underscore. The code must begin the file name or follow an underscore itself:
    // lesson1_ar_0123456789.mp3 gives 0123456789, while xar_0123456789.mp3 gives nothing. The
    // rejected rows each break one such rule.
    void assetPattern_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("id"); // "" when the file is no clip
        QTest::newRow("prefix before the language") << "assets/voice/lesson1_ar_0123456789.mp3" << kId;
        QTest::newRow("bare name") << "assets/voice/en_abcdef0123.wav" << "abcdef0123";
        QTest::newRow("sub-folder") << "assets/voice/grade1/math/ar_0123456789.m4a" << kId;
        QTest::newRow("upper-case extension") << "assets/voice/ar_0123456789.MP3" << "";
        QTest::newRow("nine digits") << "assets/voice/ar_012345678.mp3" << "";
        QTest::newRow("upper-case hex") << "assets/voice/ar_ABCDEF0123.mp3" << "";
        QTest::newRow("prefix without underscore") << "assets/voice/xar_0123456789.mp3" << "";
        QTest::newRow("other extension") << "assets/voice/ar_0123456789.flac" << "";
        QTest::newRow("something after the extension") << "assets/voice/ar_0123456789.mp3.bak" << "";
        QTest::newRow("outside the voice folder") << "assets/audio/ar_0123456789.mp3" << "";
    }
    void assetPattern()
    {
        QFETCH(QString, path);
        QFETCH(QString, id);
        // The empty support path leaves no recordings, so only the manifest can supply a clip.
        const ClipLibrary library = loaded(environment({path}, QString()));
        if (id.isEmpty()) {
            QVERIFY(library.assetClips().isEmpty());
        } else {
            QCOMPARE(library.assetClips().value(id), path);
            QVERIFY(library.isBundled(id));
        }
    }

    // Assets are keyed by id, so the .mp3 and the .wav share one entry and the later manifest line
    // replaces the earlier. The order of the manifest therefore decides which file plays.
    void laterAssetWithTheSameIdWins()
    {
        const ClipLibrary library =
            loaded(environment({"assets/voice/a_ar_0123456789.mp3", "assets/voice/b_ar_0123456789.wav"}, QString()));
        QCOMPARE(library.assetClips().size(), 1);
        QCOMPARE(library.assetClips().value(kId), "assets/voice/b_ar_0123456789.wav");
    }

    void missingManifestStillHasRecordings()
    {
        QTemporaryDir support;
        ClipLibrary::Environment env = environment({}, support.path());
        // Throws from inside load, which has to log the message and go on with an empty asset list
        // instead of failing the future.
        env.manifest = []() -> QStringList { throw ArgumentError("Unable to load asset: \"AssetManifest\""); };
        QTest::ignoreMessage(QtWarningMsg,
                             "Voice clip manifest unavailable: Unable to load asset: \"AssetManifest\"");
        const ClipLibrary library = loaded(env);
        QVERIFY(library.assetClips().isEmpty());
        QVERIFY(library.recordingsDir());
        // Written after loading, yet found, because recordings are looked up on disk at the time
        // of the question.
        touch(*library.recordingsDir() + "/ar_" + kId + ".m4a");
        QVERIFY(library.hasClip(kId));
    }

    void recordingsTryExtensionsInOrder()
    {
        QTemporaryDir support;
        const ClipLibrary library = loaded(environment({}, support.path()));
        // The folder comes back with native separators, so base is joined with QDir::separator();
        // a plain slash would make the comparisons below fail on Windows.
        QCOMPARE(library.recordingsDir(), QDir::toNativeSeparators(support.path() + "/tiko_voice"));
        const QString base = *library.recordingsDir() + QDir::separator() + "ar_" + kId;
        QCOMPARE(library.recordedFile(kId), std::nullopt);
        // A recording still being made is no clip yet.
        touch(library.recordingTempPath(kId));
        // The temporary name shares the base of the finished one, so only its ending keeps it out
        // of the search.
        QVERIFY(library.recordingTempPath(kId).startsWith(base));
        QCOMPARE(library.recordedFile(kId), std::nullopt);
        touch(base + ".wav");
        QCOMPARE(library.recordedFile(kId), base + ".wav");
        // With both files present the .m4a is returned, so it is tried before .wav.
        touch(base + ".m4a");
        QCOMPARE(library.recordedFile(kId), base + ".m4a");
        // The disk is asked every time: a deleted recording is gone at once.
        QFile::remove(base + ".m4a");
        QFile::remove(base + ".wav");
        QCOMPARE(library.recordedFile(kId), std::nullopt);
        // The path for a new recording does not depend on a file being there.
        QCOMPARE(library.recordingPath(kId), base + ".m4a");
    }

    void onlyClipIdsNameRecordings_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("climbs out of the folder") << "x/../../outside";
        QTest::newRow("absolute path") << "/elsewhere";
        QTest::newRow("sub-folder") << "x/0123456789";
        QTest::newRow("upper-case hex") << "ABCDEF0123";
        QTest::newRow("too short") << "012345678";
        QTest::newRow("extension inside") << "01234.m4a";
        QTest::newRow("empty") << "";
    }
    // The target file exists for the relative ids, so a nullopt shows that the id's form was
    // refused, not that the file was missing.
    void onlyClipIdsNameRecordings()
    {
        QFETCH(QString, id);
        QTemporaryDir support;
        const ClipLibrary library = loaded(environment({}, support.path()));
        // A file where the name made from the id would lead.
        const QString target = *library.recordingsDir() + "/ar_" + id + ".m4a";
        // Lets the climbing id resolve: ar_x/../../outside.m4a passes through ar_x, back to
        // tiko_voice and up to the support folder. Where each part of a path must exist, it would
        // lead nowhere without ar_x.
        QDir().mkpath(*library.recordingsDir() + "/ar_x");
        if (!id.startsWith(QLatin1Char('/')))
            touch(target);
        QCOMPARE(library.recordedFile(id), std::nullopt);
        QCOMPARE(library.recordingPath(id), QString());
        QCOMPARE(library.recordingTempPath(id), QString());
        QVERIFY(!library.hasClip(id));
        QCOMPARE(library.sourceFor(id), std::nullopt);
    }

    void recordingBeatsAsset()
    {
        QTemporaryDir support;
        const ClipLibrary library = loaded(environment({"assets/voice/ar_" + kId + ".mp3"}, support.path()));
        // The manifest path loses its leading "assets/" when it becomes an asset source.
        QCOMPARE(library.sourceFor(kId), AudioSource::asset("voice/ar_" + kId + ".mp3"));
        const QString recording = *library.recordingsDir() + QDir::separator() + "ar_" + kId + ".ogg";
        touch(recording);
        // The recording takes over without a reload, and .ogg is one more extension that is
        // searched.
        QCOMPARE(library.sourceFor(kId), AudioSource::file(recording));
        QCOMPARE(library.sourceFor("ffffffffff"), std::nullopt);
        QVERIFY(!library.hasClip("ffffffffff"));
    }

    void noSupportFolderMeansNoRecordings()
    {
        // Registered before loading, because the warning is written during load; the test also
        // fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, "Voice recordings folder unavailable: No application-support folder");
        const ClipLibrary library = loaded(environment({"assets/voice/ar_" + kId + ".mp3"}, QString()));
        QCOMPARE(library.recordingsDir(), std::nullopt);
        QCOMPARE(library.recordedFile(kId), std::nullopt);
        QCOMPARE(library.recordingPath(kId), QString());
        QVERIFY(library.hasClip(kId)); // the asset clip still counts
    }

    void earlierRecordingsAreCopiedOnce()
    {
        QTemporaryDir support;
        QTemporaryDir appData;
        const QString old = oldFolderUnder(appData.path());
        touch(old + "/ar_" + kId + ".m4a", "old take");
        touch(old + "/notes/ar_ffffffffff.m4a"); // sub-folders stay behind
        const ClipLibrary first = loaded(environment({}, support.path(), appData.path()));
        QCOMPARE(first.recordedFile(kId), first.recordingPath(kId));
        QCOMPARE(readAll(*first.recordedFile(kId)), "old take");
        // One name in the listing means neither the notes folder nor the clip inside it came
        // along.
        QCOMPARE(QDir(*first.recordingsDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"ar_" + kId + ".m4a"});

        // A newer take, and more old files: the second start copies nothing.
        touch(*first.recordingsDir() + "/ar_" + kId + ".m4a", "new take");
        // An id the first start never saw: it would turn up in the recordings if the copy ran
        // again, just as "new take" would be overwritten.
        touch(old + "/ar_aaaaaaaaaa.m4a");
        const ClipLibrary second = loaded(environment({}, support.path(), appData.path()));
        QCOMPARE(readAll(*second.recordedFile(kId)), "new take");
        QCOMPARE(second.recordedFile("aaaaaaaaaa"), std::nullopt);
    }

    void noAppDataNoCopyNoLog()
    {
        QTemporaryDir support;
        // A missing app-data folder is an ordinary case, so unlike a missing support folder it
        // must not log. The recordings folder is still created, empty.
        QTest::failOnWarning(QRegularExpression(".*"));
        const ClipLibrary library = loaded(environment({}, support.path(), std::nullopt));
        QVERIFY(QFileInfo(*library.recordingsDir()).isDir());
        QVERIFY(QDir(*library.recordingsDir()).isEmpty());
    }

    // The ids put the file that cannot be copied between two good ones. The copy takes them in
    // name order and stops at the first failure: aaaaaaaaaa arrives, bbbbbbbbbb fails and
    // cccccccccc is not reached.
    void failedCopyKeepsWhatWasCopied()
    {
        QTemporaryDir support;
        QTemporaryDir appData;
        const QString old = oldFolderUnder(appData.path());
        touch(old + "/ar_aaaaaaaaaa.m4a");
        const QString uncopyable = old + "/ar_bbbbbbbbbb.m4a";
#ifdef Q_OS_WIN
        // A file another program holds open for itself alone cannot be copied.
        touch(uncopyable);
        // A share mode of 0 refuses every other open while the handle lives. The guard is declared
        // after the temporary folders, so it closes the handle before they are removed.
        const HANDLE held = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(uncopyable).utf16()),
                                        GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        const auto release = qScopeGuard([held] { CloseHandle(held); });
#else
        QVERIFY(QFile::link(old + "/gone.m4a", uncopyable)); // a link to nothing cannot be copied
#endif
        touch(old + "/ar_cccccccccc.m4a");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Could not copy voice recordings from 1\\.0\\.1: Cannot copy .*ar_bbbbbbbbbb"));
        const ClipLibrary library = loaded(environment({}, support.path(), appData.path()));
        QVERIFY(library.recordedFile("aaaaaaaaaa"));
        QVERIFY(!library.recordedFile("cccccccccc"));
        QVERIFY(library.recordingsDir()); // the folder is still used
    }
};

QTEST_GUILESS_MAIN(TestClipLibrary)
#include "test_clip_library.moc"
