// Bad input reaching the running program: broken content files, unreadable
// stored values, missing sounds and mascot picture, a documents folder where
// the store cannot live. Each must end in a clear error or a fallback, with
// the rest of the program still working and nothing lost.

#include "program_rig.h"

#include "core/storage/box_store.h"
#include "fake_audio_player.h"
#include "fake_text_to_speech.h"
#include "features/lesson/lesson_player.h"
#include "features/lesson/lesson_screen.h"
#include "main.h"
#include "platform/qt_sound_effect_player.h"
#include "widgets/tiko_character.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <csignal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace tiko;
using namespace tiko::test;

namespace {

const QString kFailed = QStringLiteral("حدث خطأ في تحميل الدروس");

// Two short lessons that play.
const QString kGoodMath = QStringLiteral(R"({"grade":1,"subject":"math","units":[{"id":"u1","lessons":[
  {"id":"count","title":{"ar":"عد","en":"Count"},"activities":[
    {"type":"multipleChoice","prompt":{"ar":"اختار","en":"Pick"},"count":1,
     "pool":[{"options":[1,2,3,4],"answer":2}]}]},
  {"id":"more","activities":[
    {"type":"multipleChoice","count":1,"pool":[{"options":[5,6],"answer":0}]}]}]}]})");

QString withActivity(const QString& activity)
{
    return QStringLiteral(R"({"grade":1,"subject":"science","units":[{"id":"u1","lessons":[
      {"id":"plants","activities":[%1]}]}]})")
        .arg(activity);
}

QAbstractButton* button(QWidget* w, const char* name)
{
    return w ? w->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
}

// Closes the start-up message box as soon as it is up, keeping its texts.
struct MessageBoxCloser {
    QString text;
    QString details;
    bool seen = false;
    QTimer timer;

    MessageBoxCloser()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = true;
                text = box->text();
                details = box->informativeText();
                box->done(QMessageBox::Ok);
            }
        });
        timer.start();
    }
};

// How the documents folder keeps the store from opening.
enum class Blocked { byFile, byNonStore, readOnly, noRoom };

const QString kSavedProfiles = QStringLiteral(R"([{"id":"1","name":"Mona","grade":1}])");

struct Restriction {
    virtual ~Restriction() = default;
};

// The folder's rights only bind a user without the power to override them:
// run as root, the test acts as "nobody" while the program starts.
struct ReadOnlyUser : Restriction {
    bool switched = false;
    ReadOnlyUser()
    {
#ifdef Q_OS_UNIX
        if (::geteuid() == 0)
            switched = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
#endif
    }
    ~ReadOnlyUser() override
    {
#ifdef Q_OS_UNIX
        if (switched && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("cannot become root again");
#endif
    }
};

// A full disk: no file may grow. The signal a process gets for it is
// ignored, leaving the failed write, as on a disk with no room left.
struct NoRoom : Restriction {
#ifdef Q_OS_UNIX
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
    NoRoom()
    {
        ::getrlimit(RLIMIT_FSIZE, &old);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = old;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoom() override
    {
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
#endif
};

} // namespace

class TestBadInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void lessonScreenShowsContentErrors_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("not JSON") << QStringLiteral("{ \"grade\": 1, oops") << QStringLiteral("Invalid JSON");
        QTest::newRow("unknown activity type")
            << withActivity(QStringLiteral(R"({"type":"jumpRope","pool":[{"a":1}]})"))
            << QStringLiteral("Unknown activity type \"jumpRope\"");
        QTest::newRow("activity that cannot build")
            << withActivity(QStringLiteral(R"({"type":"multipleChoice","pool":[{"options":[1,2],"answer":5}]})"))
            << QStringLiteral("\"answer\" 5 is outside the 2 options");
        QTest::newRow("activity without questions")
            << withActivity(QStringLiteral(R"({"type":"spellWord"})"))
            << QStringLiteral("Activity \"spellWord\" needs a generator or a pool");
        QTest::newRow("match without pairs")
            << withActivity(QStringLiteral(R"({"type":"dragMatch","params":{"pairs":0.5},"pool":[{"a":1,"b":2}]})"))
            << QStringLiteral("\"pairs\" must be at least 1");
        QTest::newRow("runaway count")
            << withActivity(QStringLiteral(R"({"type":"multipleChoice","count":2147483647,"generator":"addition"})"))
            << QStringLiteral("\"count\" 2147483647 is more than the 100 questions an activity can have");
        QTest::newRow("generator parameter beyond reason")
            << withActivity(QStringLiteral(
                   R"({"type":"multipleChoice","generator":"multiplication","params":{"maxFactor":2147483647}})"))
            << QStringLiteral("Parameter \"maxFactor\" must be between -10000 and 10000, not 2147483647");
    }
    void lessonScreenShowsContentErrors()
    {
        QFETCH(QString, file);
        QFETCH(QString, error);
        TestAssets assets;
        assets.write(QStringLiteral("content/grade1/math.json"), kGoodMath);
        assets.write(QStringLiteral("content/grade1/science.json"), file);
        ProgramRig program(std::make_shared<MemoryStore>(), assets.root());
        program.start();
        program.services().read(profilesProvider()).add(QStringLiteral("Salma"), QStringLiteral("🐱"), 1);
        program.settle();

        program.router().go(QStringLiteral("/lesson/science/plants"));
        program.settle();
        auto* broken = qobject_cast<LessonScreen*>(program.screen());
        QVERIFY(broken);
        QVERIFY(!broken->player());
        QVERIFY2(broken->errorText().startsWith(kFailed + QLatin1Char('\n') + error), qPrintable(broken->errorText()));
        auto* label = broken->findChild<QLabel*>(QStringLiteral("lessonError"));
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->text(), broken->errorText());
        // Its one control leads back to the map.
        QCOMPARE(broken->findChildren<QAbstractButton*>().size(), 1);
        QVERIFY(broken->findChild<QAbstractButton*>(QStringLiteral("mapButton")));

        // The rest of the program goes on: another subject's lesson plays.
        program.router().go(QStringLiteral("/lesson/math/count"));
        program.settle();
        auto* good = qobject_cast<LessonScreen*>(program.screen());
        QVERIFY(good && good->player());
        button(good, "letsGoButton")->click();
        QCOMPARE(good->player()->stage(), LessonPlayer::Stage::playing);
        program.router().go(QStringLiteral("/home"));
        program.settle();
        QCOMPARE(program.router().location(), QStringLiteral("/home"));
    }

    void unreadableStoredValuesAreKept_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("garbage");
        QTest::newRow("profiles not JSON") << QStringLiteral("profiles") << QStringLiteral("[{\"id\":\"1\",");
        QTest::newRow("profiles not a list") << QStringLiteral("profiles") << QStringLiteral("{\"id\":\"1\"}");
        QTest::newRow("settings not JSON") << QStringLiteral("settings") << QStringLiteral("lang=en");
        QTest::newRow("settings not an object") << QStringLiteral("settings") << QStringLiteral("[true]");
        QTest::newRow("play history not JSON") << QStringLiteral("playHistory") << QStringLiteral("{\"1\":[");
        QTest::newRow("play history of a bad day") << QStringLiteral("playHistory")
                                                   << QStringLiteral("{\"1\":[{\"date\":\"yesterday\"}]}");
    }
    void unreadableStoredValuesAreKept()
    {
        QFETCH(QString, key);
        QFETCH(QString, garbage);
        QTemporaryDir documents;
        BoxStore::openIn(documents.path())->write(key, garbage);
        TestAssets assets;
        const QString backupKey = key + QStringLiteral(".unreadable");
        {
            LogCapture log;
            ProgramRig program(std::shared_ptr<BoxStore>(BoxStore::openIn(documents.path())), assets.root());
            VaredWithTikoApp& root = program.start();
            program.settle();
            QCOMPARE(log.count(QStringLiteral("Stored %1 unreadable (kept as %2)").arg(key, backupKey)), 1);
            // It starts afresh: the first start's screen, in Arabic.
            QCOMPARE(program.router().location(), QStringLiteral("/onboarding"));
            QCOMPARE(root.lang(), AppLang::ar);

            // And saves again as usual.
            program.services().read(profilesProvider()).add(QStringLiteral("Salma"), QStringLiteral("🐱"), 2);
            program.services().read(settingsProvider()).update([](const AppSettings& s) {
                return s.copyWith(AppLang::en);
            });
            program.settle();
        }

        // On the disk: the unreadable text kept once, the new values beside it.
        LogCapture log;
        auto reopened = std::shared_ptr<BoxStore>(BoxStore::openIn(documents.path()));
        QCOMPARE(reopened->read(backupKey), std::optional<QString>(garbage));
        ProgramRig again(reopened, assets.root());
        VaredWithTikoApp& root = again.start();
        again.settle();
        QCOMPARE(log.count(QStringLiteral("Stored ")), 0);
        QCOMPARE(again.router().location(), QStringLiteral("/home"));
        QCOMPARE(root.lang(), AppLang::en);
        QVERIFY(!reopened->read(backupKey + QStringLiteral(".2")));
    }

    void missingSoundsAndPictureFallBack()
    {
        TestAssets assets({QStringLiteral("fonts")}); // no audio/, no images/
        assets.write(QStringLiteral("content/grade1/math.json"), kGoodMath);
        auto store = std::make_shared<MemoryStore>();
        ProgramRig program(store, assets.root());
        const AssetBundle bundle(assets.root());
        program.bindVoicePlatform(VoicePlatform{
            [] { return std::make_unique<FakeTextToSpeech>(); },
            [] { return std::make_unique<FakeAudioPlayer>(); },
            [bundle] { return std::make_unique<QtSoundEffectPlayer>(bundle); },
        });
        LogCapture log;
        program.start();
        program.services().read(profilesProvider()).add(QStringLiteral("Salma"), QStringLiteral("🐱"), 1);
        program.settle();

        for (const char* lesson : {"/lesson/math/count", "/lesson/math/more"}) {
            program.router().go(QString::fromLatin1(lesson));
            program.settle();
            auto* screen = qobject_cast<LessonScreen*>(program.screen());
            QVERIFY(screen && screen->player());
            auto* tiko = screen->findChild<TikoCharacter*>();
            QVERIFY(tiko && !tiko->drawsPicture());
            QVERIFY2(dressPixels(*tiko) > 0.02, "the vector figure stands in for the picture");
            button(screen, "letsGoButton")->click();
            program.settle();
        }
        // The picture is looked for once for the whole program; each sound
        // that cannot play says so once.
        QCOMPARE(log.count(QStringLiteral("Mascot picture unavailable: assets/images/tiko.png")), 1);
        QCOMPARE(log.count(QStringLiteral("Sound effect failed: No sound file \"audio/sfx/tap.wav\"")), 2);
        QCOMPARE(log.count(QStringLiteral("Sound effect failed: ")), 2);
        QCOMPARE(qobject_cast<LessonScreen*>(program.screen())->player()->stage(), LessonPlayer::Stage::playing);
    }

    void unusableDocumentsFolderStopsStartUp_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("folder cannot be created") << int(Blocked::byFile) << QStringLiteral("Cannot create the folder");
        QTest::newRow("store file is not a database") << int(Blocked::byNonStore) << QStringLiteral("is not a database");
        QTest::newRow("read-only folder") << int(Blocked::readOnly) << QStringLiteral("Cannot write to");
        QTest::newRow("no room to write") << int(Blocked::noRoom) << QStringLiteral("Cannot write to");
    }
    void unusableDocumentsFolderStopsStartUp()
    {
        QFETCH(int, kind);
        QFETCH(QString, error);
#ifndef Q_OS_UNIX
        if (Blocked(kind) == Blocked::readOnly || Blocked(kind) == Blocked::noRoom)
            QSKIP("made with the rights and limits of a Unix process");
#endif
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        const auto restoreHome = qScopeGuard([&] { qputenv("HOME", oldHome); });
        // The program's folder is in the user's Documents: under HOME on
        // Unix; on Windows in the test's own profile, whatever HOME says.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#ifdef Q_OS_UNIX
        QVERIFY2(documents.startsWith(home.path()), qPrintable(documents));
#endif
        const QString folder = BoxStore::defaultFolder();
        QVERIFY2(folder.startsWith(documents + QLatin1Char('/')), qPrintable(folder));
        const QString db = folder + QStringLiteral("/app.db");

        // What is there before the program starts, and must still be there after.
        QString blocker;
        switch (Blocked(kind)) {
        case Blocked::byFile:
#ifdef Q_OS_UNIX
            blocker = documents;
#else
            blocker = folder; // Windows' Documents folder cannot be replaced
#endif
            break;
        case Blocked::byNonStore: blocker = db; break;
        case Blocked::readOnly:
        case Blocked::noRoom: {
            auto store = BoxStore::openIn(folder);
            QVERIFY(store->write(QStringLiteral("profiles"), kSavedProfiles).hasValue());
            break;
        }
        }
        if (!blocker.isEmpty()) {
            QDir().mkpath(QFileInfo(blocker).path());
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        }
        const auto restoreRights = [&] {
            for (const QString& path : {home.path() + QStringLiteral("/Documents"), folder})
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
        };
        const auto restoreAtEnd = qScopeGuard([&] {
            restoreRights(); // else the folder could not be removed
            // Documents outlives the test on Windows: the next case starts clean.
            QFile::remove(blocker);
            QDir(folder).removeRecursively();
        });
        std::unique_ptr<Restriction> restriction;
        if (Blocked(kind) == Blocked::readOnly) {
            QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                   | QFile::ReadOther | QFile::ExeOther);
            const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
            QFile::setPermissions(db, QFile::ReadOwner | QFile::ReadOther);
            QFile::setPermissions(folder, readOnly);
            QFile::setPermissions(home.path() + QStringLiteral("/Documents"), readOnly);
            restriction = std::make_unique<ReadOnlyUser>();
        } else if (Blocked(kind) == Blocked::noRoom) {
            restriction = std::make_unique<NoRoom>();
        }

        // Start-up must fail here; a store that opened would start the real
        // speech and sound services, which no test may use.
        bool opens = true;
        try {
            BoxStore::open();
        } catch (const StoreError&) {
            opens = false;
        }
        QVERIFY(!opens);

        {
            LogCapture log;
            MessageBoxCloser closer;
            QWidget window;
            QVERIFY(!appMain(&window, nullptr, {}));
            restriction.reset();
            QVERIFY(closer.seen);
            QCOMPARE(closer.text, QStringLiteral("تعذّر فتح ملف الحفظ.\nThe saved games could not be opened."));
            QVERIFY2(closer.details.contains(QDir::toNativeSeparators(folder)), qPrintable(closer.details));
            QVERIFY2(closer.details.contains(error), qPrintable(closer.details));
            QCOMPARE(log.count(QStringLiteral("Store unavailable: ")), 1);
            QVERIFY(!window.findChild<VaredWithTikoApp*>());
        }

        if (!blocker.isEmpty()) {
            QCOMPARE(QFileInfo(blocker).size(), 4096); // the blocking file is left as it was
        } else {
            // Once the folder can be written again, what was saved is all there.
            restoreRights();
            auto store = BoxStore::openIn(folder);
            QCOMPARE(store->read(QStringLiteral("profiles")), kSavedProfiles);
        }
    }

private:
    // The share of the mascot's box in the colour of the first outfit's
    // dress, which only the figure itself has unblended (the glow fades it).
    static double dressPixels(TikoCharacter& tiko)
    {
        const QImage image = tiko.grab().toImage();
        const QRect box = tiko.boxRect().toRect().intersected(image.rect());
        const QRgb dress = qRgb(0xFF, 0x6F, 0xA5);
        int covered = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                covered += (image.pixel(x, y) & 0xFFFFFF) == (dress & 0xFFFFFF) ? 1 : 0;
        return covered / std::max(1.0, double(box.width()) * box.height());
    }
};

QTEST_MAIN(TestBadInput)
#include "test_bad_input.moc"
