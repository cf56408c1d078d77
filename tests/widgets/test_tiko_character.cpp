/*
 * Renders the mascot into off-screen images and probes single pixels, pixel counts and mean
 * differences to check its colours, shape, repaints and fading. The file-local helpers turn a
 * painter or a widget into an image and measure it. Animation tests put the mascot in a shown
 * window and move time by hand through the fixture's scheduler, running the event loop so that
 * posted paints happen before they are counted. Drawing tests call setFinishAll(true) on the
 * clock, and several then choose the pose with setPhase. Many rows come in pairs, one with the
 * loaded picture and one with an empty TikoPicture, which makes the widget draw the vector figure.
 */
#include "core/theme.h"
#include "clock_fixture.h"
#include "platform/animation/frame_clock.h"
#include "platform/asset_bundle.h"
#include "platform/window_cover.h"
#include "widgets/emoji.h"
#include "widgets/tiko_character.h"
#include "widgets/tiko_painter.h"
#include "widgets/tiko_picture.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace tiko;

// Lets TikoMood travel through QVariant, which addColumn and QFETCH use for test data. The macro
// has to stand at global scope, hence its place before the unnamed namespace.
Q_DECLARE_METATYPE(TikoMood)

namespace {

// Canvas for figureImage. The probes in outfitColoursOnTheFigure are shares of these two numbers,
// so changing the ratio (653 / 916, about 0.713) would stretch the canvas and could move the
// probes off their targets.
constexpr int kW = 653;
constexpr int kH = 916;

// Compares each channel on its own and also asks for alpha above 240, so a transparent or
// half-faded pixel fails even when its red, green and blue agree.
bool near(const QColor& a, const QColor& b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance && a.alpha() > 240;
}

QImage figureImage(const TikoPainter& painter)
{
    // A new QImage holds undefined pixels, so it is cleared first; whatever the painter leaves
    // alone then reads as alpha 0.
    QImage image(kW, kH, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    painter.paint(p, QSizeF(kW, kH));
    return image;
}

QImage widgetImage(QWidget& widget)
{
    // Passing DrawChildren without DrawWindowBackground keeps the window colour out of the image,
    // so empty room around the figure stays transparent and alpha can be tested. The widget does
    // not have to be shown for this.
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Pixels of strong colour (emoji are colourful, the navy text and the
// skin are not).
int vividPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Saturation separates emoji and gold from skin: the gold (255, 197, 61) has (255 -
            // 61) / 255 = 0.76 and counts, the skin (249, 204, 168) has 81 / 249 = 0.33 and does
            // not. The value limit drops dark colours such as navy.
            if (c.alpha() > 200 && c.hsvSaturationF() > 0.6f && c.valueF() > 0.5f)
                ++count;
        }
    return count;
}

// Mean of the summed channel differences per pixel.
double meanDifference(const QImage& a, const QImage& b)
{
    // Four channels are summed, so two images that differ by 2 in every channel give 8, and the
    // largest possible result is 1020. The loops follow the size of a; b must be at least as
    // large, and a must not be empty because its area is the divisor.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue())
                + std::abs(p.alpha() - q.alpha());
        }
    return sum / (a.width() * a.height());
}

// A window of 400 × 400 with one vector mascot of size 190, shown.
struct ShownMascot {
    // Members are destroyed in reverse order, so declaring the picture before the window keeps it
    // in existence until the window has deleted its child mascot.
    TikoPicture none;
    QWidget window;
    // Owned by window as its child; do not delete it here as well.
    TikoCharacter* tiko;

    // Showing the window does not wait for it to appear. Callers run qWaitForWindowExposed before
    // they expect any animation.
    ShownMascot(FrameClock& clock, TikoMood mood) : tiko(new TikoCharacter(clock, none, mood, 0, 190, &window))
    {
        window.resize(400, 400);
        window.show();
    }
};

// Records which part of itself it was asked to repaint and paints nothing. Since it is not opaque,
// Qt also repaints it when an overlapping see-through widget above it, or the parent beneath it,
// is updated.
class PaintSpy : public QWidget {
public:
    using QWidget::QWidget;
    // Grows with each paint event until a test clears it. Run processEvents before clearing, or
    // paints still pending from show() are counted as well.
    QList<QRect> rects;

protected:
    void paintEvent(QPaintEvent* e) override { rects.append(e->rect()); }
};

} // namespace

// moc needs QObject to be the first base class. The fixture supplies the clock and the scheduler
// that the tests share.
class TestTikoCharacter : public QObject, protected test::ClockFixture {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Redirects the standard paths to test locations before anything else runs, so the tests
        // stay away from the user's own settings and data.
        QStandardPaths::setTestModeEnabled(true);
        loadAppFonts(QDir(AssetBundle().root()).filePath(QStringLiteral("fonts")));
    }

    // Qt Test runs init and cleanup around every data row, not just once per test function, so
    // each row has its own startClock and stopClock, also when the row fails.
    void init()
    {
        startClock();
    }
    void cleanup()
    {
        stopClock();
    }

    // The rows pin down height / 1.25 between two limits: 74 gives 59.2, below the minimum of 60,
    // so there is no size; 75 gives exactly 60; 150 gives 120; 400 would give 320 and is held at
    // 160.
    void sizeForHeight_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("size"); // -1: left out
        QTest::newRow("too small: 59.2") << 74.0 << -1.0;
        QTest::newRow("just fits") << 75.0 << 60.0;
        QTest::newRow("middle") << 150.0 << 120.0;
        QTest::newRow("capped") << 400.0 << 160.0;
    }
    void sizeForHeight()
    {
        QFETCH(double, height);
        QFETCH(double, size);
        const std::optional<double> got = tikoSizeFor(height);
        // A negative size in the row stands for an empty optional. The other branch checks that
        // there is a value before reading it, since reading an empty optional is undefined.
        if (size < 0) {
            QVERIFY(!got);
        } else {
            QVERIFY(got);
            QCOMPARE(*got, size);
        }
    }

    void outfitNumberIsClamped_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("7 is the last") << 7 << "Princess";
        QTest::newRow("-1 is the first") << -1 << "Pink sparkle";
        QTest::newRow("2 as it is") << 2 << "Flower crown";
    }
    void outfitNumberIsClamped()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        // The clamp is checked twice, in the lookup function here and through a widget built with
        // the same raw number below.
        QCOMPARE(tikoOutfitAt(number).name.display(AppLang::en), name);
        TikoPicture none;
        TikoCharacter tiko(*clock, none, TikoMood::idle, number, 100);
        QCOMPARE(tikoOutfitAt(tiko.outfit()).name.display(AppLang::en), name);
        // The glow shows the clamped outfit's colour.
        clock->setFinishAll(true);
        const QImage image = widgetImage(tiko);
        const QRectF box = tiko.boxRect();
        // With size 100 this is 12 pixels in from the left of the box and 52 above its bottom,
        // beside the figure, where the glow shows.
        const QColor glow = image.pixelColor(QPoint(int(box.left() + 0.12 * 100), int(box.bottom() - 0.52 * 100)));
        const QColor main = tikoOutfitAt(number).color;
        // The glow is translucent, so near(), which wants alpha above 240, cannot be used; alpha
        // and colour are tested separately, with a wider tolerance of 20.
        QVERIFY2(glow.alpha() > 20, "the glow is there");
        QVERIFY(std::abs(glow.red() - main.red()) < 20 && std::abs(glow.green() - main.green()) < 20
                && std::abs(glow.blue() - main.blue()) < 20);
    }

    // The accent colours each outfit paints, read back from the pixels: a
    // white accent turns into sky-blue shoes and pink bows and headband,
    // while the star on the dress stays white.
    void outfitColoursOnTheFigure_data()
    {
        QTest::addColumn<int>("outfit");
        QTest::addColumn<QColor>("dress");
        QTest::addColumn<QColor>("shoes");
        QTest::addColumn<QColor>("bows");
        QTest::addColumn<QColor>("star");
        QTest::newRow("Sky sparkle") << 1 << QColor(0x4C, 0xC9, 0xF0) << QColor(0x4C, 0xC9, 0xF0)
                                     << QColor(0xFF, 0x6F, 0xA5) << QColor(Qt::white);
        QTest::newRow("Pink sparkle") << 0 << QColor(0xFF, 0x6F, 0xA5) << QColor(0xFF, 0xD1, 0x66)
                                      << QColor(0xFF, 0xD1, 0x66) << QColor(0xFF, 0xD1, 0x66);
        QTest::newRow("Flower crown") << 2 << QColor(0x52, 0xB7, 0x88) << QColor(0xFF, 0x8F, 0xAB)
                                      << QColor(0xFF, 0x8F, 0xAB) << QColor(0xFF, 0x8F, 0xAB);
    }
    void outfitColoursOnTheFigure()
    {
        QFETCH(int, outfit);
        QFETCH(QColor, dress);
        QFETCH(QColor, shoes);
        QFETCH(QColor, bows);
        QFETCH(QColor, star);
        // Uses the painter directly instead of the widget, so there is no glow, margin or motion
        // to allow for and the shares of kW and kH are pixel positions.
        const QImage img = figureImage(TikoPainter(0.0, TikoMood::idle, tikoOutfitAt(outfit)));
        // Centre line, head centre height, head radius and bow size in pixels: 326.5, 274.8, about
        // 169.8 and about 47.5. The left bow is therefore read at x = 326.5 - 169.8 - 33.3,
        // rounded to 123, and y = 274.8 - 25.5, rounded to 249.
        const double cx = kW / 2.0, g = 0.3 * kH, F = 0.26 * kW, bow = 0.28 * F;
        const auto px = [&img](double x, double y) { return img.pixelColor(int(std::lround(x)), int(std::lround(y))); };
        QVERIFY(near(px(cx - 0.12 * kW, 0.7 * kH), dress));
        QVERIFY(near(px(cx - 0.1 * kW, 0.93 * kH), shoes));
        QVERIFY(near(px(cx + 0.1 * kW, 0.93 * kH), shoes));
        QVERIFY(near(px(cx - F - 0.7 * bow, g - 0.15 * F), bows));
        QVERIFY(near(px(cx + F + 0.7 * bow, g - 0.15 * F), bows));
        QVERIFY(near(px(cx, g - 0.93 * F), bows)); // the headband's top
        // A point on the dress's star. For Sky sparkle it must be white although shoes and bows
        // are not, which shows that the replacement colours stop short of the star.
        QVERIFY(near(px(cx + 0.1 * kW, 0.72 * kH), star));
    }

    // Without the picture every mood still draws a whole girl in the same
    // place: face, dress and both shoes, besides the glow and the extras.
    void fallbackDrawsTheWholeFigure_data()
    {
        QTest::addColumn<TikoMood>("mood");
        for (TikoMood mood : kAllTikoMoods)
            QTest::newRow(qPrintable(name(mood))) << mood;
    }
    void fallbackDrawsTheWholeFigure()
    {
        QFETCH(TikoMood, mood);
        clock->setFinishAll(true);
        const double size = 190;
        TikoPicture none;
        // Outfit 4 is drawn with gold dress and shoes and has the crown, so one set of expected
        // colours serves every mood.
        TikoCharacter tiko(*clock, none, mood, 4, size);
        tiko.setPhase(0.1);
        QVERIFY(!tiko.drawsPicture());
        const QImage img = widgetImage(tiko);

        // Where a point of the figure's box lands on the widget.
        const QRectF box = tiko.boxRect();
        // The figure fills the height of the box; its width follows from the aspect ratio and is
        // not the width of the box.
        const double fh = box.height(), fw = fh * TikoPainter::kAspect;
        const TikoMotion m = tikoMotionFor(mood, 0.1, size);
        QTransform toWidget;
        // QTransform applies the last call first. A point is moved so that the middle of the feet
        // is the origin, scaled and rotated about it, and then placed at the bottom centre of the
        // box plus the mood's vertical shift. Another order would turn her about a different
        // point.
        toWidget.translate(box.center().x(), box.bottom() + m.dy);
        toWidget.rotateRadians(m.rot);
        toWidget.scale(m.s, m.s);
        toWidget.translate(-fw / 2, -fh);
        // The body's bob in figure coordinates, so it is added before the transform. At phase 0.1
        // happy gives -0.05 × |sin(0.4π)|, about 4.8 % of the width upwards; the other moods give
        // 0.008 × sin(0.2π), about 0.5 % downwards.
        const double bob = mood == TikoMood::happy ? -0.05 * fw * std::abs(std::sin(4 * M_PI * 0.1))
                                                   : 0.008 * fw * std::sin(2 * M_PI * 0.1);
        // Takes x as a share of the width from the centre line and y as a share of the height from
        // the top, so the probes below hold for any size.
        const auto at = [&](double xW, double yH) {
            const QPointF p = toWidget.map(QPointF(fw / 2 + xW * fw, yH * fh + bob));
            return img.pixelColor(p.toPoint());
        };
        const QColor gold(0xFF, 0xC5, 0x3D);
        // The probe sits 0.3 head radii above the head's centre, on the forehead. The radius is
        // 0.26 of the width; multiplying by kAspect turns it into a share of the height.
        QVERIFY2(near(at(0, 0.3 - 0.26 * 0.3 * TikoPainter::kAspect), QColor(0xF9, 0xCC, 0xA8), 12), "face");
        QVERIFY2(near(at(-0.1, 0.7), gold, 12), "dress");
        QVERIFY2(near(at(-0.1, 0.93), gold, 12), "left shoe");
        QVERIFY2(near(at(0.1, 0.93), gold, 12), "right shoe");
        // The crown of the Princess outfit is worn in every mood.
        const QRect crown(int(box.right() - 0.45 * size), 0, int(0.45 * size), int(box.top() + 0.25 * size));
        QVERIFY2(vividPixels(img, crown) > 100, "crown");
    }

    // Each outfit's picture was drawn from the vector figure in that outfit,
    // so both paths look alike: they differ far less than the vector figure
    // does from itself in another outfit.
    void pictureAndFallbackLookAlike_data()
    {
        QTest::addColumn<int>("outfit");
        for (int outfit = 0; outfit < int(tikoOutfits().size()); ++outfit)
            QTest::newRow(qPrintable(tikoOutfitAt(outfit).name.display(AppLang::en))) << outfit;
    }
    void pictureAndFallbackLookAlike()
    {
        QFETCH(int, outfit);
        const TikoPicture picture = TikoPicture::load(AssetBundle());
        QVERIFY2(picture.hasOutfit(outfit), "the shipped mascot picture loads");
        // The figure's proportions, and pixels enough for the largest figure
        // on a screen of scale 2.
        const QImage& image = picture.image(outfit);
        QVERIFY(std::abs(double(image.width()) / image.height() - TikoPainter::kAspect) < 0.005);
        // The largest figure is 1.25 × 190 = 237.5 units high, which takes 475 pixels at scale 2;
        // a smaller image would have to be enlarged.
        QVERIFY(image.height() >= 2 * 1.25 * 190);
        // A transparent corner shows that the image has an alpha channel in use and not a filled
        // background, which would cover the glow.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        clock->setFinishAll(true);
        TikoPicture none;
        TikoCharacter withPicture(*clock, picture, TikoMood::idle, outfit, 190);
        TikoCharacter vector(*clock, none, TikoMood::idle, outfit, 190);
        QVERIFY(withPicture.drawsPicture());
        const QImage shown = widgetImage(withPicture);
        const double alike = meanDifference(shown, widgetImage(vector));
        // The modulo sends the last outfit on to the first, so every row has a different outfit to
        // compare with. The first difference is already stored, so the same widget can be reused.
        vector.setOutfit((outfit + 1) % int(tikoOutfits().size()));
        const double otherOutfit = meanDifference(shown, widgetImage(vector));
        // The limit of 8 is the sum over four channels, about 2 per channel. The ratio below adds
        // a relative test: if the two paths differ by 3, another outfit must differ by more than
        // 12.
        QVERIFY2(alike < 8, qPrintable(QString::number(alike)));
        QVERIFY2(otherOutfit > 4 * alike, qPrintable(QString::number(otherOutfit)));
    }

    // A child sees the outfit she earned on Tiko herself, from the shipped
    // picture as from the vector figure: its dress with its trim, and its
    // one accessory.
    void eachOutfitWearsItsOwnLook_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<int>("outfit");
        QTest::addColumn<QPointF>("accessoryAt"); // in shares of the figure's W and H, x from the centre
        QTest::addColumn<QColor>("accessory");
        // Accessory positions use x in widths and y in heights. A vertical distance measured in
        // head radii is a share of the width, so it is multiplied by toH before it is added to a
        // y.
        const double F = 0.26, toH = TikoPainter::kAspect; // head radius in W; W in H
        // A flower on a circle of 0.93 head radii. With y pointing down, 248° lies above and a
        // little left of the head's centre: cos is about -0.37 and sin about -0.93, so x is about
        // -0.09 of the width.
        const double flowerX = 0.93 * F * std::cos(248 * M_PI / 180);
        const double flowerY = 0.3 + 0.93 * F * std::sin(248 * M_PI / 180) * toH;
        const struct {
            const char* name;
            QPointF at;
            QColor color;
        } rows[] = {
            {"Pink sparkle: handbag", {-0.32, 0.84}, QColor(0xFF, 0xD1, 0x66)},
            {"Sky sparkle: star wand", {-0.32, 0.61 - 0.035 * toH}, QColor(0xFF, 0xD1, 0x66)},
            {"Flower crown: flowers", {flowerX, flowerY}, QColor(0xFF, 0xD1, 0x66)},
            {"Little scientist: goggles", {-0.3 * F + 0.01, 0.3 - 0.68 * F * toH + 0.01}, QColor(0xA8, 0xE6, 0xFF)},
            {"Princess: cape", {-0.31, 0.86}, QColor(0xD6, 0x28, 0x39)},
        };
        // The loop index is both the outfit number and the index into rows, so the order of rows
        // must match the outfit list and the bound of 5 must match its length. This makes ten test
        // rows.
        for (bool picture : {true, false})
            for (int outfit = 0; outfit < 5; ++outfit)
                QTest::addRow("%s, %s", picture ? "picture" : "vector", rows[outfit].name)
                    << picture << outfit << rows[outfit].at << rows[outfit].color;
    }
    void eachOutfitWearsItsOwnLook()
    {
        QFETCH(bool, picture);
        QFETCH(int, outfit);
        QFETCH(QPointF, accessoryAt);
        QFETCH(QColor, accessory);
        clock->setFinishAll(true);
        const TikoPicture pictures = picture ? TikoPicture::load(AssetBundle()) : TikoPicture();
        TikoCharacter tiko(*clock, pictures, TikoMood::idle, outfit, 400); // at rest: no motion
        QCOMPARE(tiko.drawsPicture(), picture);
        const QImage img = widgetImage(tiko);
        const QRectF box = tiko.boxRect();
        const double fh = box.height(), fw = fh * TikoPainter::kAspect;
        // No transform is needed here, unlike in fallbackDrawsTheWholeFigure, because the idle
        // mascot is probed in its rest pose.
        const auto at = [&](double xW, double yH) {
            return img.pixelColor(QPointF(box.center().x() + xW * fw, box.bottom() - fh + yH * fh).toPoint());
        };
        const TikoOutfit& look = tikoOutfitAt(outfit);
        QVERIFY2(near(at(-0.12, 0.7), look.color, 12), "the dress");
        QVERIFY2(near(at(-0.05, 0.82), look.trim, 12), "the trim along the hem");
        const QColor seen = at(accessoryAt.x(), accessoryAt.y());
        QVERIFY2(near(seen, accessory, 16), qPrintable(seen.name()));
    }

    void missingPictureIsLoggedAndLeftEmpty()
    {
        QTemporaryDir empty;
        // Loading reports nothing by itself: the expected warning is registered after this call,
        // so it has to come from the first hasOutfit. A message registered with ignoreMessage that
        // does not arrive fails the test.
        const TikoPicture picture = TikoPicture::load(AssetBundle(empty.path()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Mascot picture unavailable: assets/images/tiko.png"));
        QVERIFY(!picture.hasOutfit(0));
        // Asked again, it is neither read nor logged again.
        QTest::failOnWarning(QRegularExpression("^Mascot picture unavailable"));
        QVERIFY(!picture.hasOutfit(0));
    }

    // An outfit without its picture is drawn as the vector figure in that
    // outfit; the others keep their pictures.
    void missingOutfitPictureFallsBackToItsVectorFigure()
    {
        QTemporaryDir assets;
        // QFile::copy does not create folders, so the images folder has to exist before the one
        // picture is copied into it.
        QVERIFY(QDir(assets.path()).mkpath(QStringLiteral("images")));
        const AssetBundle shipped;
        const AssetBundle partial(assets.path());
        QVERIFY(QFile::copy(shipped.filePath(TikoPicture::assetPathFor(0)), partial.filePath(TikoPicture::assetPathFor(0))));
        const TikoPicture pictures = TikoPicture::load(partial);
        clock->setFinishAll(true);
        TikoCharacter worn(*clock, pictures, TikoMood::idle, 0, 190);
        QVERIFY(worn.drawsPicture());
        // Registered before the outfit changes, since either setOutfit or the drawsPicture check
        // after it may be what first asks for the picture.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Mascot picture unavailable: assets/images/tiko_3.png"));
        worn.setOutfit(3);
        QVERIFY(!worn.drawsPicture());
        const TikoPicture none;
        TikoCharacter vector(*clock, none, TikoMood::idle, 3, 190);
        // Both widgets should now run the same vector drawing, so exact equality is required.
        // QCOMPARE is fuzzy for doubles, but against 0.0 just an exact zero passes.
        QCOMPARE(meanDifference(widgetImage(worn), widgetImage(vector)), 0.0);
    }

    void emojiAreDrawnInColour()
    {
        QImage image(120, 80, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(Qt::NoPen); // as after filling a shape
        paintEmoji(p, QStringLiteral("💖"), QPointF(10, 10), 48);
        // Ends painting before the pixels are read.
        p.end();
        QVERIFY2(vividPixels(image, image.rect()) > 400, "a pink heart, not a grey outline");
    }

    void happyAndThinkingShowTheirEmoji()
    {
        clock->setFinishAll(true);
        TikoPicture none;
        const double size = 190;
        TikoCharacter tiko(*clock, none, TikoMood::idle, 0, size);
        const QRectF box = tiko.boxRect();
        // The room at the upper right of the figure: from 0.72 × 190 = 136.8 to the right of the
        // box's left edge, 57 wide, and from the widget's top down to 28.5 below the box's top.
        const QRect bubble(int(box.left() + 0.72 * size), 0, int(0.3 * size), int(box.top() + 0.15 * size));
        const QImage idle = widgetImage(tiko);
        // The baseline: without vivid pixels here while idle, what appears in this area later can
        // be put down to the change of mood.
        QCOMPARE(vividPixels(idle, bubble), 0);
        tiko.setMood(TikoMood::thinking);
        const QImage thinking = widgetImage(tiko);
        int changed = 0;
        for (int y = bubble.top(); y <= bubble.bottom(); ++y)
            for (int x = bubble.left(); x <= bubble.right(); ++x)
                changed += thinking.pixelColor(x, y) != idle.pixelColor(x, y) ? 1 : 0;
        QVERIFY2(changed > 300, "the thought bubble above her");

        tiko.setMood(TikoMood::happy);
        // The place of the hearts depends on the phase, so it is set back to the start of the
        // cycle before looking for one near the feet.
        tiko.setPhase(0.0);
        // The heart starts near her feet on the left.
        const QRect heart(int(box.left() + 0.05 * size), int(box.top() + 0.9 * size), int(0.2 * size), int(0.2 * size));
        QVERIFY(vividPixels(widgetImage(tiko), heart) > 100);
    }

    void aStillTikoHoldsHerRestPoseAndTakesNoFrames()
    {
        TikoPicture none;
        QWidget window;
        auto* tiko = new TikoCharacter(*clock, none, TikoMood::idle, 0, 120, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(tiko->isAnimating());
        // The scheduler moves time on by 700 ms without waiting, enough for the phase to leave 0.
        // Becoming still must then put it back to 0 and not merely freeze it.
        scheduler->advance(700);
        QVERIFY(tiko->phase() > 0);
        tiko->setStill(true);
        QVERIFY(!tiko->isAnimating());
        QCOMPARE(tiko->phase(), 0.0);
        scheduler->advance(700);
        QCOMPARE(tiko->phase(), 0.0);
        tiko->setStill(false); // moves again while she can be seen
        QVERIFY(tiko->isAnimating());
        scheduler->advance(700);
        QVERIFY(tiko->phase() > 0);
    }

    void animatesWhileShownAndRepaintsOnlyItself()
    {
        TikoPicture none;
        QWidget window;
        window.resize(700, 400);
        auto* parent = new PaintSpy(&window);
        parent->setGeometry(0, 0, 700, 400);
        auto* sibling = new PaintSpy(parent);
        // Placed to the right of the mascot under the same parent, so any paint it records means
        // that an update spread beyond the mascot.
        sibling->setGeometry(450, 0, 200, 200);
        auto* tiko = new TikoCharacter(*clock, none, TikoMood::talking, 0, 190, parent);
        tiko->move(20, 20);
        // The mascot exists but has not been shown yet; creating one must not start the clock.
        QVERIFY(!clock->isRunning());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(tiko->isAnimating());
        QVERIFY(clock->isRunning());
        // Lets the first paints of the new window finish, so that what is recorded after clearing
        // comes from animation frames alone.
        QCoreApplication::processEvents();
        parent->rects.clear();
        sibling->rects.clear();

        const double before = tiko->phase();
        scheduler->advance(10 * FrameClock::kFrameMs);
        // update() just posts a paint request; without this call the frames would leave no trace
        // in the spies.
        QCoreApplication::processEvents();
        QVERIFY(tiko->phase() > before);
        QVERIFY(sibling->rects.isEmpty());
        QVERIFY(!parent->rects.isEmpty()); // beneath the see-through mascot
        for (const QRect& r : parent->rects)
            QVERIFY2(tiko->geometry().contains(r), "only the mascot's rectangle");

        // She is the one thing animating here, so hiding her must stop the clock itself and not
        // just her own frames.
        tiko->hide();
        QVERIFY(!clock->isRunning());
        tiko->show();
        QVERIFY(clock->isRunning());
    }

    // No frames at all while nobody can see her; she goes on from the same
    // pose when she can be seen again.
    void stillWhileNobodyCanSeeHer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("window hidden") << "hide";
        QTest::newRow("window minimised") << "minimise";
        QTest::newRow("window covered") << "cover";
        QTest::newRow("mascot hidden") << "hideMascot";
    }
    void stillWhileNobodyCanSeeHer()
    {
        QFETCH(QString, how);
        ShownMascot shown(*clock, TikoMood::idle);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QWidget& window = shown.window;
        TikoCharacter* tiko = shown.tiko;
        QVERIFY(tiko->isAnimating());
        scheduler->advance(480);
        const double phase = tiko->phase();

        // A widget has a native window handle once its window has been created, so this is read
        // after show(). Covering acts on that handle, not on the widget.
        QWindow* native = window.windowHandle();
        const auto hideIt = [&] {
            if (how == "hide")
                window.hide();
            else if (how == "minimise")
                window.showMinimized();
            else if (how == "cover")
                WindowCover::setCovered(native, true);
            else
                tiko->hide();
        };
        const auto showIt = [&] {
            if (how == "hide" || how == "minimise")
                window.showNormal();
            else if (how == "cover")
                WindowCover::setCovered(native, false);
            else
                tiko->show();
        };
        hideIt();
        // Delivers the hide, state or cover events that tell the mascot she cannot be seen.
        QCoreApplication::processEvents();
        QVERIFY(!tiko->isAnimating());
        QVERIFY(!clock->isRunning());
        scheduler->advance(5000);
        // The 5000 ms spent unseen must not count. If they did, she would jump by about two cycles
        // when shown again.
        QCOMPARE(tiko->phase(), phase);

        showIt();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QVERIFY(tiko->isAnimating());
        scheduler->advance(240);
        // An idle cycle takes 2400 ms, so 240 ms add 0.1 to the phase held while hidden.
        QCOMPARE(tiko->phase(), phase + 0.1);
    }

    // Calm moods take every third frame of the clock, lively ones every
    // second; the clock itself wakes no more often than that.
    void frameRateFollowsTheMood_data()
    {
        QTest::addColumn<TikoMood>("mood");
        QTest::addColumn<int>("frames"); // in 960 ms
        // The counts fit a clock frame of 16 ms: 960 ms hold 60 frames, so a stride of 3 gives 60
        // / 3 = 20 repaints and a stride of 2 gives 30.
        QTest::newRow("idle") << TikoMood::idle << 20;
        QTest::newRow("thinking") << TikoMood::thinking << 20;
        QTest::newRow("talking") << TikoMood::talking << 30;
        QTest::newRow("happy") << TikoMood::happy << 20;
    }
    void frameRateFollowsTheMood()
    {
        QFETCH(TikoMood, mood);
        QFETCH(int, frames);
        // Starts in a mood that no row uses, so each row changes the stride of a mascot that is
        // already running.
        ShownMascot shown(*clock, TikoMood::encouraging);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        TikoCharacter* tiko = shown.tiko;
        tiko->setMood(mood);
        QCOMPARE(clock->tickIntervalMs(), frameStrideFor(mood) * FrameClock::kFrameMs);
        auto* spy = new PaintSpy(tiko); // counts the mascot's repaints beneath it
        spy->setAttribute(Qt::WA_TransparentForMouseEvents);
        spy->setGeometry(tiko->rect());
        // A child added to a parent that is already visible stays hidden until it is shown, and a
        // hidden spy would record nothing.
        spy->show();
        QCoreApplication::processEvents();
        spy->rects.clear();
        // Goes one clock frame at a time because Qt merges update requests waiting for the same
        // event loop pass. Advancing 960 ms in one go would run several frames into a single
        // paint.
        for (int ms = 0; ms < 960; ms += FrameClock::kFrameMs) {
            scheduler->advance(FrameClock::kFrameMs);
            QCoreApplication::processEvents();
        }
        QCOMPARE(spy->rects.size(), frames);
    }

    // Each frame repaints what moved, and nothing outside it changes: two
    // poses differ only inside the rectangles of what moves in them.
    void repaintsOnlyWhatMoves_data()
    {
        QTest::addColumn<TikoMood>("mood");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<int>("outfit");
        for (TikoMood mood : kAllTikoMoods)
            for (bool picture : {true, false})
                QTest::newRow(qPrintable(name(mood) + (picture ? " picture" : " vector"))) << mood << picture << 7;
        QTest::newRow("idle without emoji") << TikoMood::idle << true << 0;
    }
    void repaintsOnlyWhatMoves()
    {
        QFETCH(TikoMood, mood);
        QFETCH(bool, picture);
        QFETCH(int, outfit);
        clock->setFinishAll(true);
        const TikoPicture shipped = picture ? TikoPicture::load(AssetBundle()) : TikoPicture();
        TikoCharacter tiko(*clock, shipped, mood, outfit, 190);
        // 0.0625 is 1/16 and exact in binary, so the loop runs exactly 16 times, from 0 to 0.9375,
        // and the second pose stays below 1 at 0.9675.
        for (double t = 0.0; t < 1.0; t += 0.0625) {
            tiko.setPhase(t);
            const QImage before = widgetImage(tiko);
            const QRect movedFrom = tiko.movingRect();
            tiko.setPhase(t + 0.03);
            const QImage after = widgetImage(tiko);
            // The old rectangle must be included because the place a part has left needs
            // repainting too. It was read before setPhase, which replaces it.
            const QRect moving = movedFrom | tiko.movingRect();
            QVERIFY(moving != tiko.rect() || mood == TikoMood::happy); // hearts rise all over her
            // Premultiplied, a pixel drawn over with nothing may move by one
            // step of rounding; anything more is a stale pixel.
            const QImage a = before.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage b = after.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < b.height(); ++y)
                for (int x = 0; x < b.width(); ++x) {
                    const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                    // Takes the largest change among the four channels, so a small step in several
                    // channels does not add up to a false alarm.
                    const int step = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                               std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
                    if (step > 1 && !moving.contains(x, y))
                        QFAIL(qPrintable(QStringLiteral("(%1, %2) changed outside the moving rectangle at %3")
                                             .arg(x).arg(y).arg(t)));
                }
        }
        if (outfit == 0 && mood == TikoMood::idle) // nothing moves in the room kept above her
            QVERIFY(tiko.movingRect().top() > tiko.boxRect().top() - 2);
    }

    // A paint between two frames (or a late one) shows the last frame's pose,
    // the one its repaint rectangle was made for.
    void paintsThePoseOfTheLastFrame()
    {
        ShownMascot shown(*clock, TikoMood::happy);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        TikoCharacter* tiko = shown.tiko;
        scheduler->advance(10 * FrameClock::kFrameMs); // on a frame of hers
        const double framePhase = tiko->phase();
        const QImage atFrame = widgetImage(*tiko);
        scheduler->advance(FrameClock::kFrameMs); // between two of her frames
        // phase() follows the clock between frames while the painted pose stays where it was, so
        // phase() alone does not tell what is on the screen.
        QVERIFY(tiko->phase() > framePhase);
        QCOMPARE(widgetImage(*tiko), atFrame);
        scheduler->advance(FrameClock::kFrameMs);
        QVERIFY(widgetImage(*tiko) != atFrame);
    }

    // What is drawn once (the scaled picture, the glow, the emoji) follows a
    // change of mood, outfit or size: a reused mascot looks like a new one.
    void stillPartsFollowChanges_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<TikoMood>("mood");
        QTest::addColumn<int>("outfit");
        QTest::addColumn<double>("size");
        QTest::newRow("picture, other outfit") << true << TikoMood::idle << 7 << 190.0;
        QTest::newRow("picture, other size") << true << TikoMood::idle << 2 << 120.0;
        QTest::newRow("picture, other mood") << true << TikoMood::thinking << 2 << 190.0;
        QTest::newRow("picture, all three") << true << TikoMood::happy << 5 << 150.0;
        QTest::newRow("vector, other outfit and size") << false << TikoMood::talking << 1 << 100.0;
    }
    void stillPartsFollowChanges()
    {
        QFETCH(bool, picture);
        QFETCH(TikoMood, mood);
        QFETCH(int, outfit);
        QFETCH(double, size);
        clock->setFinishAll(true);
        const TikoPicture shipped = picture ? TikoPicture::load(AssetBundle()) : TikoPicture();
        // The starting mood differs from that of every row, so each row replaces at least the
        // mood, and some also the outfit, the size or both.
        TikoCharacter reused(*clock, shipped, TikoMood::encouraging, 2, 190);
        reused.setPhase(0.3);
        widgetImage(reused); // fills the caches
        reused.setMood(mood);
        reused.setOutfit(outfit);
        reused.setMascotSize(size);
        TikoCharacter fresh(*clock, shipped, mood, outfit, size);
        // The reused mascot is not given its phase again, so equal images also require that
        // changing mood, outfit and size leaves the phase alone.
        fresh.setPhase(0.3);
        // Checked first because meanDifference walks over the size of its first image and relies
        // on the second being as large.
        QCOMPARE(reused.size(), fresh.size());
        QCOMPARE(meanDifference(widgetImage(reused), widgetImage(fresh)), 0.0);
    }

    // A faded Tiko (a locked outfit) is the whole figure faded at once: her
    // glow does not show through her dress.
    void fadesAsAWhole()
    {
        clock->setFinishAll(true);
        const TikoPicture shipped = TikoPicture::load(AssetBundle());
        TikoCharacter tiko(*clock, shipped, TikoMood::idle, 7, 130);
        tiko.setPhase(0.2);
        // Like widgetImage but premultiplied: in this format fading multiplies all four stored
        // channels by the opacity, so one formula checks colour and alpha alike.
        const auto premultiplied = [&tiko] {
            QImage image(tiko.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            tiko.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        const QImage whole = premultiplied();
        tiko.setOpacity(0.35);
        const QImage faded = premultiplied();
        int checked = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                const QRgb w = whole.pixel(x, y), f = faded.pixel(x, y);
                // The shifts pick blue, green, red and alpha out of the pixel.
                for (int shift : {0, 8, 16, 24}) {
                    // An opaque pixel's alpha should become 0.35 × 255 = 89.25, rounded to 89,
                    // with 87 to 91 accepted. If two opaque layers were faded one by one, the
                    // alpha would be 1 - 0.65², about 147, and fail.
                    const int expected = qRound(0.35 * ((w >> shift) & 0xff));
                    QVERIFY2(std::abs(int((f >> shift) & 0xff) - expected) <= 2,
                             qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                }
                checked += qAlpha(w) == 255 ? 1 : 0;
            }
        QVERIFY(checked > 1000); // her opaque figure was compared, not just empty room
    }

    void accessibleAsOnePictureNamedTiko()
    {
        TikoPicture none;
        TikoCharacter tiko(*clock, none);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&tiko);
        // queryAccessibleInterface returns null for an object without an interface, so this guards
        // the calls below.
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Graphic);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Tiko"));
        QCOMPARE(face->childCount(), 0);
    }
};

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is defined in
// this source file, so the generated moc code has to be included after it.
QTEST_MAIN(TestTikoCharacter)
#include "test_tiko_character.moc"
