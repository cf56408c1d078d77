/*
 * Renders the lesson pictures to images and checks them by sampling pixels at places worked out
 * from each picture's own proportions, so a changed proportion in a painter has to be changed here
 * too. Clock, fraction, bar chart, base-ten, shape and rectangle painters are drawn directly at a
 * known size. Equation, money and counting pictures are checked mainly through layoutFor, which
 * gives the items in the picture's own units before scaling. VisualView is then tested around them
 * for box, scaling, direction and redrawing.
 */
#include "visual_checks.h"

#include "platform/asset_bundle.h"

#include <QDir>
#include <QtTest>

using namespace tiko;
using namespace tiko::test;

// Lets these types travel in a QVariant, which addColumn and QFETCH use for their values. The
// macro has to stand at global scope, hence the full names despite the using lines above.
Q_DECLARE_METATYPE(tiko::ShapeKind)
Q_DECLARE_METATYPE(tiko::NumFmt)
Q_DECLARE_METATYPE(tiko::Visual)
Q_DECLARE_METATYPE(tiko::PictureItem::Kind)

class TestVisuals : public QObject {
    Q_OBJECT

private slots:
    // Stops here if no font was loaded, because the numeral and label checks would otherwise
    // measure glyphs of some other font.
    void initTestCase() { QVERIFY(loadAppFonts(AssetBundle().root() + "/fonts") > 0); }

    // ---- Clock ------------------------------------------------------------

    void clockHandsPoint_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<double>("hourDegrees");
        QTest::addColumn<double>("minuteDegrees");
        // The hour hand turns 30° an hour and half a degree a minute, the minute hand 6° a minute:
        // 3:30 gives 3 × 30 + 15 = 105 and 30 × 6 = 180.
        QTest::newRow("3:30 hour halfway between 3 and 4") << 3 << 30 << 105.0 << 180.0;
        QTest::newRow("6:15") << 6 << 15 << 187.5 << 90.0;
        QTest::newRow("9:45") << 9 << 45 << 292.5 << 270.0;
        // Twelve counts as hour 0, so only the 20 minutes turn the hour hand: 20 / 2 = 10°. The
        // next row must give the same angles.
        QTest::newRow("12:20") << 12 << 20 << 10.0 << 120.0;
        QTest::newRow("0:20 like 12:20") << 0 << 20 << 10.0 << 120.0;
    }

    // Samples points along and beside the expected angles, so a hand that is off by a few degrees
    // fails as surely as one that is missing.
    void clockHandsPoint()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(double, hourDegrees);
        QFETCH(double, minuteDegrees);
        const ClockPainter clock(hour, minute, kEnglish);
        const QImage image = render(clock, QSize(400, 400));
        const QPointF c(200, 200);
        // The face's radius is 95 % of half the side, 190 px here. The hand lengths and the
        // sampled distances are all taken from it.
        const double r = 0.95 * 200;
        // Near its tip, the hour hand is navy only on its own line.
        QVERIFY(near(at(image, fromTwelve(c, 0.9 * clock.hourHandLength(r), hourDegrees)), kNavy));
        // 57 px from the centre, 15° to either side, is about 15 px off the hand's line. White on
        // both sides shows that the hand is narrow and points nowhere else.
        QVERIFY(near(at(image, fromTwelve(c, 0.3 * r, hourDegrees - 15)), kWhite));
        QVERIFY(near(at(image, fromTwelve(c, 0.3 * r, hourDegrees + 15)), kWhite));
        QVERIFY(near(at(image, fromTwelve(c, 0.9 * clock.minuteHandLength(r), minuteDegrees)), kPink));
        // The minute hand is the longer one by far.
        QVERIFY(clock.hourHandLength(r) < 0.75 * clock.minuteHandLength(r));
        // The same check beside the minute hand: 114 px out and 10° on is about 20 px away from
        // it.
        QVERIFY(near(at(image, fromTwelve(c, 0.6 * r, minuteDegrees + 10)), kWhite));
        // The face: white inside a violet ring, the hub navy.
        QVERIFY(near(at(image, fromTwelve(c, r - 2, 45)), kViolet));
        // The hub is drawn over the place where both hands meet, so the centre is navy even though
        // the minute hand is pink.
        QVERIFY(near(at(image, c), kNavy));
    }

    // With both hands pointing at a numeral, its glyphs look as they do
    // with the hands pointing away: the hands stop short of them.
    void clockHandsStopShortOfTheNumerals_data()
    {
        QTest::addColumn<bool>("arabic");
        QTest::newRow("Arabic-Indic digits") << true;
        QTest::newRow("Western digits") << false;
    }

    // Compares two renderings of the same face, one with the hands at a numeral and one with them
    // turned away. The numeral's pixels must be identical in both, which catches even a soft edge
    // of a hand reaching into a glyph.
    void clockHandsStopShortOfTheNumerals()
    {
        QFETCH(bool, arabic);
        const NumFmt fmt = arabic ? kArabicDigits : kEnglish;
        const QSize size(400, 400);
        const QPointF c(200, 200);
        const double r = 0.95 * 200;
        for (int k = 1; k <= 12; ++k) {
            // For k = 3 the times are 3:15 and 9:45, with the minute hand at 90° and then at 270°.
            // The remainders wrap 12 to hour 0 and 60 minutes to 0.
            const int minute = (5 * k) % 60;
            const QImage pointing = render(ClockPainter(k % 12, minute, fmt), size);
            const QImage away = render(ClockPainter((k + 6) % 12, (minute + 30) % 60, fmt), size);
            // Numerals are centred at 0.64 of the radius, 30° apart. The search box reaches 0.12
            // r, about 23 px, to each side.
            const QPointF anchor = fromTwelve(c, 0.64 * r, k * 30);
            const double half = 0.12 * r;
            QRect glyphs;
            for (int y = int(anchor.y() - half); y <= int(anchor.y() + half); ++y)
                for (int x = int(anchor.x() - half); x <= int(anchor.x() + half); ++x)
                    if (away.pixelColor(x, y).value() < 110)
                        glyphs |= QRect(x, y, 1, 1);
            // Without this check a box that missed the numeral would find no glyph, compare
            // nothing and still pass.
            QVERIFY(!glyphs.isEmpty());
            // The dark test finds the core of the strokes; one more pixel on each side takes in
            // their smoothed edges.
            glyphs.adjust(-1, -1, 1, 1);
            int touched = 0;
            for (int y = glyphs.top(); y <= glyphs.bottom(); ++y)
                for (int x = glyphs.left(); x <= glyphs.right(); ++x)
                    touched += pointing.pixel(x, y) != away.pixel(x, y) ? 1 : 0;
            // The pixels are compared exactly, without a tolerance, so a single changed one fails
            // and the message names the numeral.
            QVERIFY2(touched == 0, qPrintable(QStringLiteral("numeral %1: %2 pixels").arg(k).arg(touched)));
        }
    }

    // Hour 0 and hour 12 must give the same image down to the pixel.
    void clockTwelveAndZeroLookTheSame()
    {
        const ClockPainter clock(12, 0, kArabicDigits);
        const QImage twelve = render(clock, QSize(300, 300));
        QCOMPARE(render(ClockPainter(0, 0, kArabicDigits), QSize(300, 300)), twelve);
        const QPointF c(150, 150);
        // Both hands point straight up at this time. 0.9 of the minute hand's length lies beyond
        // the tip of the hour hand, so pink there can only come from the minute hand.
        QVERIFY(near(at(twelve, fromTwelve(c, 0.9 * clock.minuteHandLength(0.95 * 150), 0)), kPink));
    }

    // Numbers of the clock and the chart follow the digit choice in Arabic and
    // never change in English.
    void digitsFollowTheFormatter()
    {
        const auto clock = [](NumFmt fmt) { return render(ClockPainter(4, 0, fmt), QSize(300, 300)); };
        QVERIFY(clock(kArabicDigits) != clock(kArabicWestern));
        // Equal images show that the clock depends on the digits and not on the language: Arabic
        // with Western digits looks just like English.
        QCOMPARE(clock(kArabicWestern), clock(kEnglish));
        // Turning the digit choice off must not alter an English clock.
        QCOMPARE(clock(NumFmt{AppLang::en, false}), clock(kEnglish));
        const QList<Bar> bars{{"🍎", 2}, {"🍌", 5}};
        // The chart gets the same two comparisons, because its grid labels are numbers too.
        const auto chart = [&](NumFmt fmt) { return render(BarChartPainter(bars, fmt), QSize(450, 300)); };
        QVERIFY(chart(kArabicDigits) != chart(kArabicWestern));
        QCOMPARE(chart(kArabicWestern), chart(kEnglish));
    }

    // ---- Fraction ---------------------------------------------------------

    void fractionPie()
    {
        const QImage image = render(FractionPainter(3, 4), QSize(400, 400));
        // The pie is 0.92 × 400 = 368 px across. Moving 73.6 px along both axes lands about 104 px
        // from the centre, inside the radius of 184 and clear of the cuts between the quarters.
        const double q = 0.2 * 0.92 * 400; // well inside each quarter
        QVERIFY(near(at(image, {200 + q, 200 - q}), kPink)); // top right, first clockwise from 12
        QVERIFY(near(at(image, {200 + q, 200 + q}), kPink)); // bottom right
        QVERIFY(near(at(image, {200 - q, 200 + q}), kPink)); // bottom left
        QVERIFY(near(at(image, {200 - q, 200 - q}), kWhite)); // top left stays empty
        // About 110 px above the centre, on the line between the first and the last quarter. The
        // line is thin and smoothed, so the tolerance is wider.
        QVERIFY(near(at(image, {200, 200 - 0.3 * 0.92 * 400}), kNavy, 40)); // the cut at 12 o'clock

        // The one filled half runs clockwise from 12 to 6 and is therefore the right one; both
        // points lie 80 px from the centre.
        const QImage half = render(FractionPainter(1, 2), QSize(400, 400));
        QVERIFY(near(at(half, {280, 200}), kPink));
        QVERIFY(near(at(half, {120, 200}), kWhite));
        const QImage whole = render(FractionPainter(1, 1), QSize(400, 400));
        // 80 px above the centre is where the cut of a divided pie would run, so an undivided one
        // must be plain pink there.
        QVERIFY(near(at(whole, {200, 120}), kPink)); // no stray radius line from a one-part sector
    }

    void fractionBar_data()
    {
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        // Denominators from 5 up are used here, since quarters are drawn as a pie and fifths as a
        // bar, as the ratios in canvasPicturesKeepTheirRatio show.
        QTest::newRow("2/6") << 2 << 6;
        QTest::newRow("5/8") << 5 << 8;
        QTest::newRow("0/5") << 0 << 5;
        // All five parts must be filled and nothing more: the loop in the test visits the five
        // parts only, and each index is below 9.
        QTest::newRow("9/5 fills no more than the whole") << 9 << 5;
    }

    void fractionBar()
    {
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        const QSize size(720, 400);
        const QImage image = render(FractionPainter(numerator, denominator), size);
        // The bar takes 96 % of the width after a margin of 2 %. For 2/6 a part is 115.2 px wide,
        // so the first two centres, at 72 and 187.2, are pink and the other four are white.
        const double part = 0.96 * size.width() / denominator;
        for (int i = 0; i < denominator; ++i) {
            const QPointF centre(0.02 * size.width() + (i + 0.5) * part, 0.5 * size.height());
            QVERIFY2(near(at(image, centre), i < numerator ? kPink : kWhite), qPrintable(QString::number(i)));
        }
        // The bar spans 0.2 H to 0.8 H and nothing is drawn above it.
        QVERIFY(near(at(image, {0.02 * size.width() + part / 2, 0.15 * size.height()}), kWhite));
        // 0.2 H is y = 80, right on the top outline, which needs the wider tolerance; the check
        // before it looked 20 px higher.
        QVERIFY(near(at(image, {0.02 * size.width() + part / 2, 0.2 * size.height()}), kNavy, 40));
    }

    // ---- Bar chart --------------------------------------------------------

    void barChartBarsAndGrid()
    {
        const QSize size(600, 400);
        const QList<Bar> bars{{"🍎", 3}, {"🍌", 9}, {"🍇", 1}, {"🐟", 6}};
        const QImage image = render(BarChartPainter(bars, kEnglish), size);
        // At 600 × 400 the plot starts at x = 60, each of the four slots is 132 wide, the baseline
        // is at y = 320 and one unit is 30.4 high. Ten units then end at y = 16, still inside the
        // image.
        const double a = 0.1 * size.width();
        const double slot = 0.88 * size.width() / 4;
        const double y0 = 0.8 * size.height();
        const double u = 0.076 * size.height();
        // Colours go by the bar's position and not by its value, so the order of this list
        // matters.
        const QList<QColor> colours{kViolet, kPink, kGreen, kGold};
        for (int j = 0; j < 4; ++j) {
            const double x = a + (j + 0.5) * slot;
            // For the value 9 the top is 320 - 9 × 30.4 = 46.4. The samples 8 px below the top, 2
            // px above the baseline and 4 px over the top together fix the height of the bar.
            const double top = y0 - bars[j].value * u;
            QVERIFY2(near(at(image, {x, top + 8}), colours[j]), qPrintable(QString::number(j)));
            QVERIFY2(near(at(image, {x, y0 - 2}), colours[j]), qPrintable(QString::number(j)));
            QVERIFY2(!near(at(image, {x, top - 4}), colours[j]), qPrintable(QString::number(j)));
            // Only the middle 60 % of the slot is bar.
            QVERIFY(!near(at(image, {a + j * slot + 0.15 * slot, y0 - 2}), colours[j]));
            // The emoji label sits under its bar.
            QVERIFY(hasColour(image.copy(QRectF(x - 0.3 * slot, y0 + 0.04 * size.height(), 0.6 * slot,
                                                0.12 * size.height()).toRect())));
        }
        // The even grid lines are labelled, the odd ones are not.
        for (int v = 0; v <= 10; ++v) {
            // A box 28 wide and 8 high, centred on the grid line in the left margin. The lines are
            // 30.4 apart, so neighbouring boxes never overlap and a label cannot be counted twice.
            const QRectF label(0.5 * a - 14, y0 - v * u - 4, 28, 8);
            // One comparison checks both cases: even values need more than 4 dark pixels, odd ones
            // must have no more than that.
            QVERIFY2((darkPixels(image, label) > 4) == (v % 2 == 0), qPrintable(QString::number(v)));
        }
    }

    // ---- Base-ten blocks --------------------------------------------------

    void baseTenBlocks_data()
    {
        // The rows include a picture without rods, one without cubes and the fullest one, where
        // the width and not the height sets the scale.
        QTest::addColumn<int>("tens");
        QTest::addColumn<int>("ones");
        QTest::newRow("0 tens 7 ones") << 0 << 7;
        QTest::newRow("3 tens 4 ones") << 3 << 4;
        QTest::newRow("9 tens 9 ones") << 9 << 9;
        QTest::newRow("1 ten 0 ones") << 1 << 0;
    }

    void baseTenBlocks()
    {
        QFETCH(int, tens);
        QFETCH(int, ones);
        const QSize size(640, 400);
        const QImage image = render(BaseTenPainter(tens, ones), size);
        // s is the side of one cube. 3 tens and 4 ones give the smaller of 32 and 640 / 12 = 53.3,
        // so the height decides; 9 tens and 9 ones give 640 / 28.1, about 22.8, so the width does.
        const double s = qMin(0.8 * size.height() / 10, size.width() / (1.6 * tens + 1.3 * ones + 2));
        // A rod is ten cubes tall and centred in the height: with s = 32 it runs from y = 40 to y
        // = 360.
        const double y0 = (size.height() - 10 * s) / 2;
        const int bottomRow = qRound(y0 + 9.5 * s);
        // Counts the separate stretches of one colour along a row of pixels. Rods have gaps
        // between them, so the number of stretches is the number of rods.
        QCOMPARE(runsOf(image, qRound(y0 + 0.5 * s), kSky), tens); // rods reach the top
        QCOMPARE(runsOf(image, bottomRow, kSky), tens);
        QCOMPARE(runsOf(image, qRound(y0 + 0.5 * s), kGold), 0);     // ones lie at the bottom
        QCOMPARE(runsOf(image, bottomRow, kGold), ones);
        // Slightly above the rods there must be no blue left, which limits them to ten cubes.
        QCOMPARE(runsOf(image, qRound(y0 - 0.3 * s), kSky), 0);
        if (ones > 0) {
            // The first cube starts 0.6 s after the last rod's step.
            const double firstOne = s + 1.6 * s * tens + 0.6 * s;
            // For 3 tens and 4 ones the first cube starts at 204.8. Its middle, at 220.8, is gold,
            // while 198.4 lies in the gap before it and is not.
            QVERIFY(near(at(image, {firstOne + 0.5 * s, y0 + 9.5 * s}), kGold, 10));
            QVERIFY(!near(at(image, {firstOne - 0.2 * s, y0 + 9.5 * s}), kGold, 10));
        }
    }

    // ---- Shapes -----------------------------------------------------------

    void shapeOutlines_data()
    {
        QTest::addColumn<ShapeKind>("kind");
        QTest::addColumn<double>("width");  // in r
        QTest::addColumn<double>("height"); // in r
        QTest::addColumn<double>("top");    // above the centre, in r
        QTest::newRow("circle") << ShapeKind::circle << 2.0 << 2.0 << 1.0;
        // The pointed shapes are inscribed in a circle of radius r. A triangle's side is √3 r =
        // 1.732 r, and it reaches from r above the centre to r / 2 below it, 1.5 r in all.
        QTest::newRow("triangle points up") << ShapeKind::triangle << 1.732 << 1.5 << 1.0;
        QTest::newRow("square") << ShapeKind::square << 1.6 << 1.6 << 0.8;
        QTest::newRow("rectangle") << ShapeKind::rectangle << 2.4 << 1.3 << 0.65;
        // The width is 2 sin 72° = 1.902 and the height 1 + cos 36° = 1.809, both in r, with one
        // corner at the top.
        QTest::newRow("pentagon") << ShapeKind::pentagon << 1.902 << 1.809 << 1.0;
        QTest::newRow("hexagon") << ShapeKind::hexagon << 1.732 << 2.0 << 1.0;
        QTest::newRow("oval") << ShapeKind::oval << 2.3 << 1.4 << 0.7;
    }

    // Finds the box around the fill and compares its width, height, top and middle with the table,
    // so neither a stretched nor a shifted shape can pass.
    void shapeOutlines()
    {
        QFETCH(ShapeKind, kind);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, top);
        const QSize size(520, 400);
        const QImage image = render(ShapePainter(kind), size);
        // 42 % of the shorter side, 168 px. A square should then measure 1.6 × 168 = 268.8 px,
        // give or take the slack of about 13.
        const double r = 0.42 * 400;
        // The fill is see-through, so the colour to look for is pink laid over the white ground at
        // 85 %, not the plain pink.
        const QRect fill = boundsOf(image, over(kPink, 0.85));
        // The navy outline, 5 wide, covers the fill's edge (more in sharp corners).
        const double slack = 0.08 * r;
        QVERIFY2(qAbs(fill.width() - width * r) < slack, qPrintable(QString::number(fill.width())));
        QVERIFY2(qAbs(fill.height() - height * r) < slack, qPrintable(QString::number(fill.height())));
        QVERIFY2(qAbs(fill.top() - (200 - top * r)) < slack, qPrintable(QString::number(fill.top())));
        QVERIFY(qAbs(fill.center().x() - 260) < 2);
        // Each outline in the table crosses the vertical middle line at its top, whether with a
        // corner or a flat side, so one sample does for all of them.
        QVERIFY(near(at(image, {260, 200 - top * r}), kNavy, 40));
    }

    // ---- Labelled rectangle -----------------------------------------------

    void rectangleLabels_data()
    {
        QTest::addColumn<NumFmt>("fmt");
        QTest::addColumn<QString>("widthLabel");
        QTest::addColumn<QString>("heightLabel");
        QTest::newRow("English") << kEnglish << "9 cm" << "2 cm";
        QTest::newRow("Arabic digits") << kArabicDigits << "٩ سم" << "٢ سم";
        QTest::newRow("Arabic, Western digits") << kArabicWestern << "9 سم" << "2 سم";
    }

    void rectangleLabels()
    {
        QFETCH(NumFmt, fmt);
        QFETCH(QString, widthLabel);
        QFETCH(QString, heightLabel);
        // Digits and unit come from separate arguments, which is what the third row needs: Western
        // digits followed by the Arabic unit.
        const RectanglePainter painter(9, 2, fmt, fmt.lang);
        QCOMPARE(painter.sideLabel(9), widthLabel);
        QCOMPARE(painter.sideLabel(2), heightLabel);

        const QSize size(640, 400);
        const QImage image = render(painter, size);
        // The width limits the scale: 0.7 W / 9 per centimetre.
        const double k = 0.7 * 640 / 9;
        // With about 49.8 px per centimetre the fill should be 448 wide and 99.6 high. It is a
        // pale green, a quarter of the full strength over white, so the match is kept tight at 8.
        const QRect fill = boundsOf(image, over(kGreen, 0.25), 8);
        QVERIFY2(qAbs(fill.width() - 9 * k) < 8, qPrintable(QString::number(fill.width())));
        QVERIFY2(qAbs(fill.height() - 2 * k) < 8, qPrintable(QString::number(fill.height())));
        QVERIFY(qAbs(fill.center().x() - 320) < 2 && qAbs(fill.center().y() - 200) < 2);
        // A label on every side.
        const double f = 0.1 * 400;
        // The rectangle as it should be drawn, from x = 96 to 544 and centred in the image; the
        // places of the four labels are measured from its sides.
        const QRectF rect(320 - 4.5 * k, 200 - k, 9 * k, 2 * k);
        const QList<QPointF> anchors{{320, rect.top() - 0.8 * f}, {320, rect.bottom() + 0.8 * f},
                                     {rect.left() - 1.6 * f, 200}, {rect.right() + 1.6 * f, 200}};
        // Each label is looked for in a box of 60 × 20 around its expected centre. More than 20
        // dark pixels mean that there is text and not just a stray edge.
        for (const QPointF& anchor : anchors)
            QVERIFY(darkPixels(image, QRectF(anchor - QPointF(30, 10), QSizeF(60, 20))) > 20);
    }

    // Where the rectangle's box takes the whole width, the side labels move in
    // rather than being cut off at the edge.
    void rectangleSideLabelsStayWhole()
    {
        // The ratio of 1.6 turns a 400 × 400 view into a box of 400 × 250, which leaves no room to
        // the left or right of it.
        VisualView view(RectangleVisual{9, 2}, AppLang::en, kEnglish);
        view.resize(400, 400);
        QCOMPARE(view.pictureRect().width(), 400.0);
        // Drawn on a transparent ground, so only what the picture itself paints can match the navy
        // of the text.
        const QRect ink = boundsOf(render(view, Qt::transparent), kNavy, 40);
        // Columns 0 and 399 must stay free of ink, because a label touching them could have been
        // cut.
        QVERIFY2(ink.left() >= 1 && ink.right() <= 398, qPrintable(QString("%1..%2").arg(ink.left()).arg(ink.right())));
        // With room beside the box the labels keep their place outside it.
        view.resize(900, 400);
        // Here the box is 640 wide and starts at x = 130. Ink further to the left shows that the
        // label really uses the free room.
        const QRectF box = view.pictureRect();
        QVERIFY(boundsOf(render(view, Qt::transparent), kNavy, 40).left() < box.left());
    }

    // The scale comes from dividing the space by the sides, so a side of 0 has to be caught before
    // that. The result must equal an untouched canvas.
    void rectangleWithoutSidesDrawsNothing()
    {
        QCOMPARE(render(RectanglePainter(0, 3, kEnglish, AppLang::en), QSize(320, 200)), canvas(QSize(320, 200)));
    }

    // ---- The view: boxes and scaling --------------------------------------

    void canvasPicturesKeepTheirRatio_data()
    {
        QTest::addColumn<Visual>("visual");
        QTest::addColumn<double>("ratio");
        QTest::newRow("rectangle") << Visual(RectangleVisual{9, 2}) << 1.6;
        QTest::newRow("shape") << Visual(ShapeVisual{ShapeKind::square}) << 1.3;
        QTest::newRow("base ten") << Visual(BaseTenVisual{2, 3}) << 1.6;
        QTest::newRow("bar chart") << Visual(BarChartVisual{{{"🍎", 3}}}) << 1.5;
        // The same kind of picture has two ratios, because the denominator decides between a
        // square pie and a wide bar.
        QTest::newRow("fraction quarters: a square pie") << Visual(FractionVisual{1, 4}) << 1.0;
        QTest::newRow("fraction fifths: a wide bar") << Visual(FractionVisual{1, 5}) << 1.8;
        QTest::newRow("clock") << Visual(ClockVisual{3, 0}) << 1.0;
    }

    void canvasPicturesKeepTheirRatio()
    {
        QFETCH(Visual, visual);
        QFETCH(double, ratio);
        VisualView view(visual, AppLang::en, kEnglish);
        // One view is far too wide and the other far too tall, so that both the height and the
        // width get to limit the box. A ratio of 1.6 gives 480 × 300 in the first and 300 × 187.5
        // in the second.
        for (const QSize size : {QSize(1200, 300), QSize(300, 1200)}) {
            view.resize(size);
            const QRectF box = view.pictureRect();
            QVERIFY(qAbs(box.width() / box.height() - ratio) < 1e-6);
            // The largest such box: it touches two opposite sides, centred.
            QVERIFY(qAbs(box.width() - size.width()) < 1e-6 || qAbs(box.height() - size.height()) < 1e-6);
            // The spare room must be split evenly on both axes, whichever side the box touches.
            QVERIFY(qAbs(box.center().x() - size.width() / 2.0) < 1e-6);
            QVERIFY(qAbs(box.center().y() - size.height() / 2.0) < 1e-6);
        }
    }

    void scaledPicturesStayUnderTheirHeight_data()
    {
        QTest::addColumn<Visual>("visual");
        QTest::addColumn<double>("maxHeight");
        QTest::newRow("text") << Visual(TextVisual{LocalizedText::both("7")}) << 130.0;
        QTest::newRow("equation") << Visual(EquationVisual{{1, QStringLiteral("+"), QStringLiteral("?")}}) << 130.0;
        QTest::newRow("emoji") << Visual(EmojiVisual{QStringLiteral("🦁")}) << 170.0;
    }

    // Unlike the pictures above, these grow only up to a fixed height. The first size leaves more
    // room than the limit allows, the second less, so the limit and the shrinking are both
    // exercised.
    void scaledPicturesStayUnderTheirHeight()
    {
        QFETCH(Visual, visual);
        QFETCH(double, maxHeight);
        VisualView view(visual, AppLang::en, kEnglish);
        view.resize(1000, 500);
        QCOMPARE(view.pictureRect().height(), maxHeight); // grown up to the limit
        QCOMPARE(view.pictureRect().center(), QPointF(500, 250));
        view.resize(1000, 60);
        QCOMPARE(view.pictureRect().height(), 60.0); // and down to the space there is
    }

    // The text must stay on one line. A box 400 wide and more than 8 times as wide as high is
    // under 50 high, which a second line would break.
    void longTextShrinksInsteadOfWrapping()
    {
        const QString word = QStringLiteral("hippopotamus rhinoceros crocodile");
        VisualView view(TextVisual{LocalizedText::both(word)}, AppLang::en, kEnglish);
        view.resize(400, 300);
        const QRectF box = view.pictureRect();
        QCOMPARE(box.width(), 400.0);
        QVERIFY(box.width() / box.height() > 8); // one line, scaled down
        const QImage image = render(view);
        // Measures the ink as well: the words themselves have to fill over 300 of the 400 px, not
        // just the box around them.
        QVERIFY(boundsOf(image, kViolet, 60).width() > 300);
    }

    void emojiIsDrawnInColour()
    {
        VisualView view(EmojiVisual{QStringLiteral("🍎")}, AppLang::ar, kArabicDigits);
        view.resize(400, 300);
        // Only the picture's own rectangle is examined. Colour in it means that the emoji came
        // from a colour font and was not painted as a plain one-colour glyph.
        QVERIFY(hasColour(render(view).copy(view.pictureRect().toRect())));
    }

    // ---- Equation ---------------------------------------------------------

    void equationReadsInTheInterfaceDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<NumFmt>("fmt");
        QTest::addColumn<QStringList>("onScreen"); // left to right
        QTest::newRow("Arabic interface") << Qt::RightToLeft << kArabicDigits
                                          << QStringList{"٧", "=", "؟", "+", "٣"};
        QTest::newRow("English interface") << Qt::LeftToRight << kEnglish << QStringList{"3", "+", "?", "=", "7"};
    }

    void equationReadsInTheInterfaceDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(NumFmt, fmt);
        QFETCH(QStringList, onScreen);
        // Integers are numbers to be written in the chosen digits, strings are signs, and "?"
        // stands for the gap to be filled in.
        const QList<EquationPart> parts{3, QStringLiteral("+"), QStringLiteral("?"), QStringLiteral("="), 7};
        const PictureLayout layout = EquationPicture(parts, fmt, direction).layoutFor(QSizeF(900, 130));
        QList<PictureItem> items = layout.items;
        // Sorting by the left edge turns the layout into what the eye meets from left to right, so
        // one list can describe either direction without relying on the order of the items.
        std::sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.rect.left() < b.rect.left(); });
        QStringList texts;
        for (const PictureItem& item : items)
            texts << item.text;
        QCOMPARE(texts, onScreen);
        // Number, sign, gap, sign, number reads the same from both ends, so these checks by
        // position hold in either direction.
        QCOMPARE(items[0].color, kViolet); // numbers violet, signs navy
        QCOMPARE(items[1].color, kNavy);
        QCOMPARE(items[2].kind, PictureItem::Kind::gap);
        QCOMPARE(items[2].rect.size(), QSizeF(64, 72));
        // 6 on each side of every term.
        QCOMPARE(items[1].rect.left() - items[0].rect.right(), 12.0);
        // The first term is moved in by its own 6 as well, and between two terms the margins add
        // up to 12.
        QCOMPARE(items[0].rect.left(), 6.0);
    }

    // Language and digits stay Arabic in both rounds, so it is the widget's layout direction alone
    // that moves the gap to the other end.
    void equationGapFollowsTheViewDirection()
    {
        const EquationVisual answerLast{{3, QStringLiteral("+"), 4, QStringLiteral("="), QStringLiteral("?")}};
        for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            VisualView view(answerLast, AppLang::ar, kArabicDigits);
            view.setLayoutDirection(direction);
            view.resize(800, 200);
            // The gap is found by its pale gold fill. In a view 800 wide its centre must lie right
            // of 400 when reading from the left, and left of it when reading from the right.
            const QRect gap = boundsOf(render(view), over(kGold, 0.25), 6);
            QVERIFY(!gap.isEmpty());
            QCOMPARE(gap.center().x() > 400, direction == Qt::LeftToRight);
        }
    }

    // ---- Money ------------------------------------------------------------

    void moneyPieces_data()
    {
        // Values are in piasters, 100 to the pound. Notes begin at 200 and anything smaller in the
        // table is a coin; the 2-pound note and the 1-pound coin share a colour and differ only in
        // shape.
        QTest::addColumn<int>("piasters");
        QTest::addColumn<PictureItem::Kind>("kind");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("20 pounds") << 2000 << PictureItem::Kind::note << QColor(0x6F, 0xBF, 0x73);
        QTest::newRow("10 pounds") << 1000 << PictureItem::Kind::note << QColor(0xE9, 0x96, 0x7A);
        QTest::newRow("5 pounds") << 500 << PictureItem::Kind::note << QColor(0x7F, 0xB3, 0xD5);
        QTest::newRow("2 pounds: a gold note") << 200 << PictureItem::Kind::note << QColor(0xD4, 0xAF, 0x37);
        QTest::newRow("1 pound: a gold coin") << 100 << PictureItem::Kind::coin << QColor(0xD4, 0xAF, 0x37);
        QTest::newRow("50 piasters: silver") << 50 << PictureItem::Kind::coin << QColor(0xC0, 0xC0, 0xC0);
    }

    void moneyPieces()
    {
        QFETCH(int, piasters);
        QFETCH(PictureItem::Kind, kind);
        QFETCH(QColor, fill);
        const PictureLayout layout = MoneyPicture({piasters}, kArabicDigits, Qt::RightToLeft).layoutFor({800, 300});
        QCOMPARE(layout.items.size(), 1);
        QCOMPARE(layout.items[0].kind, kind);
        QCOMPARE(layout.items[0].fill, fill);
        QCOMPARE(layout.items[0].text, kArabicDigits.money(piasters));
        // The space of 800 × 300 could hold a larger piece, but the layout keeps the natural size
        // of 200 × 110 or 110 × 110; enlarging is left to scaleIn.
        QCOMPARE(layout.items[0].rect.size(), kind == PictureItem::Kind::note ? QSizeF(200, 110) : QSizeF(110, 110));
    }

    void moneyInReadingOrder_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("English, from the left") << Qt::LeftToRight;
        QTest::newRow("Arabic, from the right") << Qt::RightToLeft;
    }

    // The items keep the order in which the pieces were given, and only their places change with
    // the direction: the first piece is leftmost in English and rightmost in Arabic.
    void moneyInReadingOrder()
    {
        QFETCH(Qt::LayoutDirection, direction);
        const QList<int> pieces{2000, 500, 100, 50};
        const MoneyPicture picture(pieces, kArabicDigits, direction);
        const QRectF space(0, 0, 1200, 300);
        const PictureLayout layout = picture.layoutFor(space.size());
        QCOMPARE(layout.items.size(), 4);
        const QList<QColor> fills{QColor(0x6F, 0xBF, 0x73), QColor(0x7F, 0xB3, 0xD5), QColor(0xD4, 0xAF, 0x37),
                                  QColor(0xC0, 0xC0, 0xC0)};
        const QImage image = render(picture, space.size().toSize());
        // Layout positions are in the picture's own units. A pixel in the image is the box's
        // corner plus the position times the scale, which is how the sample points below are
        // found.
        const QRectF box = picture.boxIn(space);
        const double scale = picture.scaleIn(space);
        for (int i = 0; i < 4; ++i) {
            const QRectF piece = layout.items[i].rect;
            if (i > 0) {
                const QRectF before = layout.items[i - 1].rect;
                QVERIFY(direction == Qt::LeftToRight ? piece.left() > before.right() : piece.right() < before.left());
                QCOMPARE(piece.center().y(), before.center().y()); // one row when there is room
            }
            // Beside the amount's words: the note's edge, or below a coin's words.
            const QPointF inside = layout.items[i].kind == PictureItem::Kind::note
                ? QPointF(piece.left() + 12, piece.center().y())
                : QPointF(piece.center().x(), piece.center().y() + 0.3 * piece.height());
            QVERIFY2(near(at(image, box.topLeft() + inside * scale), fills[i], 10), qPrintable(QString::number(i)));
        }
    }

    void moneyWrapsIntoRowsInANarrowSpace()
    {
        // In one row these four notes and two coins take 4 × 200 + 2 × 110 + 5 × 12 = 1080, so
        // they fit into 1400 but not into 400.
        const MoneyPicture picture({2000, 1000, 500, 200, 100, 50}, kEnglish, Qt::LeftToRight);
        const PictureLayout wide = picture.layoutFor({1400, 150});
        const PictureLayout narrow = picture.layoutFor({400, 500});
        QCOMPARE(wide.items.first().rect.top(), wide.items.last().rect.top());
        QVERIFY(narrow.items.last().rect.top() > narrow.items.first().rect.bottom());
        // Rows of pieces 110 high, 12 apart, each centred.
        for (const PictureItem& piece : narrow.items) {
            // Row tops must be multiples of 110 + 12 = 122, that is 0, 122, 244 and so on.
            QCOMPARE(std::fmod(piece.rect.top(), 122.0), 0.0);
            // Starts from the far ends, so that the first piece found in the row sets both values;
            // the loop then widens them to the row's outer edges.
            double left = narrow.size.width();
            double right = 0;
            for (const PictureItem& other : narrow.items)
                if (other.rect.top() == piece.rect.top()) {
                    left = qMin(left, other.rect.left());
                    right = qMax(right, other.rect.right());
                }
            // The margin left of the row must equal the one right of it, even if the last row
            // holds fewer pieces.
            QVERIFY(qAbs(left - (narrow.size.width() - right)) < 1e-6);
        }
        // Wrapping lets the pieces grow beyond what one row of 1080 could.
        QVERIFY(picture.scaleIn(QRectF(0, 0, 400, 500)) > 400.0 / 1080);
    }

    // ---- Count groups -----------------------------------------------------

    void countGroupsSplitIntoRuns_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("perGroup");
        QTest::addColumn<QList<int>>("runs");
        QTest::newRow("10 by 5") << 10 << 5 << QList<int>{5, 5};
        // The last group takes what is left over: 7 = 3 + 3 + 1. A count that divides evenly must
        // not leave an empty group behind.
        QTest::newRow("7 by 3") << 7 << 3 << QList<int>{3, 3, 1};
        QTest::newRow("7 by 2") << 7 << 2 << QList<int>{2, 2, 2, 1};
        QTest::newRow("0 shows nothing") << 0 << 5 << QList<int>{};
    }

    void countGroupsSplitIntoRuns()
    {
        QFETCH(int, count);
        QFETCH(int, perGroup);
        QFETCH(QList<int>, runs);
        const QString emoji = QStringLiteral("🍎");
        // The frame changes the kind of item only; the split into groups and the text must be the
        // same with it and without it.
        for (const bool boxed : {false, true}) {
            const CountGroupsPicture picture(CountVisual{emoji, count, perGroup, boxed}, Qt::LeftToRight);
            const PictureLayout layout = picture.layoutFor({900, 400});
            QCOMPARE(layout.items.size(), runs.size());
            for (int i = 0; i < runs.size(); ++i) {
                // A group is a single text with a space between the emoji, so three apples are
                // compared as one string of five characters on screen.
                QCOMPARE(layout.items[i].text, QStringList(runs[i], emoji).join(' '));
                QCOMPARE(layout.items[i].kind, boxed ? PictureItem::Kind::card : PictureItem::Kind::text);
            }
        }
    }

    void countRowsStackLikeATenFrame()
    {
        const CountGroupsPicture picture(CountVisual{QStringLiteral("🐤"), 10, 5, false}, Qt::LeftToRight);
        const PictureLayout layout = picture.layoutFor({1200, 200});
        QCOMPARE(layout.items.size(), 2);
        // The rows touch exactly, without a gap, and share their left edge, so the emoji of the
        // second row line up under those of the first.
        QCOMPARE(layout.items[1].rect.top(), layout.items[0].rect.bottom()); // one under the other
        QCOMPARE(layout.items[1].rect.left(), layout.items[0].rect.left());
        QCOMPARE(layout.size.width(), layout.items[0].rect.width());
    }

    void boxedGroupsSitSideBySide()
    {
        const CountGroupsPicture picture(CountVisual{QStringLiteral("🍓"), 9, 3, true}, Qt::LeftToRight);
        const PictureLayout wide = picture.layoutFor({1200, 200});
        // The first and the third card share a top, so the wide space holds all three groups in
        // one row.
        QCOMPARE(wide.items[0].rect.top(), wide.items[2].rect.top());
        QVERIFY(wide.items[1].rect.left() >= wide.items[0].rect.right());
        // Cards on the picture: white with a violet border.
        VisualView view(CountVisual{QStringLiteral("🍓"), 9, 3, true}, AppLang::en, kEnglish);
        view.resize(900, 200);
        const QImage image = render(view, Qt::transparent);
        QVERIFY(!boundsOf(image, over(kViolet, 0.5), 20).isEmpty());
        QVERIFY(hasColour(image));
    }

    // Frames are switched on here on purpose: with nothing to count, not even an empty card may
    // appear.
    void nothingToCountDrawsNothing()
    {
        VisualView view(CountVisual{QStringLiteral("🍎"), 0, 5, true}, AppLang::en, kEnglish);
        view.resize(400, 300);
        QVERIFY(view.pictureRect().isEmpty());
        QCOMPARE(render(view), canvas(QSize(400, 300)));
    }

    // ---- The view as a whole ----------------------------------------------

    // Every kind, in both languages and at the panel sizes of a 1280 × 720
    // and a full HD window, draws something and stays inside its picture.
    void everyKindDrawsInsideItsBox_data()
    {
        QTest::addColumn<QSize>("panel");
        QTest::newRow("1280 x 720") << QSize(900, 440);
        QTest::newRow("1920 x 1080") << QSize(1380, 800);
    }

    // Draws each sample in both languages on a transparent ground and counts the painted pixels
    // inside and outside the allowed area, which catches both a blank picture and one that spills
    // over.
    void everyKindDrawsInsideItsBox()
    {
        QFETCH(QSize, panel);
        // Contact sheets for looking at by eye are written only when this variable names a folder.
        // Without it the test leaves no files behind.
        const QString folder = qEnvironmentVariable("TIKO_VISUALS_SHEET_DIR");
        if (!folder.isEmpty()) {
            // Creates missing parent folders too. The panel width goes into the file name,
            // visuals_ar_900.png for one, so the two panel sizes do not overwrite each other.
            QDir().mkpath(folder);
            const QString size = QString::number(panel.width());
            QVERIFY(contactSheet(everyKind(), panel, kArabicDigits, Qt::RightToLeft)
                        .save(folder + "/visuals_ar_" + size + ".png"));
            QVERIFY(contactSheet(everyKind(), panel, kEnglish, Qt::LeftToRight)
                        .save(folder + "/visuals_en_" + size + ".png"));
        }
        // Each digit format is paired with its own reading direction, and the language is taken
        // from the format, so the three always agree.
        for (const auto& [fmt, direction] :
             {std::pair{kArabicDigits, Qt::RightToLeft}, std::pair{kEnglish, Qt::LeftToRight}}) {
            for (const auto& [label, visual] : everyKind()) {
                VisualView view(visual, fmt.lang, fmt);
                view.setLayoutDirection(direction);
                view.resize(panel);
                QRectF allowed = view.pictureRect();
                // `as` serves as a test of the kind here. For rectangles the area is widened to
                // the full panel but keeps its height, so ink above or below the box still fails.
                if (visual.as<RectangleVisual>()) // side labels may use the room beside the box
                    allowed = QRectF(0, allowed.top(), panel.width(), allowed.height());
                const auto [in, out] = inkInAndOut(render(view, Qt::transparent), allowed);
                // Over 500 painted pixels rules out a picture that is blank or nearly so, while a
                // single one outside the area is enough to fail.
                QVERIFY2(in > 500, qPrintable(label));
                QVERIFY2(out == 0, qPrintable(label + ": " + QString::number(out) + " pixels outside"));
            }
        }
    }

    void newScopeRedrawsTheNumbers()
    {
        VisualView view(ClockVisual{4, 0}, AppLang::ar, kArabicDigits);
        view.resize(300, 300);
        const QImage arabic = render(view);
        // The same view is kept and only its digits change; the image must change with them, so
        // nothing drawn earlier may be reused.
        view.setLesson(AppLang::ar, kArabicWestern);
        const QImage western = render(view);
        QVERIFY(arabic != western);
        // Now the picture is replaced while the digits stay. It is compared with the image made
        // just before, so the difference can only come from the new time.
        view.setVisual(ClockVisual{5, 0});
        QVERIFY(render(view) != western);
        QCOMPARE(view.visual(), Visual(ClockVisual{5, 0}));
    }
};

QTEST_MAIN(TestVisuals)
#include "test_visuals.moc"
