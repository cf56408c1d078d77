#include "core/theme.h"
#include "platform/asset_bundle.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

using namespace tiko;

namespace {

// What screens set on their scroll areas so the page shows through.
const QString kSeeThroughArea
    = QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

int distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

} // namespace

class TestTheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        loadAppFonts(QDir(AssetBundle().root()).filePath(QStringLiteral("fonts")));
        applyTheme(*qobject_cast<QApplication*>(QCoreApplication::instance()), buildTheme());
    }

    // Every scroll bar is a slim rounded thumb in the accent colour, on the
    // page's own background, also where a screen made its scroll area see-through.
    void scrollBarsAreSlimRoundedThumbs_data()
    {
        QTest::addColumn<QColor>("page");
        QTest::addColumn<bool>("seeThrough");
        QTest::newRow("white") << QColor(Qt::white) << false;
        QTest::newRow("white, see-through area") << QColor(Qt::white) << true;
        QTest::newRow("cream, see-through area") << palette::page << true;
        QTest::newRow("lavender, see-through area") << QColor(0xE4, 0xE1, 0xF5) << true;
        QTest::newRow("dark, see-through area") << palette::ink << true;
    }
    void scrollBarsAreSlimRoundedThumbs()
    {
        QFETCH(QColor, page);
        QFETCH(bool, seeThrough);
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, page);
        window.setPalette(palette);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        if (seeThrough)
            area->setStyleSheet(kSeeThroughArea);
        auto* tall = new QWidget;
        tall->setMinimumSize(200, 900);
        area->setWidget(tall);
        layout->addWidget(area);
        window.resize(300, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QScrollBar* bar = area->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QVERIFY2(bar->width() <= 12, qPrintable(QString::number(bar->width())));
        const QImage shot = window.grab().toImage();
        const QRect barRect(bar->mapTo(&window, QPoint(0, 0)), bar->size());
        // The thumb starts at the top (nothing scrolled); across its middle
        // it is accent coloured, a few pixels wide, with the page on both sides.
        const int middle = barRect.top() + 30;
        int thumb = 0;
        for (int x = barRect.left(); x <= barRect.right(); ++x)
            thumb += near(shot.pixelColor(x, middle), palette::accent, 24) ? 1 : 0;
        QVERIFY2(thumb >= 3 && thumb <= 7, qPrintable(QString::number(thumb)));
        QVERIFY2(distance(palette::accent, page) > 150, "the thumb stands out from the page");
        for (int x : {barRect.left(), barRect.right()})
            QVERIFY2(near(shot.pixelColor(x, middle), page, 12), "no track: the page on both sides");
        // Rounded ends: the thumb's first row is narrower than its middle.
        int top = barRect.top();
        while (top < middle && !near(shot.pixelColor(barRect.center().x(), top), palette::accent, 60))
            ++top;
        int topRow = 0;
        for (int x = barRect.left(); x <= barRect.right(); ++x)
            topRow += near(shot.pixelColor(x, top), palette::accent, 24) ? 1 : 0;
        QVERIFY2(topRow < thumb, qPrintable(QStringLiteral("%1 of %2").arg(topRow).arg(thumb)));
    }

    // A tool tip is a white card with the accent border and navy text in
    // the application's font, not the system's box.
    void toolTipsWearTheTheme()
    {
        QWidget window;
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QToolTip::showText(window.mapToGlobal(QPoint(40, 40)), QStringLiteral("Delete profile"), &window);
        QLabel* tip = nullptr;
        QTRY_VERIFY([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("QTipLabel") && w->isVisible())
                    tip = qobject_cast<QLabel*>(w);
            return tip != nullptr;
        }());
        QCOMPARE(tip->font().family(), kFontFamily);
        const QImage shot = tip->grab().toImage();
        const int y = shot.height() / 2;
        QVERIFY2(near(shot.pixelColor(0, y), palette::accent, 30), qPrintable(shot.pixelColor(0, y).name()));
        QVERIFY2(near(shot.pixelColor(shot.width() - 5, y), Qt::white, 4), "white inside");
        int navy = 0;
        for (int x = 0; x < shot.width(); ++x)
            navy += near(shot.pixelColor(x, y), palette::ink, 30) ? 1 : 0;
        QVERIFY(navy > 0);
        QToolTip::hideText();
    }

    // Windows files each Cairo weight under a family of its own; asking
    // "Cairo" for weight 800 there gives a synthesised bold of the regular
    // face. Fonts ask for the family of the nearest weight's file.
    void eachWeightComesFromItsOwnFile()
    {
        const QMap<int, QString> windows{{400, "Cairo"}, {600, "Cairo SemiBold"}, {700, "Cairo"},
                                         {800, "Cairo ExtraBold"}, {900, "Cairo Black"}};
        QCOMPARE(cairoFamilyFor(800, windows), QStringLiteral("Cairo ExtraBold"));
        QCOMPARE(cairoFamilyFor(900, windows), QStringLiteral("Cairo Black"));
        QCOMPARE(cairoFamilyFor(700, windows), QStringLiteral("Cairo"));
        QCOMPARE(cairoFamilyFor(850, {{400, "Cairo"}, {900, "Cairo Black"}}), QStringLiteral("Cairo Black"));
        // One family for every file (fontconfig), or none loaded: Cairo.
        QCOMPARE(cairoFamilyFor(800, {{400, "Cairo"}, {800, "Cairo"}}), kFontFamily);
        QCOMPARE(cairoFamilyFor(800, {}), kFontFamily);
        // Cairo stays behind the weight's family, and the emoji fonts behind both.
        const QStringList families = appFontFamilies(QFont::Black);
        QCOMPARE(families.mid(families.size() - 2), (QStringList{"Noto Color Emoji", "Segoe UI Emoji"}));
        QVERIFY(families.contains(kFontFamily));
    }
};

QTEST_MAIN(TestTheme)
#include "test_theme.moc"
