// The pictures of the measuring lessons: area grids, solids, calendar pages,
// thermometers, two fractions side by side and groups with a rest.
#include "visual_checks.h"

#include "content/calendar.h"
#include "platform/asset_bundle.h"

#include <QtTest>

using namespace tiko;
using namespace tiko::test;

Q_DECLARE_METATYPE(tiko::NumFmt)
Q_DECLARE_METATYPE(tiko::SolidKind)

class TestVisualsMeasures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(loadAppFonts(AssetBundle().root() + "/fonts") > 0); }

    void areaFillsItsSquares()
    {
        // A 5 × 4 grid with an L of four squares: 6, 7, 8 and 11 under 6.
        const AreaPainter grid(5, 4, {6, 7, 8, 11});
        const QSize size(500, 400);
        const QImage image = render(grid, size);
        for (int cell = 0; cell < 20; ++cell) {
            const bool filled = QList<int>{6, 7, 8, 11}.contains(cell);
            const QPointF centre = grid.cellRect(size, cell).center();
            QVERIFY2(near(at(image, centre), filled ? over(kSky, 0.55) : kWhite, 12), qPrintable(QString::number(cell)));
        }
        // The grid lines show everywhere; the figure's outline is navy where
        // it meets an empty square, and absent between its own squares.
        QVERIFY(!near(at(image, {300, 50}), kWhite, 12));
        QVERIFY(near(at(image, {100, 150}), kNavy, 40));       // left of square 6
        QVERIFY(!near(at(image, {200, 150}), kNavy, 60)); // between 6 and 7: a grid line
        QCOMPARE(grid.ratio(), 1.25);
    }

    void boxesAreShadedFromTheTopLeft_data()
    {
        QTest::addColumn<SolidKind>("kind");
        QTest::addColumn<double>("width"); // front width, in H
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("depth");
        QTest::newRow("cube") << SolidKind::cube << 0.6 << 0.6 << 0.37;
        QTest::newRow("cuboid") << SolidKind::cuboid << 0.85 << 0.46 << 0.23;
    }
    void boxesAreShadedFromTheTopLeft()
    {
        QFETCH(SolidKind, kind);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, depth);
        const QSize size(520, 400);
        const QImage image = render(SolidPainter(kind), size);
        const double h = 400, w = width * h, t = height * h, d = depth * h;
        const QPointF base(260 - (w + 0.42 * d) / 2, 200 + (t + 0.36 * d) / 2);
        // Away from the dashed edges seen through the solid.
        const QColor front = at(image, base + QPointF(0.7 * w, -0.3 * t));
        const QColor top = at(image, base + QPointF(0.5 * w + 0.21 * d, -t - 0.18 * d));
        const QColor side = at(image, base + QPointF(w + 0.21 * d, -0.4 * t - 0.18 * d));
        QVERIFY2(top.lightness() > front.lightness() && front.lightness() > side.lightness(),
                 qPrintable(QString("%1 %2 %3").arg(top.lightness()).arg(front.lightness()).arg(side.lightness())));
        QCOMPARE(front.hue(), side.hue());
    }

    // Each solid is a picture of its own, lit on its left side.
    void roundSolidsAreLitOnTheLeft_data()
    {
        QTest::addColumn<SolidKind>("kind");
        QTest::newRow("sphere") << SolidKind::sphere;
        QTest::newRow("cylinder") << SolidKind::cylinder;
        QTest::newRow("cone") << SolidKind::cone;
    }
    void roundSolidsAreLitOnTheLeft()
    {
        QFETCH(SolidKind, kind);
        const QImage image = render(SolidPainter(kind), QSize(520, 400));
        // A little below the middle, a fifth of H either side of the axis.
        const QColor left = at(image, {260 - 0.08 * 400, 200 + 0.1 * 400});
        const QColor right = at(image, {260 + 0.08 * 400, 200 + 0.1 * 400});
        QVERIFY2(left.lightness() > right.lightness() + 10,
                 qPrintable(QString("%1 %2").arg(left.lightness()).arg(right.lightness())));
        for (SolidKind other : {SolidKind::cube, SolidKind::pyramid})
            QVERIFY(render(SolidPainter(other), QSize(520, 400)) != image);
    }

    void calendarRunsInTheReadingDirection_data()
    {
        QTest::addColumn<NumFmt>("fmt");
        QTest::addColumn<bool>("saturdayOnTheRight");
        QTest::newRow("Arabic") << kArabicDigits << true;
        QTest::newRow("English") << kEnglish << false;
    }
    void calendarRunsInTheReadingDirection()
    {
        QFETCH(NumFmt, fmt);
        QFETCH(bool, saturdayOnTheRight);
        // February 2028 starts on a Tuesday; the 4th is a Friday.
        const CalendarPainter page(CalendarVisual{2028, 2, {12}}, fmt);
        const QSize size(600, 500);
        const QImage image = render(page, size);
        QCOMPARE(page.headRect(size, 0).center().x() > 300, saturdayOnTheRight);
        QCOMPARE(page.headRect(size, 6).center().x() > 300, !saturdayOnTheRight);
        QCOMPARE(page.dateRect(size, 1).left(), page.headRect(size, 3).left());
        QCOMPARE(page.dateRect(size, 4).left(), page.headRect(size, 6).left());
        QVERIFY(page.dateRect(size, 8).top() > page.dateRect(size, 1).bottom() - 1); // the next week, a row down
        QCOMPARE(page.dateRect(size, 8).left(), page.dateRect(size, 1).left());
        // Fridays in pink, the marked day ringed in gold, the 29th there.
        QVERIFY(!boundsOf(image.copy(page.dateRect(size, 4).toRect()), kPink, 30).isEmpty());
        QVERIFY(boundsOf(image.copy(page.dateRect(size, 5).toRect()), kPink, 30).isEmpty());
        QVERIFY(!boundsOf(image.copy(page.dateRect(size, 12).toRect()), kGold, 20).isEmpty());
        QVERIFY(boundsOf(image.copy(page.dateRect(size, 13).toRect()), kGold, 20).isEmpty());
        QVERIFY(darkPixels(image, page.dateRect(size, 29)) > 20);
        QCOMPARE(page.title(), fmt.lang == AppLang::ar ? QStringLiteral("فبراير ٢٠٢٨") : QStringLiteral("February 2028"));
    }

    void thermometerColumnStopsAtTheReading_data()
    {
        QTest::addColumn<int>("reading");
        QTest::newRow("26") << 26;
        QTest::newRow("2") << 2;
        QTest::newRow("48") << 48;
    }
    void thermometerColumnStopsAtTheReading()
    {
        QFETCH(int, reading);
        const ThermometerPainter thermometer(ThermometerVisual{0, 50, 2, 10, reading}, kEnglish);
        const QSize size(310, 500);
        const QImage image = render(thermometer, size);
        const QColor red = palette::measures::mercury;
        const double x = (thermometer.tubeLeft(size) + thermometer.tubeRight(size)) / 2;
        const double y = thermometer.yOf(size, reading);
        const double mark = thermometer.yOf(size, 0) - thermometer.yOf(size, 2);
        QVERIFY(near(at(image, {x, y + mark / 2}), red, 20));
        QVERIFY(!near(at(image, {x, y - mark / 2}), red, 60));
        QVERIFY(near(at(image, {x, thermometer.yOf(size, 0) + 2}), red, 20)); // down to the bulb
        // The scale's numbers stand right of the tube, left to right.
        QVERIFY(darkPixels(image, QRectF(x + 60, thermometer.yOf(size, 50) - 12, 60, 24)) > 10);
        QVERIFY(darkPixels(image, QRectF(x + 60, thermometer.yOf(size, 48) - 4, 60, 4)) == 0);
    }

    void fractionPairFollowsTheReadingDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("right to left") << Qt::RightToLeft;
        QTest::newRow("left to right") << Qt::LeftToRight;
    }
    void fractionPairFollowsTheReadingDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        const FractionPairPainter pair({1, 4}, {3, 4}, kArabicDigits, direction);
        const QSize size(800, 400);
        const QImage image = render(pair, size);
        const QRectF first = pair.firstPie(size);
        const QRectF second = pair.secondPie(size);
        QCOMPARE(first.size(), second.size()); // equal wholes
        QCOMPARE(first.center().x() > second.center().x(), direction == Qt::RightToLeft);
        const double q = first.width() / 5;
        // 1/4: only the quarter after 12 o'clock; 3/4: all but the last.
        QVERIFY(near(at(image, first.center() + QPointF(q, -q)), kPink));
        QVERIFY(near(at(image, first.center() + QPointF(q, q)), kWhite));
        QVERIFY(near(at(image, second.center() + QPointF(-q, q)), kPink));
        QVERIFY(near(at(image, second.center() + QPointF(-q, -q)), kWhite));
        // Each fraction written under its pie.
        for (const QRectF& pie : {first, second})
            QVERIFY(darkPixels(image, QRectF(pie.left(), pie.bottom() + 4, pie.width(), 0.3 * 400)) > 40);
    }

    void restStandsOutsideTheGroups()
    {
        const auto kinds = [](const CountVisual& visual) {
            QList<PictureItem::Kind> out;
            for (const PictureItem& item : CountGroupsPicture(visual, Qt::LeftToRight).layoutFor({1200, 300}).items)
                out.append(item.kind);
            return out;
        };
        using K = PictureItem::Kind;
        QCOMPARE(kinds(CountVisual{QStringLiteral("🍓"), 17, 5, true, true}), (QList<K>{K::card, K::card, K::card, K::text}));
        QCOMPARE(kinds(CountVisual{QStringLiteral("🍓"), 17, 5, true, false}), (QList<K>{K::card, K::card, K::card, K::card}));
        // Nothing left over: every group framed.
        QCOMPARE(kinds(CountVisual{QStringLiteral("🍓"), 15, 5, true, true}), (QList<K>{K::card, K::card, K::card}));
    }
};

QTEST_MAIN(TestVisualsMeasures)
#include "test_visuals_measures.moc"
