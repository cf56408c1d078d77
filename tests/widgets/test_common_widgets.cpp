/*
 * Tests the small shared widgets by acting on them as a user or screen would, then reading back
 * their state, their geometry or the pixels they paint. Tests of movement take their time from the
 * clock fixture: init() starts it before a test, the widget is built on `clock`, and
 * `scheduler->advance()` moves it on by milliseconds, so a value halfway through a glide can be
 * checked. Tests of looks paint into an image through render() or iconImage() and count or compare
 * pixels there. Slots whose names end in _data fill the table of rows for the test of the same
 * name, which then runs once per row.
 */
#include "core/providers/providers.h"
#include "core/theme.h"
#include "memory_store.h"
#include "clock_fixture.h"
#include "platform/animation/frame_clock.h"
#include "platform/asset_bundle.h"
#include "widgets/bare_scroll_area.h"
#include "widgets/big_card.h"
#include "widgets/flat_icon_button.h"
#include "widgets/focus_ring.h"
#include "widgets/icons.h"
#include "widgets/language_watch.h"
#include "widgets/paint_helpers.h"
#include "widgets/plain_label.h"
#include "widgets/round_icon_button.h"
#include "widgets/shake.h"
#include "widgets/soft_shadow.h"
#include "widgets/speech_bubble.h"
#include "widgets/star_row.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

#include <memory>

using namespace tiko;

namespace {

// A screen that moves the focus on the arrows no control took, as the app's root does.
class ArrowPage final : public QWidget {
protected:
    // A key gets here only after the focused widget and the parents between have ignored it. When
    // moveFocusByArrow() does not use the key, the base class ignores the event, so it can travel
    // on further up.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!moveFocusByArrow(this, event))
            QWidget::keyPressEvent(event);
    }
};

// Paints the widget and its children over a known colour. DrawChildren without
// DrawWindowBackground leaves out the widget's own window background, so a pixel the widget does
// not paint keeps `background`, and tests can tell bare places from painted ones. The image has
// one pixel per widget unit, so widget coordinates serve as pixel coordinates.
QImage render(QWidget& widget, const QColor& background = Qt::white)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Leaves some room around the gold for blended pixels: red from 246, green 186 to 208, blue 42 to
// 80. White fails on blue, as 255 is far from 61.
bool isGold(const QColor& c)
{
    return std::abs(c.red() - 0xFF) < 10 && std::abs(c.green() - 0xC5) < 12 && std::abs(c.blue() - 0x3D) < 20;
}

// A page that paints itself one colour, as the screens paint theirs.
class PaintedPage : public QWidget {
public:
    QColor color = Qt::red;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color); }
};

// Counts presses that reach it, i.e. that a child let through.
class PressCounter : public QWidget {
public:
    int presses = 0;

protected:
    // The base class is not called, so the press stays accepted and ends here instead of going on
    // to a further parent.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// The side of 96 is four times the icons' grid of 24, which is the factor inkAt() uses. The ground
// is transparent, so the alpha of a pixel alone tells how much ink it has, whatever the icon's
// colour.
QImage iconImage(Icon icon, Qt::LayoutDirection direction = Qt::LeftToRight)
{
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintIcon(p, icon, QRectF(0, 0, 96, 96), Qt::black, direction);
    return image;
}

// The share of the inked pixels of either icon that only one of them inks.
double inkDifference(const QImage& a, const QImage& b)
{
    int inked = 0, differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int p = qAlpha(a.pixel(x, y)), q = qAlpha(b.pixel(x, y));
            // The limit of 128 keeps soft edges from counting. A pixel with alpha 255 in one icon
            // and 200 in the other is inked but does not differ; with 255 and 100 the gap is 155
            // and it does. Both images must have the same size, since `a` sets the bounds for
            // both.
            inked += (p > 128 || q > 128) ? 1 : 0;
            differing += std::abs(p - q) > 128 ? 1 : 0;
        }
    // Two empty pictures have no inked pixel, and the division would be by zero, so they count as
    // equal.
    return inked ? double(differing) / inked : 0.0;
}

// Where a point of the icons' 24 × 24 grid lands in iconImage().
int inkAt(const QImage& image, double gx, double gy)
{
    // Grid point (12, 3.5) reads pixel (48, 14). Fractions are cut off, so (15.9, 9.2) reads (63,
    // 36).
    return qAlpha(image.pixel(int(gx * 4), int(gy * 4)));
}

// Both long texts must need more than one line in a bubble 320 wide, as the ellipsis tests have
// nothing to see if the text fits. Keep that in mind when shortening them or changing the bubble's
// font.
const QString kLongArabic
    = QStringLiteral("هيا نتعلم الجمع معا، عندنا ثلاث تفاحات وأضفنا تفاحتين فكم تفاحة صار عندنا الآن؟");
const QString kLongEnglish
    = QStringLiteral("Let us learn to add together: we have three apples and we add two more apples.");

} // namespace

// The fixture supplies `clock` and `scheduler`, renewed around each test by init() and cleanup().
// Qt Test finds the tests through the private slots, so a new test must be declared among them to
// run.
class TestCommonWidgets : public QObject, protected test::ClockFixture {
    Q_OBJECT

private slots:
    // Start shows a rocket: it points up, so it reads the same in both
    // directions, and it is not the play triangle. The gate shows an open
    // padlock: its shackle stands free of the body on one side.
    void startAndGateIconsSayWhatTheyDo()
    {
        const QImage rocket = iconImage(Icon::rocket);
        const QImage play = iconImage(Icon::play);
        // The mirrored rocket may differ by up to 3 % of its ink, which leaves room for edge
        // pixels that do not fall evenly on both halves. The comparison after it is exact, because
        // asking for the other direction must not change the picture at all.
        QVERIFY(inkDifference(rocket, rocket.mirrored(true, false)) < 0.03);
        QCOMPARE(iconImage(Icon::rocket, Qt::RightToLeft), rocket);
        QVERIFY(inkDifference(play, play.mirrored(true, false)) > 0.3); // the triangle points one way
        QVERIFY(inkDifference(rocket, play) > 0.3);
        QVERIFY2(inkAt(rocket, 12, 3.5) > 200, "its nose at the top");
        QVERIFY2(inkAt(rocket, 12, 8.7) == 0, "its window");

        const QImage closed = iconImage(Icon::lock);
        const QImage open = iconImage(Icon::unlock);
        for (const QImage* lock : {&closed, &open})
            QVERIFY2(inkAt(*lock, 8, 18) > 200, "a body");
        QVERIFY2(inkAt(closed, 15.9, 9.2) > 200, "the closed shackle enters the body");
        QVERIFY2(inkAt(open, 15.9, 9.2) == 0, "the open one stands free");
        // The two padlocks share the body, so most of their ink agrees; the moved shackle alone
        // has to make up more than 15 %.
        QVERIFY(inkDifference(closed, open) > 0.15);
    }

    // A large card's shadow is made from the picture of a smaller one,
    // stretched along the sides: it must be the whole blur, with no seam.
    void largeShadowLooksLikeItsWholeBlur_data()
    {
        QTest::addColumn<QSizeF>("shape");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("dpr");
        QTest::newRow("home card") << QSizeF(310, 590) << 28.0 << 1.0;
        QTest::newRow("wide, scale 2") << QSizeF(500, 120) << 18.0 << 2.0;
        QTest::newRow("odd sizes, scale 1.5") << QSizeF(201.5, 97.25) << 24.0 << 1.5;
    }
    void largeShadowLooksLikeItsWholeBlur()
    {
        QFETCH(QSizeF, shape);
        QFETCH(double, radius);
        QFETCH(double, dpr);
        SoftShadow shadow = SoftShadow::forElevation(3, 0.18);
        const QMarginsF m = shadow.margins();
        // The shape is placed one unit inside the margins, so the canvas needs spare room beyond
        // shape and margins. At scale 2 that unit takes two of the four extra pixels and leaves
        // two at the far sides.
        const QSize canvas = (shape.grownBy(m) * dpr).toSize() + QSize(4, 4);
        const auto draw = [&](const std::function<void(QPainter&)>& paint) {
            QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
            // The ratio is set before the painter opens, so both ways of painting work in logical
            // units and meet the same pixel grid at fractional scales such as 1.5.
            image.setDevicePixelRatio(dpr);
            image.fill(Qt::white);
            QPainter p(&image);
            paint(p);
            return image;
        };
        const QRectF at(QPointF(m.left() + 1, m.top() + 1), shape);
        const QImage painted = draw([&](QPainter& p) { shadow.paint(p, at, radius); });
        const QImage whole = draw([&](QPainter& p) {
            // The margins are the blur less the offset (which points down).
            const double blur = m.left();
            const QPointF offset(0, blur - m.top());
            // The picture from render() has the blur around it on all sides, so its corner lies
            // one blur up and left of the shape, moved down by the offset. With a left margin of
            // 12 and a top margin of 8, the offset is 4 and the picture starts 12 to the left of
            // the shape and 8 above it.
            p.drawImage(at.topLeft() + offset - QPointF(blur, blur), shadow.render(shape, radius, dpr));
        });
        int worst = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                worst = std::max(worst, std::abs(qGray(painted.pixel(x, y)) - qGray(whole.pixel(x, y))));
        QCOMPARE(worst, 0); // pixel for pixel, also where pieces meet
        const QPoint below((at.center().x()) * dpr, (at.bottom() + 3) * dpr);
        // Two blank images would also have passed the comparison. A pixel three units under the
        // shape must therefore be darker than the white ground, which is 255.
        QVERIFY(qGray(painted.pixel(below)) < 250); // there is a shadow
    }

    // Runs once, before the first test. Test mode points QStandardPaths at separate test
    // locations, so a run leaves the user's own data alone. The fonts must load here because later
    // tests measure and paint text with cairoFont(); with a substitute font their widths would
    // mean little.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(loadAppFonts(QDir(AssetBundle().root()).filePath(QStringLiteral("fonts"))) > 0);
    }

    // Runs before each test and before each row of a table, so no time already advanced carries
    // over from one row to the next.
    void init()
    {
        startClock();
    }
    void cleanup()
    {
        stopClock();
    }

    // --- Shake ---

    void shakeMovesOnlyOnANewTrigger()
    {
        Shake shake(*clock);
        auto* child = new QWidget;
        child->setFixedSize(100, 40);
        shake.setChild(child);
        shake.resize(shake.sizeHint());
        // Delivers what is waiting in the event queue, such as layout requests, before the child's
        // resting place is read. The later checks of the child's position are measured from
        // `rest`, so a layout arriving afterwards would spoil them.
        QCoreApplication::sendPostedEvents();
        const int rest = child->x();
        // The child rests one full jolt in from the left edge, so the first swing to the left
        // still has room inside the widget.
        QCOMPARE(rest, int(Shake::kJolt));

        shake.setTrigger(0); // the value it already has
        scheduler->advance(50);
        QVERIFY(!shake.isShaking());
        QCOMPARE(child->x(), rest);

        shake.setTrigger(1);
        scheduler->advance(10); // v = 0.025: first jolt, to the right
        // The expected offsets fit a swing of 10 that fades as 10 × (1 − v), with v the share of
        // 400 ms that has passed. After 10 ms that is 10 × 0.975 = 9.75, after 50 ms 10 × 0.875 =
        // 8.75 to the other side. The child sits on whole pixels, hence 10 and 9 in the position
        // checks.
        QCOMPARE(shake.offset(), 9.75);
        QCOMPARE(child->x(), rest + 10);
        scheduler->advance(40); // v = 0.125: second jolt, to the left
        QCOMPARE(shake.offset(), -8.75);
        QCOMPARE(child->x(), rest - 9);
        scheduler->advance(400);
        QVERIFY(!shake.isShaking());
        QCOMPARE(shake.offset(), 0.0);
        QCOMPARE(child->x(), rest);

        shake.setTrigger(1); // the same value again: nothing
        scheduler->advance(20);
        QCOMPARE(child->x(), rest);
    }

    // A new trigger must restart the shake from its beginning, not let the old one run out. At 300
    // of 400 ms the swing has faded to at most 10 × 0.25 = 2.5; 10 ms after the second trigger it
    // is back at 9.75. The end moves too: still running at 390 ms of the new shake, over at 420.
    void shakeStartsOverOnAnotherTriggerMidway()
    {
        Shake shake(*clock);
        shake.setChild(new QLabel(QStringLiteral("3")));
        shake.setTrigger(5);
        scheduler->advance(300); // v = 0.75: small jolts now
        QVERIFY(std::abs(shake.offset()) <= 2.5);
        shake.setTrigger(6);
        scheduler->advance(10);
        QCOMPARE(shake.offset(), 9.75);
        scheduler->advance(380); // 390 ms into the new shake, still running
        QVERIFY(shake.isShaking());
        scheduler->advance(30);
        QVERIFY(!shake.isShaking());
    }

    // --- StarRow ---

    void starRowShowsEarnedStarsInReadingOrder_data()
    {
        // The rows cover both directions and counts outside 0 to 3. With two stars in Arabic the
        // first slot to fill is the rightmost, so the pattern reads "ogg" from the left. Five
        // stars look like three, and −1 looks like none.
        QTest::addColumn<int>("stars");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("pattern"); // left to right: g gold, o outline
        QTest::newRow("2 of 3") << 2 << false << "ggo";
        QTest::newRow("2 of 3, Arabic") << 2 << true << "ogg";
        QTest::newRow("above 3") << 5 << false << "ggg";
        QTest::newRow("none") << 0 << false << "ooo";
        QTest::newRow("below 0") << -1 << true << "ooo";
    }
    void starRowShowsEarnedStarsInReadingOrder()
    {
        QFETCH(int, stars);
        QFETCH(bool, rtl);
        QFETCH(QString, pattern);
        StarRow row(stars, 40);
        row.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        row.resize(row.sizeHint());
        QCOMPARE(row.size(), QSize(120, 40));
        const QImage image = render(row);
        for (int slot = 0; slot < 3; ++slot) {
            const QRect box(slot * 40, 0, 40, 40);
            int gold = 0, grey = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    gold += isGold(c) ? 1 : 0;
                    // Counts the outline: little colour and clearly darker than the ground. The
                    // white that render() fills in has a value of 1, so it is not taken for grey.
                    grey += (c.hsvSaturationF() < 0.2f && c.valueF() < 0.8f) ? 1 : 0;
                }
            const bool centreGold = isGold(image.pixelColor(box.center().x(), box.center().y() + 2));
            if (pattern[slot] == QLatin1Char('g')) {
                QVERIFY2(centreGold && gold > 300, qPrintable(QStringLiteral("slot %1 gold").arg(slot)));
            } else {
                // An unearned star needs both halves of this check. No gold pixel may show
                // anywhere in its slot, yet enough grey must be there to prove that an outline was
                // drawn and the slot is not simply empty.
                QVERIFY2(!centreGold && gold == 0 && grey > 60,
                         qPrintable(QStringLiteral("slot %1 outline").arg(slot)));
                QCOMPARE(image.pixelColor(box.center().x(), box.center().y() + 2), QColor(Qt::white));
            }
        }
    }

    // --- SpeechBubble ---

    // One line of a long text ends in an ellipsis at the end of the reading
    // direction: on the left in Arabic, on the right in English.
    void bubbleCutsAfterMaxLinesWithAnEllipsis_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("text");
        QTest::newRow("Arabic") << int(AppLang::ar) << kLongArabic;
        QTest::newRow("English") << int(AppLang::en) << kLongEnglish;
    }
    void bubbleCutsAfterMaxLinesWithAnEllipsis()
    {
        QFETCH(int, lang);
        QFETCH(QString, text);
        // The test takes a picture and never advances the scheduler, so it cannot wait for a
        // transition of the new text to run its course.
        clock->setFinishAll(true);
        SpeechBubble bubble(*clock);
        bubble.setLang(AppLang(lang));
        bubble.setMaxLines(1);
        bubble.setText(text);
        bubble.resize(320, bubble.heightForWidth(320));
        const QStringList lines = bubble.shownLines();
        QCOMPARE(lines.size(), 1);
        // The string is in reading order, so the ellipsis is its last character in Arabic as well.
        // Which side it is painted on can only be seen in the picture, and that is what the rest
        // of the test looks at.
        QVERIFY2(lines[0].endsWith(QChar(0x2026)), qPrintable(lines[0]));
        QVERIFY(lines[0].size() < text.size());

        // Find the ink of the line, then look at its two ends: the ellipsis
        // end has only low dots, the other end full letters.
        const QImage image = render(bubble);
        const QRect area = bubble.textRect().toAlignedRect();
        // The bounds start crossed over. If no dark pixel is found, `right - left` stays negative
        // and the width check below fails instead of passing on an empty bubble.
        int left = area.right(), right = area.left();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y).valueF() < 0.6f) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY(right - left > 200); // the line fills the bubble
        // Height from the topmost to the lowest dark pixel within a range of columns. Both ranges
        // used below include `left` or `right`, which were themselves found by their ink, so the
        // result is at least 1.
        const auto inkHeight = [&](int from, int to) {
            int top = area.bottom(), bottom = area.top();
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = from; x <= to; ++x)
                    if (image.pixelColor(x, y).valueF() < 0.6f) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            return bottom - top + 1;
        };
        // Most of the width of "…".
        const int dots
            = int(0.8 * QFontMetricsF(cairoFont(SpeechBubble::kFontPx, 700)).horizontalAdvance(QChar(0x2026)));
        const bool rtl = AppLang(lang) == AppLang::ar;
        // The cut end is the left one in Arabic and the right one in English. Only 0.8 of the
        // ellipsis's width is looked at, so that the last letter beside it does not add its
        // height.
        const int cutEnd = rtl ? inkHeight(left, left + dots) : inkHeight(right - dots, right);
        const int startEnd = rtl ? inkHeight(right - dots, right) : inkHeight(left, left + dots);
        // Dots 5 px high beside letters 20 px high pass, as 2 × 5 ≤ 20. If the ellipsis were on
        // the wrong side, full letters would stand at the cut end and break the limit of 6.
        QVERIFY2(cutEnd <= 6 && 2 * cutEnd <= startEnd,
                 qPrintable(QStringLiteral("ellipsis end %1 px high, text start %2 px").arg(cutEnd).arg(startEnd)));
    }

    void bubbleKeepsShortTextWholeAndWrapsUpToMaxLines()
    {
        SpeechBubble bubble(*clock);
        bubble.setLang(AppLang::en);
        bubble.setText(QStringLiteral("Hi!"));
        bubble.resize(bubble.sizeHint());
        QCOMPARE(bubble.shownLines(), QStringList{QStringLiteral("Hi!")});
        QVERIFY(bubble.width() < 120); // as narrow as its text

        bubble.setMaxLines(3);
        bubble.setText(kLongEnglish + QLatin1Char(' ') + kLongEnglish);
        bubble.resize(320, bubble.heightForWidth(320));
        const QStringList lines = bubble.shownLines();
        QCOMPARE(lines.size(), 3);
        QVERIFY(!lines[0].endsWith(QChar(0x2026)));
        QVERIFY(lines[2].endsWith(QChar(0x2026)));
        // At 320 wide the bubble holds three lines. Given 1000 it needs fewer for the same text,
        // so its height must really come from the wrapped lines.
        QVERIFY(bubble.height() > bubble.heightForWidth(1000));
    }

    void speakerButtonComesAfterTheTextAndCallsBack()
    {
        clock->setFinishAll(true);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // The layout hands the bubble to `window` as its child, and the window deletes it; the
        // reference is only a shorter way to write it. No language is set before the first checks,
        // so they rely on a new bubble reading from the right.
        auto& bubble = *new SpeechBubble(*clock);
        layout->addWidget(&bubble, 0, Qt::AlignCenter);
        bubble.setText(QStringLiteral("أحسنت"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!bubble.speakerButton()->isVisibleTo(&bubble));
        int spoken = 0;
        bubble.setOnSpeak([&] { ++spoken; });
        // Showing the speaker changes the room the bubble needs. The waiting layout events have to
        // run before its geometry is compared with the text.
        QCoreApplication::processEvents();
        FlatIconButton* speaker = bubble.speakerButton();
        QVERIFY(speaker->isVisibleTo(&bubble));
        // Arabic reads from the right, so "after the text" is on its left.
        QVERIFY(speaker->geometry().right() <= bubble.textRect().left() + 1);
        QTest::mouseClick(speaker, Qt::LeftButton, {}, QPoint(18, 18));
        QCOMPARE(spoken, 1);

        bubble.setLang(AppLang::en);
        bubble.setText(QStringLiteral("Well done"));
        QCoreApplication::processEvents();
        QVERIFY(speaker->geometry().left() >= bubble.textRect().right() - 1);
    }

    void newTextScalesInOverQuarterSecond()
    {
        QWidget window;
        auto* bubble = new SpeechBubble(*clock);
        (new QVBoxLayout(&window))->addWidget(bubble, 0, Qt::AlignCenter);
        bubble->setLang(AppLang::en);
        bubble->setText(QStringLiteral("First"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bubble->setText(QStringLiteral("First")); // same text: no change
        // Nothing has advanced the scheduler so far, so a transition begun by the first text, or
        // by setting it again, would still be running here.
        QVERIFY(!bubble->isChanging());
        bubble->setText(QStringLiteral("Second"));
        QVERIFY(bubble->isChanging());
        // Checks just before and just after the end: 20 ms short of the full time the change still
        // runs, and 40 ms later it is 20 ms past it.
        scheduler->advance(SpeechBubble::kTransitionMs - 20);
        QVERIFY(bubble->isChanging());
        scheduler->advance(40);
        QVERIFY(!bubble->isChanging());
        QCoreApplication::processEvents(); // the layout gives it the new width
        QCOMPARE(bubble->shownLines(), QStringList{QStringLiteral("Second")});
    }

    void bubbleShowsTextAsPlainText()
    {
        clock->setFinishAll(true);
        SpeechBubble bubble(*clock);
        bubble.setLang(AppLang::en);
        bubble.setText(QStringLiteral("<b>Sara</b>"));
        bubble.resize(bubble.sizeHint());
        QCOMPARE(bubble.shownLines(), QStringList{QStringLiteral("<b>Sara</b>")});
    }

    // --- RoundIconButton ---

    void roundButtonWithoutActionShowsButDoesNotReact()
    {
        // While the button has no action it must ignore the mouse, and Qt then offers the press to
        // the parent, where the counter sees it. Once setOnTap() gives it one, the same click must
        // raise `taps` and leave `presses` at 1.
        PressCounter parent;
        auto* button = new RoundIconButton(*clock, Icon::home, &parent);
        button->setTooltip(QStringLiteral("Home"));
        parent.resize(200, 200);
        QCOMPARE(button->circleRect().size(), QSizeF(52, 52));
        QCOMPARE(button->toolTip(), QStringLiteral("Home"));
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        const QPoint centre = button->circleRect().center().toPoint();
        QTest::mouseClick(button, Qt::LeftButton, {}, centre);
        QCOMPARE(parent.presses, 1); // the press went through it

        int taps = 0;
        button->setOnTap([&] { ++taps; });
        QTest::mouseClick(button, Qt::LeftButton, {}, centre);
        QCOMPARE(taps, 1);
        QCOMPARE(parent.presses, 1);
        QVERIFY(button->focusPolicy() != Qt::NoFocus);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(taps, 2);
        // Outside the circle, in its corner, is not the button.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(int(button->circleRect().left()) + 3, 3));
        // The circle has a radius of 26. The point is 23 px left of the centre, and with the
        // circle at the top of the button also 23 px above it, about 32.5 px away. It is inside
        // the button's rectangle but outside the circle.
        QCOMPARE(taps, 2);
    }

    void roundButtonIsWhiteUnlessColouredAndGlides()
    {
        RoundIconButton button(*clock, Icon::close);
        QCOMPARE(button.shownColor(), QColor(Qt::white));
        button.setColor(palette::success);
        scheduler->advance(100);
        const QColor mid = button.shownColor();
        // At 100 ms the shown colour has left white and not yet reached the target, so it really
        // glides. After 220 ms in all it must have arrived exactly, not nearly.
        QVERIFY(mid != QColor(Qt::white) && mid != palette::success);
        scheduler->advance(120);
        QCOMPARE(button.shownColor(), palette::success);
        const QImage image = render(button, Qt::transparent);
        const QPoint centre = button.circleRect().center().toPoint();
        // Off the icon's strokes the circle shows its fill.
        QCOMPARE(image.pixelColor(centre + QPoint(0, 20)), palette::success);
    }

    // --- BigCard ---

    void cardTapsOnlyOnItsSurface()
    {
        BigCard card(*clock);
        card.setContent(new QLabel(QStringLiteral("🍎")));
        card.resize(240, 160);
        int taps = 0;
        QTest::mouseClick(&card, Qt::LeftButton, {}, card.rect().center());
        QCOMPARE(taps, 0); // inert without an action
        card.setOnTap([&] { ++taps; });
        QTest::mouseClick(&card, Qt::LeftButton, {}, card.rect().center());
        QCOMPARE(taps, 1);
        QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(card.width() / 2, card.height() - 2)); // the shadow
        QCOMPARE(taps, 1);
        QTest::keyClick(&card, Qt::Key_Return);
        QCOMPARE(taps, 2);
        // A press that slides off before release is no tap.
        QTest::mousePress(&card, Qt::LeftButton, {}, card.rect().center());
        // The press began on the surface but the release falls on the shadow strip at the bottom,
        // so where the release happens decides whether it is a tap.
        QTest::mouseRelease(&card, Qt::LeftButton, {}, QPoint(card.width() / 2, card.height() - 2));
        QCOMPARE(taps, 2);
    }

    void cardColourAndBorderGlideOver200ms()
    {
        BigCard card(*clock);
        card.resize(200, 120);
        card.setColor(palette::errorLight);
        scheduler->advance(100);
        QVERIFY(card.shownColor() != palette::errorLight);
        scheduler->advance(120);
        QCOMPARE(card.shownColor(), palette::errorLight);

        card.setBorderColor(palette::accent);
        scheduler->advance(220);
        QCOMPARE(card.shownBorderColor(), palette::accent);
        const QImage image = render(card, Qt::transparent);
        const QRectF s = card.surfaceRect();
        // Two pixels below the top edge lies within the border, while the middle shows the fill.
        // Reading both proves that the border is painted over the card's colour without replacing
        // it.
        QCOMPARE(image.pixelColor(int(s.center().x()), int(s.top()) + 2), palette::accent);
        QCOMPARE(image.pixelColor(s.center().toPoint()), palette::errorLight);

        card.setBorderColor(std::nullopt);
        scheduler->advance(220);
        QCOMPARE(card.shownBorderColor().alpha(), 0);
        // Without a border the same pixel must show the card's fill again. An alpha of 0 alone
        // would not tell whether a gap was left where the border had been.
        QCOMPARE(render(card, Qt::transparent).pixelColor(int(s.center().x()), int(s.top()) + 2), palette::errorLight);
    }

    // --- Plain labels ---

    void plainLabelShowsMarkupAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("bold name") << QStringLiteral("<b>Sara</b>");
        QTest::newRow("picture tag") << QStringLiteral("<img src=\"x.png\">Omar");
        QTest::newRow("entity") << QStringLiteral("Mona &amp; Ali");
        QTest::newRow("link") << QStringLiteral("<a href=\"http://x\">Youssef</a>");
    }

    void plainLabelShowsMarkupAsTyped()
    {
        QFETCH(QString, text);
        const QFont font = cairoFont(20, 700);
        // The width of the text with its tags. "<b>Sara</b>" has eleven characters to measure;
        // read as markup only four would be left, and the label would come out far narrower than
        // this.
        const double typed = QFontMetricsF(font).horizontalAdvance(text);
        // Neither label has a parent, so the pointers own them. The two cover both ways to build
        // one: with its text, and with a font and colour first and the text later, when QLabel's
        // own guessing of the format could otherwise set in.
        std::unique_ptr<QLabel> given(plainLabel(text, font));
        std::unique_ptr<QLabel> setLater(plainLabel(font, palette::ink, {Qt::AlignCenter, true}));
        setLater->setText(text);
        for (QLabel* label : {given.get(), setLater.get()}) {
            QCOMPARE(label->text(), text);
            // Every character of the markup takes its room: nothing was
            // read as a tag or an entity.
            label->setWordWrap(false);
            QVERIFY2(label->sizeHint().width() >= typed - 1, qPrintable(QString::number(label->sizeHint().width())));
            label->resize(label->sizeHint());
            const QImage image = render(*label);
            // A wide enough label could still paint nothing, so the columns with at least one dark
            // pixel are counted. Gaps between letters leave some columns empty, which is why half
            // the typed width is enough.
            int inkedColumns = 0;
            for (int x = 0; x < image.width(); ++x)
                for (int y = 0; y < image.height(); ++y)
                    if (qGray(image.pixel(x, y)) < 160) {
                        ++inkedColumns;
                        break;
                    }
            QVERIFY(inkedColumns > typed / 2);
        }
    }

    // --- Language watch ---

    void languageWatchCallsOnEachChangeWhileItsOwnerLives()
    {
        ProviderContainer container;
        // The store is replaced before the settings are first read, so they work on memory and the
        // test's changes are not kept anywhere.
        container.overrideWithValue<KeyValueStore>(storeProvider(), std::make_shared<test::MemoryStore>());
        SettingsNotifier& settings = container.read(settingsProvider());
        const auto otherLanguage = [&] {
            settings.update([](const AppSettings& s) {
                return s.copyWith(s.lang == AppLang::ar ? AppLang::en : AppLang::ar);
            });
        };
        const auto otherDigits = [&] {
            settings.update([](const AppSettings& s) { return s.copyWith({}, !s.arabicDigits); });
        };
        int languages = 0, digits = 0, either = 0;
        auto apart = std::make_unique<QWidget>();
        auto together = std::make_unique<QWidget>();
        // The two owners watch the same settings in the two forms of the call: one with a callback
        // for the language and one for the digits, the other with a single callback for both. The
        // owners are declared after the container, so they are destroyed before it.
        followLanguageAndDigits(container, apart.get(), [&] { ++languages; }, [&] { ++digits; });
        followLanguageAndDigits(container, together.get(), [&] { ++either; });

        otherLanguage();
        QCOMPARE(languages, 1);
        QCOMPARE(digits, 0);
        QCOMPARE(either, 1);
        otherDigits(); // the digits of each language change
        QCOMPARE(languages, 1);
        // One switch of the digits setting calls the digits callback twice, once for each
        // language. The shared callback had 1 from the language change and so reaches 3.
        QCOMPARE(digits, 2);
        QCOMPARE(either, 3);
        settings.update([](const AppSettings& s) { return s.copyWith({}, {}, !s.narration); });
        QCOMPARE(languages + digits + either, 6); // nothing a text shows

        apart.reset();
        otherLanguage();
        otherDigits();
        QCOMPARE(languages, 1);
        QCOMPARE(digits, 2);
        // Only the second owner is left: its count goes from 3 by one language change and two
        // digit changes to 6, while the counters of the destroyed owner stand still.
        QCOMPARE(either, 6);
        together.reset();
        otherLanguage();
        QCOMPARE(either, 6);
    }

    // --- Bare scroll area ---

    void bareScrollAreaShowsThePageBehindAndScrollsOneWay_data()
    {
        QTest::addColumn<int>("scrolls");
        QTest::addColumn<bool>("contentFirst"); // given at once, or set on the area later
        QTest::newRow("down, content given") << int(Qt::Vertical) << true;
        QTest::newRow("down, content set later") << int(Qt::Vertical) << false;
        QTest::newRow("sideways") << int(Qt::Horizontal) << true;
    }

    void bareScrollAreaShowsThePageBehindAndScrollsOneWay()
    {
        QFETCH(int, scrolls);
        QFETCH(bool, contentFirst);
        PaintedPage page;
        page.resize(300, 200);
        auto* content = new QWidget;
        // Larger than the area of 260 × 160 both ways, so the content overflows in the direction
        // that must not scroll too. That is the case in which an unwanted scroll bar would show
        // up.
        content->setMinimumSize(400, 500); // more than the area in both directions
        QScrollArea* area = bareScrollArea(contentFirst ? content : nullptr, Qt::Orientations(scrolls));
        if (!contentFirst)
            area->setWidget(content);
        area->setParent(&page);
        area->setGeometry(20, 20, 260, 160);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        const QImage image = page.grab().toImage();
        const QScrollBar* bar = scrolls == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
        const QPoint inside(40, 40);
        // The point lies 20 units inside the area, yet must have the page's own red: area,
        // viewport and content all have to leave it unpainted. A grab is in device pixels, so at
        // scale 2 the pixel read is (80, 80).
        QCOMPARE(image.pixelColor(inside * image.devicePixelRatio()), page.color);
        QVERIFY(bar->maximum() > 0);
        const Qt::ScrollBarPolicy other =
            scrolls == Qt::Vertical ? area->horizontalScrollBarPolicy() : area->verticalScrollBarPolicy();
        QCOMPARE(other, Qt::ScrollBarAlwaysOff);
        QCOMPARE(area->frameShape(), QFrame::NoFrame);
    }

    // The arrows a control inside leaves go on to the screen, which moves the
    // focus with them, and what they reach scrolls into view.
    void arrowsInABareScrollAreaMoveTheFocusIntoView()
    {
        ArrowPage page;
        page.resize(300, 200);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        QList<QWidget*> boxes;
        for (int i = 0; i < 10; ++i) {
            boxes.append(new QWidget); // focusable, leaving every key to its parents
            boxes.last()->setFocusPolicy(Qt::StrongFocus);
            boxes.last()->setFixedHeight(60);
            column->addWidget(boxes.last());
        }
        QScrollArea* area = bareScrollArea(content);
        area->setParent(&page);
        area->setGeometry(0, 0, 300, 200);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        boxes.first()->setFocus();
        // Each press goes to whichever box has the focus at that moment, nine presses for ten
        // boxes. The boxes ignore the key, so it climbs through the scroll area to ArrowPage. A
        // plain scroll area would use the down arrow to scroll, and the focus would stay where it
        // was.
        for (int i = 1; i < boxes.size(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), boxes.last());
        // Ten boxes of 60 px need at least 600 px in a view of 200, so the last one starts far out
        // of sight. Its place is taken relative to the viewport, and the whole box has to be
        // inside, not just a part.
        const QRect seen = QRect(boxes.last()->mapTo(area->viewport(), QPoint()), boxes.last()->size());
        QVERIFY(area->viewport()->rect().contains(seen));
    }
};

// Supplies main() and runs the private slots. The moc output is included after it because a class
// with Q_OBJECT that is declared in a .cpp needs its generated code in the same file.
QTEST_MAIN(TestCommonWidgets)
#include "test_common_widgets.moc"
