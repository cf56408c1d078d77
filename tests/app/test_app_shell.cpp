#include "app.h"
#include "core/providers/providers.h"
#include "core/theme.h"
#include "l10n/app_localizations.h"
#include "memory_store.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace tiko;

class TestAppShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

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
        QCOMPARE(spy.count(), 1);
        QVERIFY(a.hasValue());
        c.read(subjectContentProvider(), GradeSubject{2, Subject::math});
        QCOMPARE(reads, 2);
    }

    void shippedFoldersAreFound()
    {
        ProviderContainer c;
        AssetBundle& assets = c.read(assetBundleProvider());
        QVERIFY2(QDir(assets.root()).exists(), qPrintable(assets.root()));
        QVERIFY(loadAppFonts(QDir(assets.root()).filePath("fonts")) >= 1);
        QVERIFY(QFontDatabase::families().contains(kFontFamily));
    }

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
        auto container = std::make_unique<ProviderContainer>();
        container->overrideWithValue<KeyValueStore>(storeProvider(), std::make_shared<test::MemoryStore>());
        VaredWithTikoApp root(std::move(container));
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

        QSignalSpy rebuilt(&root, &VaredWithTikoApp::rebuilt);
        root.setLanguage(AppLang::en);
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(root.title(), QStringLiteral("Vorad Dade Tiko"));
        QCOMPARE(root.layoutDirection(), Qt::LeftToRight);
        QCOMPARE(QLocale().language(), QLocale::English);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        root.setLanguage(AppLang::en);
        QCOMPARE(rebuilt.count(), 1);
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
        button.ensurePolished();
        QVERIFY(button.sizeHint().width() >= 64 && button.sizeHint().height() >= 64);
        button.resize(button.sizeHint());
        const QImage image = button.grab().toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, 6), QColor(0x7B, 0x5C, 0xFA));
    }
};

QTEST_MAIN(TestAppShell)
#include "test_app_shell.moc"
