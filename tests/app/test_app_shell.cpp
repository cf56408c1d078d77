/*
 * Tests the application's frame: its providers, language, full screen keys, start and hiding of
 * services, and theme. Most tests build a container on fakes, move it into a root and then act
 * through settings, keys or window events. They watch the results in signal spies and in fakes
 * they still hold by shared pointer. Effects that arrive through the event loop are polled with
 * the QTRY macros, the direct ones compared at once. Language, layout direction and theme are set
 * for the whole process, so they outlast the test that changed them.
 */
#include "app.h"
#include "core/providers/providers.h"
#include "core/theme.h"
#include "l10n/app_localizations.h"
#include "core/voice_providers.h"
#include "fake_narrator.h"
#include "memory_store.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QDir>
#include <QFontDatabase>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace tiko;

namespace {

// Binds the store, narrator and sounds to fakes. A test that wants to look at the narrator passes
// its own; otherwise a new one is made. Further overrides have to be added before the container is
// moved into a root.
std::unique_ptr<ProviderContainer> containerWith(std::shared_ptr<test::MemoryStore> store,
                                                 std::shared_ptr<test::FakeNarrator> narrator = {})
{
    auto container = std::make_unique<ProviderContainer>();
    container->overrideWithValue<KeyValueStore>(storeProvider(), store);
    container->overrideWithValue<Narrator>(narratorProvider(),
                                           narrator ? narrator : std::make_shared<test::FakeNarrator>());
    container->overrideWithValue<SoundEffects>(sfxProvider(), std::make_shared<test::FakeSoundEffects>());
    return container;
}

// Calls onKey() directly, past focus and event delivery. The result says whether the root claimed
// the key, which is separate from whether it acted on it.
bool pressOn(VaredWithTikoApp& root, int key, bool repeat = false)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
    return root.onKey(event);
}

} // namespace

class TestAppShell : public QObject {
    Q_OBJECT

private slots:
    // Runs before the tests and sends the standard paths to test folders, so the user's own files
    // are left alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Reading an unbound provider throws an error that carries its name. Once bound, it hands out
    // the very object it was given, which is why addresses are compared.
    void storeProviderFailsWhenUnbound()
    {
        ProviderContainer c;
        try {
            c.read(storeProvider());
            QFAIL("an unbound store must fail");
        } catch (const UnimplementedError& e) {
            QCOMPARE(e.message(), QStringLiteral("storeProvider"));
        }
        ProviderContainer bound;
        auto store = std::make_shared<test::MemoryStore>();
        bound.overrideWithValue<KeyValueStore>(storeProvider(), store);
        QCOMPARE(&bound.read(storeProvider()), static_cast<KeyValueStore*>(store.get()));
    }

    // The promise stays open while two reads ask for the same key, so the second must join the
    // load in progress and not begin another. Both reads give the same object and the loader has
    // run once.
    void subjectContentKeepsOnePendingLoadPerKey()
    {
        ProviderContainer c;
        int reads = 0;
        Promise<QString> file;
        c.overrideWith(contentRepositoryProvider(), [&](ProviderContainer&) {
            return std::make_shared<ContentRepository>([&](const QString&) {
                ++reads;
                return file.future();
            });
        });
        AsyncValue<SubjectContent>& a = c.read(subjectContentProvider(), GradeSubject{1, Subject::math});
        AsyncValue<SubjectContent>& b = c.read(subjectContentProvider(), GradeSubject{1, Subject::math});
        QCOMPARE(&a, &b);
        QCOMPARE(reads, 1);
        QVERIFY(a.isLoading());
        QSignalSpy spy(&a, &NotifierBase::changed);
        file.complete(QStringLiteral(R"({"grade":1,"subject":"math","units":[]})"));
        // Checked without running the event loop, so completing the file must notify during the
        // call itself, and just once.
        QCOMPARE(spy.count(), 1);
        QVERIFY(a.hasValue());
        // Another grade is another key and needs a load of its own.
        c.read(subjectContentProvider(), GradeSubject{2, Subject::math});
        QCOMPARE(reads, 2);
    }

    void shippedFoldersAreFound()
    {
        ProviderContainer c;
        AssetBundle& assets = c.read(assetBundleProvider());
        QVERIFY2(QDir(assets.root()).exists(), qPrintable(assets.root()));
        // Loading alone is not enough: the fonts must also register under the family name that the
        // theme asks for.
        QVERIFY(loadAppFonts(QDir(assets.root()).filePath("fonts")) >= 1);
        QVERIFY(QFontDatabase::families().contains(kFontFamily));
    }

    // Only the language part of a locale counts, so British English and "en_US" both lead to
    // English. For an unknown language isSupported() answers false, while the lookup throws.
    void localizationLookup()
    {
        AppLocalizationsDelegate delegate;
        QVERIFY(delegate.isSupported(QStringLiteral("ar")));
        QVERIFY(delegate.isSupported(QLocale(QLocale::English, QLocale::UnitedKingdom)));
        QVERIFY(!delegate.isSupported(QStringLiteral("fr")));
        QVERIFY(!delegate.shouldReload());
        QCOMPARE(lookupAppLocalizations("ar")->lang(), AppLang::ar);
        QCOMPARE(lookupAppLocalizations("en_US")->lang(), AppLang::en);
        try {
            lookupAppLocalizations(QStringLiteral("fr"));
            QFAIL("French is not served");
        } catch (const ArgumentError& e) {
            QVERIFY(e.message().startsWith(
                QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"fr")));
        }
        QCOMPARE(VaredWithTikoApp::supportedLocales(), (QStringList{"ar", "en"}));
    }

    void rootFollowsTheLanguage()
    {
        auto store = std::make_shared<test::MemoryStore>();
        VaredWithTikoApp root(containerWith(store));
        // Nothing is stored yet, so this is the default language.
        QCOMPARE(root.lang(), AppLang::ar);
        QCOMPARE(root.title(), QStringLiteral("تعلّم مع تيكو"));
        QCOMPARE(root.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(QLocale().language(), QLocale::Arabic);
        QCOMPARE(&AppLocalizations::of(&root), &root.localizations());
        // Qt's own labels for its controls come in Arabic.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QVERIFY2(cancel != QStringLiteral("Cancel") && cancel.at(0).script() == QChar::Script_Arabic,
                 qPrintable(cancel));

        SettingsNotifier& settings = root.container().read(settingsProvider());
        ValueNotifier<AppLang>& lang = root.container().read(uiLangProvider());
        ValueNotifier<NumFmt>& fmt = root.container().read(numFmtProvider(), AppLang::ar);
        // The spies are set up after the root is built, so they count only what the updates below
        // cause.
        QSignalSpy langChanged(&lang, &NotifierBase::changed);
        QSignalSpy fmtChanged(&fmt, &NotifierBase::changed);
        QSignalSpy rebuilt(&root, &VaredWithTikoApp::rebuilt);

        // Only the digits: the formatter's watchers rebuild, the language's do not.
        settings.update([](const AppSettings& s) { return s.copyWith({}, false); });
        QCOMPARE(fmtChanged.count(), 1);
        QCOMPARE(langChanged.count(), 0);
        QCOMPARE(rebuilt.count(), 0);
        // With Arabic digits off, even the Arabic formatter writes 12 in Western digits.
        QCOMPARE(fmt.value().n(12), QStringLiteral("12"));

        settings.update([](const AppSettings& s) { return s.copyWith(AppLang::en); });
        QCOMPARE(langChanged.count(), 1);
        QCOMPARE(rebuilt.count(), 1);
        // Still 1 from the digits change: this is the formatter for Arabic, and switching to
        // English leaves it as it was.
        QCOMPARE(fmtChanged.count(), 1);
        QCOMPARE(root.title(), QStringLiteral("Vorad Dade Tiko"));
        QCOMPARE(root.layoutDirection(), Qt::LeftToRight);
        QCOMPARE(QLocale().language(), QLocale::English);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

        // A restart reads back what was saved.
        VaredWithTikoApp again(containerWith(store));
        QCOMPARE(again.lang(), AppLang::en);
        // The language update left the digits argument empty, and the earlier choice survived it.
        QCOMPARE(again.container().read(settingsProvider()).state().arabicDigits, false);
    }

    void fullScreenKeys()
    {
        auto store = std::make_shared<test::MemoryStore>();
        auto container = containerWith(store);
        // A host that records each request.
        auto channels = std::make_shared<MethodChannelRegistry>();
        QList<bool> requests;
        // Set up before the root is made, because the first request already goes out at start.
        channels->setHandler(kWindowChannel, [&](const QString& method, const QVariant& arg) {
            if (method != "setFullScreen")
                return ChannelReply::notImplemented(); // the start also asks for the animation setting
            requests.append(arg.toBool());
            return ChannelReply::ok();
        });
        container->overrideWithValue(methodChannelsProvider(), channels);
        VaredWithTikoApp root(std::move(container));
        SettingsNotifier& settings = root.container().read(settingsProvider());
        QTRY_COMPARE(requests, QList<bool>{true}); // applied at start

        QVERIFY(pressOn(root, Qt::Key_F11));
        QCOMPARE(settings.state().fullScreen, false);
        QVERIFY(!pressOn(root, Qt::Key_F11, true)); // a held key toggles once
        QCOMPARE(settings.state().fullScreen, false);
        QVERIFY(pressOn(root, Qt::Key_F11));
        QCOMPARE(settings.state().fullScreen, true);
        // One write for each real toggle; the repeated key press wrote nothing.
        QCOMPARE(store->log.count("write settings"), 2);
        QTRY_COMPARE(requests, (QList<bool>{true, false, true}));

        // Escape leaves full screen and is never handled.
        QVERIFY(!pressOn(root, Qt::Key_Escape));
        QCOMPARE(settings.state().fullScreen, false);
        // Full screen is already off, so a second Escape must not write the settings again.
        store->log.clear();
        QVERIFY(!pressOn(root, Qt::Key_Escape));
        QVERIFY(store->log.isEmpty());
        QVERIFY(!pressOn(root, Qt::Key_A));
        // Only a press toggles; acting on the release too would undo it at once.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier);
        QVERIFY(!root.onKey(release));
        QCOMPARE(settings.state().fullScreen, false);

        // Through the event system: Escape still reaches the focused field.
        auto* field = new QLineEdit(&root);
        root.show();
        field->setFocus();
        QApplication::setActiveWindow(&root);
        QTRY_VERIFY(field->hasFocus());
        bool escapeSeen = false;
        // Stands in front of the field and notes Escape presses. It returns false, so the field
        // still receives them.
        struct Spy : QObject {
            bool* seen;
            explicit Spy(bool* s) : seen(s) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
                    *seen = true;
                return false;
            }
        } spy(&escapeSeen);
        field->installEventFilter(&spy);
        // The steps above left full screen off; it has to be on again for Escape to have something
        // to leave.
        settings.update([](const AppSettings& s) { return s.copyWith({}, {}, {}, {}, {}, true); });
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(escapeSeen);
        QCOMPARE(settings.state().fullScreen, false);
        // The field has the focus, yet F11 still gets to the root and toggles.
        QTest::keyClick(field, Qt::Key_F11);
        QCOMPARE(settings.state().fullScreen, true);
    }

    void fullScreenWithoutHostIsLogged()
    {
        VaredWithTikoApp root(containerWith(std::make_shared<test::MemoryStore>()));
        // Two messages are expected, one for the request made at start and one for the key press.
        // QtTest fails the test if an expected message never comes.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Full screen switch failed: unimplemented"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Full screen switch failed: unimplemented"));
        pressOn(root, Qt::Key_F11);
        QTest::qWait(20);
        // The settings keep the requested value.
        QCOMPARE(root.container().read(settingsProvider()).state().fullScreen, false);
    }

    void hidingTheWindowStopsTheNarrator()
    {
        QWidget window;
        auto narrator = std::make_shared<test::FakeNarrator>();
        // The window owns the root. The narrator is held here as well, so its counters can be
        // read.
        auto* root = new VaredWithTikoApp(containerWith(std::make_shared<test::MemoryStore>(), narrator), &window);
        QSignalSpy hidden(root, &VaredWithTikoApp::hidden);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        narrator->speak(QStringLiteral("Hello"), AppLang::en);
        // Speech must still be running at this point, or the last check would pass without the
        // window having stopped anything.
        QVERIFY(!narrator->finished().isDone());
        window.showMinimized();
        QTRY_VERIFY(hidden.count() >= 1);
        // A lower bound, since hiding may stop the narrator more than once.
        QVERIFY(narrator->stops >= 1);
        QVERIFY(narrator->finished().isDone());
    }

    void soundAndSpeechStartAfterTheFirstFrame()
    {
        QWidget window;
        auto narrator = std::make_shared<test::FakeNarrator>();
        auto* root = new VaredWithTikoApp(containerWith(std::make_shared<test::MemoryStore>(), narrator), &window);
        MediaBackend& media = root->container().read(mediaBackendProvider());
        // Running the event loop before the window is shown must start nothing; the first frame is
        // what counts.
        QCoreApplication::processEvents();
        QVERIFY(!media.isStarted());
        QCOMPARE(narrator->warmUps, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(root->servicesStarted());
        QVERIFY(media.isStarted());
        QCOMPARE(narrator->warmUps, 1);
        // The real media backend may need longer than the usual five seconds of QTRY_VERIFY.
        QTRY_VERIFY_WITH_TIMEOUT(media.ready().isDone(), 30000);
    }

    void settingsDriveTheVoiceAndSounds()
    {
        auto store = std::make_shared<test::MemoryStore>();
        auto narrator = std::make_shared<test::FakeNarrator>();
        auto container = containerWith(store, narrator);
        auto sfx = std::make_shared<test::FakeSoundEffects>();
        // Replaces the fake bound by containerWith() with one that this test can look at.
        container->overrideWithValue<SoundEffects>(sfxProvider(), sfx);
        // Written before the root exists, so the checks after its construction show that stored
        // settings are applied at start. The update further down then covers changes made while
        // running.
        store->values.insert("settings", R"({"narration":false,"sounds":false,"speechRate":0.3})");
        VaredWithTikoApp root(std::move(container));
        QVERIFY(!narrator->enabled && !sfx->enabled);
        QCOMPARE(narrator->rate, 0.3);
        root.container().read(settingsProvider()).update([](const AppSettings& s) {
            return s.copyWith({}, {}, true, true, 0.6);
        });
        QVERIFY(narrator->enabled && sfx->enabled);
        QCOMPARE(narrator->rate, 0.6);
    }

    void themeValues()
    {
        const Theme theme = buildTheme();
        QCOMPARE(theme.palette.color(QPalette::Window), QColor(0xFF, 0xF7, 0xEC));
        QCOMPARE(theme.palette.color(QPalette::WindowText), QColor(0x2B, 0x2D, 0x42));
        QCOMPARE(theme.palette.color(QPalette::Highlight), QColor(0x7B, 0x5C, 0xFA));
        QCOMPARE(theme.font.family(), kFontFamily);

        // A raised button as the theme draws it: purple, at least 64 by 64.
        applyTheme(*qApp, theme);
        QPushButton button(QStringLiteral("Go"));
        // Applies the style before the size is asked for; a button that has not been shown may not
        // be polished yet.
        button.ensurePolished();
        QVERIFY(button.sizeHint().width() >= 64 && button.sizeHint().height() >= 64);
        button.resize(button.sizeHint());
        const QImage image = button.grab().toImage();
        // Six pixels below the top edge lies above the centred text, so the sample hits the
        // button's fill and not a letter.
        QCOMPARE(image.pixelColor(image.width() / 2, 6), QColor(0x7B, 0x5C, 0xFA));
    }
};

// Supplies main() with the QApplication that the widgets need. The include after it brings in the
// moc code for the test class, which is declared in a source file and not in a header.
QTEST_MAIN(TestAppShell)
#include "test_app_shell.moc"
