// The emoji pictures where no emoji font is installed (as on a system that
// hides it): the test hides the colour emoji font from its own process.

#include "core/theme.h"
#include "features/games/visuals/visual_painters.h"
#include "platform/asset_bundle.h"
#include "widgets/emoji.h"
#include "widgets/emoji_label.h"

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

// Strong red and pink: what the apple and the blossom are painted in, and
// what no monochrome fallback glyph has.
int vividPixels(const QImage& image)
{
    int vivid = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            vivid += c.alpha() > 200 && c.red() > 180 && c.green() < 170 && c.red() - c.green() > 60;
        }
    return vivid;
}

QImage paintedPicture(const VisualPainter& picture, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    picture.paint(p, QRectF(image.rect()));
    return image;
}

} // namespace

class TestEmojiNoFont : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^Emoji missing from the set"))); }

    void noEmojiFontIsInstalled()
    {
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")));
        QVERIFY(QFontDatabase::families().contains(kFontFamily));
    }

    void countingPicturesDrawTheirEmoji()
    {
        const LinePicture apple = LinePicture::emoji(QStringLiteral("🍎"));
        const QImage one = paintedPicture(apple, QSize(560, 200));
        QVERIFY2(vividPixels(one) > 4000, "a big red apple");
        // Laid out in the emoji font's room although the font is missing.
        const QSizeF box = apple.boxIn(QRectF(0, 0, 560, 200)).size();
        QCOMPARE(qRound(100 * box.width() / box.height()), qRound(100 * emojiGlyphSize(1).width()));

        const CountGroupsPicture flowers(CountVisual{QStringLiteral("🌸"), 6, 3, true}, Qt::RightToLeft);
        QVERIFY2(vividPixels(paintedPicture(flowers, QSize(560, 200))) > 1500, "pink blossoms");
        const QSizeF row = flowers.layoutFor(QSizeF(560, 200)).items.value(0).rect.size();
        const QSizeF three = emojiTextSize(QStringLiteral("🌸 🌸 🌸"), appFont(44));
        QVERIFY(three.width() > 3 * emojiGlyphSize(44).width());
        QVERIFY(row.width() > three.width() && row.height() < 2 * emojiGlyphSize(44).height());
    }

    void labelsDrawAndSizeTheirEmoji()
    {
        EmojiLabel label(QStringLiteral("🍎"));
        label.setFont(emojiFont(60));
        label.setAlignment(Qt::AlignCenter);
        const QSize hint = label.sizeHint();
        QVERIFY2(hint.width() >= qFloor(emojiGlyphSize(60).width()) && hint.width() < 90, qPrintable(QString::number(hint.width())));
        label.resize(hint);
        QImage image(hint, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        label.render(&image);
        QVERIFY2(vividPixels(image) > 600, "a red apple in the label");

        // Fixed wider than its emoji: it asks for that width, no more.
        EmojiLabel fixed(QStringLiteral("🔢"));
        fixed.setFont(emojiFont(22));
        fixed.setFixedWidth(34);
        QCOMPARE(fixed.sizeHint().width(), 34);
    }
};

int main(int argc, char** argv)
{
    // Fontconfig reads its configuration once, when the application starts.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
               "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
               "<selectfont><rejectfont><pattern><patelt name=\"family\"><string>Noto Color Emoji</string>"
               "</patelt></pattern></rejectfont></selectfont>\n</fontconfig>\n");
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
    QApplication app(argc, argv);
    loadAppFonts(QDir(AssetBundle::defaultRoot()).filePath(QStringLiteral("fonts")));
    TestEmojiNoFont test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_emoji_no_font.moc"
