#include "emoji_scan.h"
#include "core/theme.h"
#include "features/games/visuals/visual_painters.h"
#include "widgets/emoji.h"
#include "widgets/emoji_set.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace tiko;

namespace {

const QString kShippedSet = QStringLiteral(TIKO_SOURCE_ROOT "/assets/emoji");

QImage transparentCanvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The sum of squared steps between neighbouring pixels: an upscaled small
// picture has soft edges and far less of it than a sharp one.
double edgeEnergy(const QImage& image)
{
    double energy = 0;
    for (int y = 0; y + 1 < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            for (const QRgb n : {image.pixel(x + 1, y), image.pixel(x, y + 1)}) {
                const double d = qGray(c) - qGray(n) + qAlpha(c) - qAlpha(n);
                energy += d * d;
            }
        }
    return energy;
}

int litPixels(const QImage& image, QRect area)
{
    area = area.intersected(image.rect());
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            lit += qAlpha(image.pixel(x, y)) > 8;
    return lit;
}

// Lit pixels on the rows just inside the top and bottom of `rect`: an emoji
// cut by its rect leaves a flat edge of ink there, a whole one (the pictures
// keep a clear margin above and below) none.
int litOnTopOrBottom(const QImage& image, const QRectF& rect)
{
    const QRect r = rect.toAlignedRect().intersected(image.rect()).adjusted(1, 1, -1, -1);
    return litPixels(image, QRect(r.left(), r.top(), r.width(), 1))
        + litPixels(image, QRect(r.left(), r.bottom(), r.width(), 1));
}

} // namespace

class TestEmoji : public QObject {
    Q_OBJECT

private slots:
    // The program's own font, as the program loads it: the text between the
    // emoji is drawn in it, not in whatever the system puts in its place.
    void initTestCase() { QVERIFY(loadAppFonts(QStringLiteral(TIKO_SOURCE_ROOT "/assets/fonts")) >= 1); }
    void keysFollowThePackage_data();
    void keysFollowThePackage();
    void findsWholeEmojiInText();
    void shippedSetCoversEveryEmojiUsed();
    void largeEmojiIsSharp();
    void countingPicturesAreWhole_data();
    void countingPicturesAreWhole();
    void textWithEmojiKeepsTheEmojiInItsRect();
    void missingEmojiFallsBackToTheFont();
};

void TestEmoji::keysFollowThePackage_data()
{
    QTest::addColumn<QString>("emoji");
    QTest::addColumn<QString>("key");
    QTest::newRow("plain") << QStringLiteral("🍎") << QStringLiteral("1f34e");
    QTest::newRow("presentation selector dropped") << QStringLiteral("🏛️") << QStringLiteral("1f3db");
    QTest::newRow("old symbol block") << QStringLiteral("❤️") << QStringLiteral("2764");
    QTest::newRow("keycap") << QStringLiteral("1️⃣") << QStringLiteral("0031-20e3");
    QTest::newRow("skin tone") << QStringLiteral("👍🏽") << QStringLiteral("1f44d-1f3fd");
    QTest::newRow("zwj family") << QStringLiteral("👨‍👩‍👧") << QStringLiteral("1f468-200d-1f469-200d-1f467");
    QTest::newRow("flag") << QStringLiteral("🇪🇬") << QStringLiteral("1f1ea-1f1ec");
}

void TestEmoji::keysFollowThePackage()
{
    QFETCH(QString, emoji);
    QFETCH(QString, key);
    QCOMPARE(EmojiSet::keyOf(emoji), key);
    QCOMPARE(EmojiSet::emojiIn(QStringLiteral("x") + emoji + QStringLiteral(" y")), QStringList{emoji});
}

void TestEmoji::findsWholeEmojiInText()
{
    const QString text = QStringLiteral("3 🍎 + 12 ⭐ = 1️⃣ 👍🏽 🇪🇬 👨‍👩‍👧 🍎 x2 ←");
    const QStringList expected{QStringLiteral("🍎"), QStringLiteral("⭐"), QStringLiteral("1️⃣"),
                               QStringLiteral("👍🏽"), QStringLiteral("🇪🇬"), QStringLiteral("👨‍👩‍👧")};
    QCOMPARE(EmojiSet::emojiIn(text), expected);
    QVERIFY(EmojiSet::emojiIn(QStringLiteral("ABC 123 أهلا، كم؟")).isEmpty());
    // Two emoji side by side stay two; a digit is a keycap only with its cap.
    QCOMPARE(EmojiSet::emojiRanges(QStringLiteral("🍎🍎")).size(), 2);
    QVERIFY(EmojiSet::emojiIn(QStringLiteral("10 #3")).isEmpty());
}

void TestEmoji::shippedSetCoversEveryEmojiUsed()
{
    const QStringList used = emojiscan::emojiUsedIn(QStringLiteral(TIKO_SOURCE_ROOT));
    // The content alone uses dozens; an empty scan would prove nothing.
    QVERIFY2(used.size() > 20, qPrintable(QString::number(used.size())));
    const QStringList absent = emojiscan::keysNotInPackage(kShippedSet);
    EmojiSet set(kShippedSet);
    QStringList missing;
    for (const QString& emoji : used)
        if (!set.contains(emoji) && !absent.contains(EmojiSet::keyOf(emoji)))
            missing.append(emoji + QLatin1Char(' ') + EmojiSet::keyOf(emoji));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("run tools/collect-emoji for: ") + missing.join(", ")));
    // The counting pictures' everyday objects are real pictures, not the font.
    for (const QString& emoji : {QStringLiteral("🍎"), QStringLiteral("⭐"), QStringLiteral("🎈"),
                                 QStringLiteral("🌸"), QStringLiteral("⚽")})
        QVERIFY2(set.contains(emoji), qPrintable(emoji));
}

void TestEmoji::largeEmojiIsSharp()
{
    const QString apple = QStringLiteral("🍎");
    QImage direct = transparentCanvas(QSize(256, 256));
    {
        QPainter p(&direct);
        paintEmojiIn(p, apple, QRectF(0, 0, 256, 256));
    }
    // Drawn small under a scaling painter, as the question pictures draw.
    QImage scaled = transparentCanvas(QSize(256, 256));
    {
        QPainter p(&scaled);
        p.scale(4, 4);
        paintEmojiIn(p, apple, QRectF(0, 0, 64, 64));
    }
    // What a bitmap emoji font does: its largest glyph (about 128 pixels) scaled up.
    QImage upscaled = transparentCanvas(QSize(256, 256));
    {
        QPainter p(&upscaled);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRectF(0, 0, 256, 256), EmojiSet::shared().picture(apple, 128), QRectF(0, 0, 128, 128));
    }
    QVERIFY(litPixels(direct, direct.rect()) > 256 * 256 / 3);
    QVERIFY(litPixels(upscaled, upscaled.rect()) > 256 * 256 / 3);
    const double sharp = edgeEnergy(direct);
    QVERIFY2(sharp > 1.4 * edgeEnergy(upscaled),
             qPrintable(QStringLiteral("%1 vs %2").arg(sharp).arg(edgeEnergy(upscaled))));
    QVERIFY2(edgeEnergy(scaled) > 0.9 * sharp, qPrintable(QStringLiteral("%1 vs %2").arg(edgeEnergy(scaled)).arg(sharp)));
}

void TestEmoji::countingPicturesAreWhole_data()
{
    QTest::addColumn<QString>("emoji");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("perGroup");
    QTest::addColumn<QSize>("space");
    // The picture's space in a lesson at 800 × 600 and at full HD.
    for (const QSize space : {QSize(560, 200), QSize(1100, 420)}) {
        const QString at = QStringLiteral(" %1x%2").arg(space.width()).arg(space.height());
        QTest::newRow(qPrintable("one apple" + at)) << QStringLiteral("🍎") << 1 << 1 << space;
        QTest::newRow(qPrintable("stars" + at)) << QStringLiteral("⭐") << 7 << 5 << space;
        QTest::newRow(qPrintable("balloons" + at)) << QStringLiteral("🎈") << 6 << 3 << space;
        QTest::newRow(qPrintable("flowers" + at)) << QStringLiteral("🌸") << 9 << 9 << space;
        QTest::newRow(qPrintable("footballs" + at)) << QStringLiteral("⚽") << 4 << 2 << space;
    }
}

void TestEmoji::countingPicturesAreWhole()
{
    QFETCH(QString, emoji);
    QFETCH(int, count);
    QFETCH(int, perGroup);
    QFETCH(QSize, space);
    constexpr double kGroupMargin = 6; // the space round each row of a counting picture
    const CountGroupsPicture picture(CountVisual{emoji, count, perGroup, false}, Qt::LeftToRight);
    QImage image = transparentCanvas(space);
    {
        QPainter p(&image);
        picture.paint(p, QRectF(image.rect()));
    }
    const QRectF area(QPointF(0, 0), QSizeF(space));
    const QRectF box = picture.boxIn(area);
    const double scale = picture.scaleIn(area);
    QVERIFY(scale > 0);
    int rows = 0;
    for (const PictureItem& item : picture.layoutFor(box.size() / scale).items) {
        const QRectF rect(box.topLeft() + item.rect.topLeft() * scale, item.rect.size() * scale);
        const QRectF inner = rect.adjusted(kGroupMargin * scale, kGroupMargin * scale, -kGroupMargin * scale,
                                           -kGroupMargin * scale);
        QVERIFY2(litPixels(image, inner.toAlignedRect()) > inner.width() * inner.height() / 8, "the emoji are drawn");
        QCOMPARE(litOnTopOrBottom(image, inner), 0);
        // Nothing spills out of its row either.
        const QRect outside = rect.toAlignedRect().adjusted(-1, -1, 1, 1);
        QCOMPARE(litPixels(image, outside), litPixels(image, inner.toAlignedRect().adjusted(-1, -1, 1, 1)));
        ++rows;
    }
    QVERIFY(rows > 0);

    // One big emoji of its own, as an emoji question shows it.
    const LinePicture big = LinePicture::emoji(emoji);
    QImage single = transparentCanvas(space);
    {
        QPainter p(&single);
        big.paint(p, area);
    }
    const QRectF bigBox = big.boxIn(area);
    QVERIFY(litPixels(single, bigBox.toAlignedRect()) > bigBox.width() * bigBox.height() / 4);
    QCOMPARE(litOnTopOrBottom(single, bigBox), 0);
    QCOMPARE(litPixels(single, single.rect()), litPixels(single, bigBox.toAlignedRect()));
}

void TestEmoji::textWithEmojiKeepsTheEmojiInItsRect()
{
    // A text font line is taller than the rect of an emoji-sized line: the
    // emoji stays whole inside the rect, the text beside it is still drawn.
    QImage image = transparentCanvas(QSize(300, 60));
    const QRectF rect(10, 10, 280, 40);
    {
        QPainter p(&image);
        QFont font = p.font();
        font.setPixelSize(34);
        p.setFont(font);
        p.setPen(Qt::black);
        paintEmojiText(p, rect, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("AB 🍎 CD"));
    }
    QCOMPARE(litPixels(image, image.rect()), litPixels(image, rect.toAlignedRect()));
    QCOMPARE(litOnTopOrBottom(image, rect.adjusted(-1, -1, 1, 1)), 0);
    // Red from the apple, and dark text on both sides of it.
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            red += c.alpha() > 200 && c.red() > 150 && c.green() < 90;
        }
    QVERIFY(red > 100);
    QVERIFY(litPixels(image, QRect(10, 10, 100, 40)) > 30);
    QVERIFY(litPixels(image, QRect(190, 10, 100, 40)) > 30);
}

void TestEmoji::missingEmojiFallsBackToTheFont()
{
    QTemporaryDir dir;
    QFile::copy(kShippedSet + QStringLiteral("/1f34e.svg"), dir.filePath(QStringLiteral("1f34e.svg")));
    QFile broken(dir.filePath(QStringLiteral("2b50.svg")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("<svg><path d=");
    broken.close();
    EmojiSet set(dir.path());
    QVERIFY(set.contains(QStringLiteral("🍎")));
    QVERIFY(!set.picture(QStringLiteral("🍎"), 40).isNull());
    QVERIFY(!set.contains(QStringLiteral("🎈")));
    QVERIFY(set.picture(QStringLiteral("🎈"), 40).isNull());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Emoji picture unreadable: .*2b50.svg$"));
    QVERIFY(!set.contains(QStringLiteral("⭐")));

    // A flag is not in the package: the emoji font draws it, reported once.
    const QString flag = QStringLiteral("🇪🇬");
    QVERIFY(!EmojiSet::shared().contains(flag));
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
        QSKIP("no colour emoji font to fall back to");
    QTest::ignoreMessage(QtWarningMsg, "Emoji missing from the set: 1f1ea-1f1ec");
    const QPixmap fallback = emojiPicture(flag, 48);
    QCOMPARE(fallback.size(), QSize(48, 48));
    QVERIFY(litPixels(fallback.toImage(), QRect(0, 0, 48, 48)) > 48 * 48 / 4);
    QVERIFY(!emojiPicture(flag, 48).isNull()); // from the cache, with no second warning
}

QTEST_MAIN(TestEmoji)
#include "test_emoji.moc"
