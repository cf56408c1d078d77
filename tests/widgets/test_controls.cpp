/*
 * Tests the controls a user operates: buttons, selectors, switch, slider, chips, text field and
 * dialog, and with them the layout that wraps items into rows. Most tests send mouse and key
 * events straight to a control, then compare its state and the number of signals caught by a
 * QSignalSpy. Controls that animate are built on the fixture's `clock`, started by init() before
 * each test, and `scheduler->advance()` moves it forward. Tests that depend on the reading
 * direction run once for each direction through their _data slot and turn the expected side around
 * with `rtl`. Tests of the text field and the dialog show a real window first, since the focus
 * needs one.
 */
#include "core/theme.h"
#include "clock_fixture.h"
#include "platform/animation/frame_clock.h"
#include "platform/asset_bundle.h"
#include "widgets/choice_chip.h"
#include "widgets/accessibility.h"
#include "widgets/confirm_dialog.h"
#include "widgets/flow_layout.h"
#include "widgets/primary_button.h"
#include "widgets/segmented_selector.h"
#include "widgets/tab_selector.h"
#include "widgets/text_field.h"
#include "widgets/toggle_switch.h"
#include "widgets/value_slider.h"

#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QAccessible>
#include <QtTest>

#include <memory>

using namespace tiko;

namespace {

// Stands in for the screen under a dialog. The dialog is its child, so a press the dialog ignored
// would be passed up by Qt and counted here.
class ClickCounter : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

} // namespace

class TestControls : public QObject, protected test::ClockFixture {
    Q_OBJECT

private slots:
    // Runs once before the tests. Test mode keeps standard paths away from the user's own data,
    // and the fonts are loaded before any control measures its text.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        loadAppFonts(QDir(AssetBundle().root()).filePath(QStringLiteral("fonts")));
    }

    void init()
    {
        startClock();
    }
    void cleanup()
    {
        stopClock();
    }

    void primaryButtonClicksByMouseAndKeys()
    {
        PrimaryButton button(*clock, QStringLiteral("يلا بينا"));
        button.resize(button.sizeHint());
        // The minimum side is asked of the surface, the part that takes clicks, and not of the
        // widget, which is larger by the room for its shadow.
        QVERIFY(button.surfaceRect().width() >= PrimaryButton::kMinSide);
        QVERIFY(button.surfaceRect().height() >= PrimaryButton::kMinSide);
        QCOMPARE(button.font().pixelSize(), PrimaryButton::kFontPx);
        QCOMPARE(button.font().weight(), QFont::ExtraBold);
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.surfaceRect().center().toPoint());
        QTest::keyClick(&button, Qt::Key_Space);
        QTest::keyClick(&button, Qt::Key_Return);
        // One click from the mouse and one from each of the two keys. The presses on the shadow
        // and on the disabled button that follow must leave the count at 3.
        QCOMPARE(clicked.count(), 3);
        // The shadow around it is not the button.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, button.height() - 1));
        QCOMPARE(clicked.count(), 3);
        button.setEnabled(false);
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.surfaceRect().center().toPoint());
        QCOMPARE(clicked.count(), 3);
    }

    void primaryButtonPaintsTheThemeColours()
    {
        clock->setFinishAll(true);
        PrimaryButton button(*clock, QStringLiteral("OK"));
        button.resize(200, button.sizeHint().height());
        QImage image(button.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const QRectF s = button.surfaceRect();
        // Twelve pixels in from the left edge at half height is expected to lie beside the label,
        // where the plain fill shows.
        QCOMPARE(image.pixelColor(int(s.left()) + 12, int(s.center().y())), palette::accent);
        bool white = false;
        // Walks along the middle row until it meets a pure white pixel. The soft edges of letters
        // are mixed with the fill and do not match, so a stroke must cover at least one pixel
        // fully.
        for (int x = int(s.left()); x < int(s.right()) && !white; ++x)
            white = image.pixelColor(x, int(s.center().y())) == QColor(Qt::white);
        QVERIFY2(white, "white label");
    }

    // Both two-option selectors share their behaviour; option 0 comes first
    // in reading order.
    void pairSelectorsFollowReadingDirection_data()
    {
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<bool>("rtl");
        QTest::newRow("segments, left to right") << false << false;
        QTest::newRow("segments, right to left") << false << true;
        QTest::newRow("tabs, left to right") << true << false;
        QTest::newRow("tabs, right to left") << true << true;
    }
    void pairSelectorsFollowReadingDirection()
    {
        QFETCH(bool, tabs);
        QFETCH(bool, rtl);
        // Held through the base class, so the same steps and the same expectations run against
        // both kinds of selector.
        std::unique_ptr<PairSelector> selector;
        if (tabs)
            selector = std::make_unique<TabSelector>(*clock, QStringLiteral("الملصقات"), QStringLiteral("ملابس"));
        else
            selector
                = std::make_unique<SegmentedSelector>(*clock, QStringLiteral("العربية"), QStringLiteral("English"));
        selector->setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        selector->resize(std::max(300, selector->sizeHint().width()), selector->sizeHint().height());
        // Comparing with `!= rtl` turns the expectation around for the second direction. From the
        // left, option 0 comes first and true != false holds; from the right it comes second and
        // false != true holds.
        QVERIFY((selector->optionRect(0).center().x() < selector->optionRect(1).center().x()) != rtl);
        QSignalSpy changed(selector.get(), &PairSelector::currentIndexChanged);

        // Clicks are aimed at a physical side, 20 px from the edge, so the option that is hit
        // depends on the direction: on the right it is option 1 when reading from the left and
        // option 0 when reading from the right.
        const QPoint right(selector->width() - 20, selector->height() / 2);
        QTest::mouseClick(selector.get(), Qt::LeftButton, {}, right);
        QCOMPARE(selector->currentIndex(), rtl ? 0 : 1);
        QTest::mouseClick(selector.get(), Qt::LeftButton, {}, QPoint(20, selector->height() / 2));
        QCOMPARE(selector->currentIndex(), rtl ? 1 : 0);
        QTest::keyClick(selector.get(), Qt::Key_Right);
        QCOMPARE(selector->currentIndex(), rtl ? 0 : 1);
        QTest::keyClick(selector.get(), Qt::Key_Right); // already there
        QTest::keyClick(selector.get(), Qt::Key_Home);
        QCOMPARE(selector->currentIndex(), 0);
        QTest::keyClick(selector.get(), Qt::Key_Space);
        QCOMPARE(selector->currentIndex(), 1);
        // Starting from option 0 and reading from the left, the current option goes 1, 0, 1,
        // stays, 0, 1: five changes. Reading from the right, the first click hits the current
        // option, then it goes 1, 0, stays, Home finds it at 0 already, and Space makes it 1:
        // three changes.
        const int changes = rtl ? 3 : 5; // a tap on the current option changes nothing
        QCOMPARE(changed.count(), changes);
        selector->setCurrentIndex(1);
        QCOMPARE(changed.count(), changes);
    }

    // Items that keep room for a jolt on both sides: even a row as wide as the
    // parent (the first two here, without their room) keeps that
    // room inside it, and the visible parts stand `spacing` apart.
    void flowRowsKeepTheirOverhangInside_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void flowRowsKeepTheirOverhangInside()
    {
        QFETCH(bool, rtl);
        constexpr int kOverhang = 10;
        constexpr int kSpacing = 8;
        QWidget holder;
        holder.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        auto* flow = new FlowLayout(&holder, kSpacing, kOverhang);
        QList<QWidget*> items;
        // The visible parts of the first two items with the spacing are 200 + 8 + 212 = 420,
        // exactly the holder's width. With 10 px of room at both outer ends they need 440, so a
        // layout that measured the visible parts alone would put them in one row and push that
        // room outside.
        for (int width : {200, 212, 150, 90, 120, 60}) {
            auto* item = new QWidget;
            item->setFixedSize(width + 2 * kOverhang, 40);
            flow->addWidget(item);
            items.append(item);
        }
        holder.resize(420, flow->heightForWidth(420));
        holder.show();
        QCoreApplication::processEvents();
        int rows = 1;
        for (int i = 0; i < items.size(); ++i) {
            QVERIFY2(holder.rect().contains(items[i]->geometry()), qPrintable(QString::number(i)));
            // A different y from the item before means a new row has begun. Its first item has no
            // neighbour to measure a gap to, so it only raises the row count; item 0 belongs to
            // the row already counted.
            if (i == 0 || items[i]->y() != items[i - 1]->y()) {
                rows += i > 0;
                continue;
            }
            const QRect before = items[i - 1]->geometry();
            const QRect now = items[i]->geometry();
            // QRect::right() is the last pixel inside the rectangle, hence the −1. The boxes
            // overlap by design: the expected gap is 8 − 2 × 10 = −12, and with 10 px of empty
            // room in each box the visible parts stand 8 apart.
            const int gap = rtl ? before.left() - now.right() - 1 : now.left() - before.right() - 1;
            QCOMPARE(gap, kSpacing - 2 * kOverhang);
        }
        // If everything had landed in one row, the checks at the row ends would have shown nothing
        // about wrapping.
        QVERIFY(rows > 1);
    }

    void switchTogglesAndSlidesToTheEndSide_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void switchTogglesAndSlidesToTheEndSide()
    {
        QFETCH(bool, rtl);
        ToggleSwitch sw(*clock);
        sw.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        sw.resize(sw.sizeHint());
        const double offX = sw.knobRect().center().x();
        QSignalSpy toggled(&sw, &QAbstractButton::toggled);
        QTest::mouseClick(&sw, Qt::LeftButton, {}, sw.rect().center());
        QVERIFY(sw.isChecked());
        scheduler->advance(100);
        // The state changes at the click, while the knob takes its time: at 100 ms it is between
        // the ends, and after 220 ms in all it has arrived at exactly 1.
        QVERIFY(sw.knobPosition() > 0 && sw.knobPosition() < 1);
        scheduler->advance(120);
        QCOMPARE(sw.knobPosition(), 1.0);
        // The knob moves to the right when reading from the left and to the left otherwise; `!=
        // rtl` covers both.
        QVERIFY((sw.knobRect().center().x() > offX) != rtl);
        QTest::keyClick(&sw, Qt::Key_Space);
        QVERIFY(!sw.isChecked());
        QTest::keyClick(&sw, Qt::Key_Return);
        QVERIFY(sw.isChecked());
        // The click and the two keys. The count is taken before the call to setChecked() below,
        // which changes the state without any input.
        QCOMPARE(toggled.count(), 3);
        sw.setChecked(false); // from the program: glides back as well
        scheduler->advance(220);
        QCOMPARE(sw.knobPosition(), 0.0);
    }

    void sliderFollowsDragAndKeys_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void sliderFollowsDragAndKeys()
    {
        QFETCH(bool, rtl);
        ValueSlider slider(0.5, 1.5);
        slider.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        slider.resize(330, ValueSlider::kHeight);
        slider.setValue(1.0);
        QSignalSpy changed(&slider, &ValueSlider::valueChanged);
        QSignalSpy released(&slider, &ValueSlider::released);
        const int y = slider.height() / 2;
        // The knob's centre can go from 15 to 315 in a width of 330, so 300 px cover the range
        // from 0.5 to 1.5. The middle at 165 gives 0.5 + 150 / 300 = 1.0.
        const int lowEnd = rtl ? slider.width() - 15 : 15; // the knob's centre at the low end
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(lowEnd, y));
        QCOMPARE(slider.value(), 0.5);
        QVERIFY(slider.isDragging());
        // The move is built by hand so that it carries the left button as held down, with no
        // button as its cause. That is how Qt reports a drag, as opposed to a mouse that merely
        // passes over.
        QMouseEvent move(QEvent::MouseMove, QPointF(slider.width() / 2.0, y),
                         slider.mapToGlobal(QPointF(slider.width() / 2.0, y)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &move);
        QVERIFY(std::abs(slider.value() - 1.0) < 0.01);
        // The value follows the drag, but `released` must wait until the button goes up, so that a
        // listener can tell the final value from those on the way.
        QCOMPARE(released.count(), 0);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(rtl ? 15 : slider.width() - 15, y));
        QCOMPARE(slider.value(), 1.5);
        QCOMPARE(released.count(), 1);
        // At least one change for each of the three places: 0.5 at the press, about 1.0 in the
        // middle and 1.5 at the release.
        QVERIFY(changed.count() >= 3);

        slider.setStep(0.1);
        QTest::keyClick(&slider, Qt::Key_Home);
        QCOMPARE(slider.value(), 0.5);
        // The key towards the end of the reading direction raises it.
        QTest::keyClick(&slider, rtl ? Qt::Key_Left : Qt::Key_Right);
        // Sums of 0.1 are not exact in binary, so the values are compared within a tiny tolerance.
        // Page Up then raises 0.6 to 1.0, which is four steps of 0.1 at once.
        QVERIFY(std::abs(slider.value() - 0.6) < 1e-9);
        QTest::keyClick(&slider, Qt::Key_PageUp);
        QVERIFY(std::abs(slider.value() - 1.0) < 1e-9);
        QTest::keyClick(&slider, Qt::Key_End);
        QTest::keyClick(&slider, Qt::Key_Up);
        QCOMPARE(slider.value(), 1.5); // never past the range
    }

    void chipsChooseOneInAGroup()
    {
        QWidget row;
        auto* one = new ChoiceChip(*clock, QStringLiteral("1"), &row);
        auto* two = new ChoiceChip(*clock, QStringLiteral("2"), &row);
        QButtonGroup group;
        // The chips know nothing of each other; the button group, exclusive by default, unchecks
        // the first when the second is chosen. The ids 1 and 2 are what checkedId() returns.
        group.addButton(one, 1);
        group.addButton(two, 2);
        QVERIFY(group.exclusive());
        one->resize(one->sizeHint());
        two->resize(two->sizeHint());
        QTest::mouseClick(one, Qt::LeftButton);
        QCOMPARE(group.checkedId(), 1);
        QTest::keyClick(two, Qt::Key_Space);
        QCOMPARE(group.checkedId(), 2);
        QVERIFY(!one->isChecked());
        // Both chips change their fill over time, the chosen one to the accent and the other back
        // to white, so the colours are read only after the glide is over.
        scheduler->advance(220);
        QCOMPARE(two->shownFill(), palette::accent);
        QCOMPARE(one->shownFill(), QColor(Qt::white));
    }

    void textFieldTakesTypingAndShowsFocus()
    {
        QWidget window;
        auto* field = new TextField(*clock, &window);
        field->setLabel(QStringLiteral("اسم الطفل"));
        field->resize(300, TextField::kHeight);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy changed(field, &TextField::textChanged);
        QSignalSpy entered(field, &TextField::returnPressed);
        field->setFocus();
        // The focus arrives through the window system and may take a few rounds of the event loop,
        // so the check is repeated until it holds or times out.
        QTRY_VERIFY(field->lineEdit()->hasFocus());
        scheduler->advance(220);
        QCOMPARE(field->shownOutline(), palette::accent);
        QTest::keyClicks(field->lineEdit(), QStringLiteral("<b>Sara</b>"));
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        QCOMPARE(field->text(), QStringLiteral("<b>Sara</b>"));
        QVERIFY(changed.count() > 0);
        QCOMPARE(entered.count(), 1);
        field->setMaxLength(3);
        // The new limit also applies to text already there: of "<b>Sara</b>" the first three
        // characters remain.
        QCOMPARE(field->text(), QStringLiteral("<b>"));
    }

    // A field's label never disappears: it rests inside the empty field and
    // stays above the text, at the reading start, while a child types.
    void textFieldKeepsItsLabelWhileTyping_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typed");
        QTest::newRow("left to right") << Qt::LeftToRight << "Your name" << "Sara";
        QTest::newRow("right to left") << Qt::RightToLeft << "اسمك" << "سلمى";
    }
    void textFieldKeepsItsLabelWhileTyping()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, label);
        QFETCH(QString, typed);
        clock->setFinishAll(true);
        QWidget window;
        window.setLayoutDirection(direction);
        auto* bare = new TextField(*clock, &window); // first: it takes the window's focus
        auto* labelled = new TextField(*clock, &window);
        labelled->setLabel(label);
        QCOMPARE(labelled->sizeHint().height(), TextField::kLabelledHeight);
        // Both fields get the same size, and later the same text, so the label is the only thing
        // that sets their pictures apart.
        for (TextField* field : {labelled, bare})
            field->resize(320, TextField::kLabelledHeight);
        labelled->move(0, 100);
        window.resize(320, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!labelled->labelAbove());
        labelled->setFocus();
        QTRY_VERIFY(labelled->lineEdit()->hasFocus());
        QVERIFY(labelled->labelAbove());
        labelled->lineEdit()->insert(typed);
        bare->lineEdit()->insert(typed);
        labelled->clearFocus();
        QVERIFY2(labelled->labelAbove(), "it stays up while there is text");

        const auto image = [](TextField* field) {
            QImage img(field->size(), QImage::Format_ARGB32);
            img.fill(Qt::white);
            field->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
            return img;
        };
        const QImage withLabel = image(labelled), without = image(bare);
        // The band above the text: the label's ink, and nothing of it without one.
        int ink = 0;
        double sumX = 0;
        for (int y = 4; y < 24; ++y)
            for (int x = 0; x < withLabel.width(); ++x) {
                // In the field without a label the band must be light, apart from the outermost
                // four columns on each side, where dark pixels are let through. At a width of 320
                // these are 0 to 3 and 316 to 319. So dark pixels found in the other picture come
                // from the label.
                QVERIFY(without.pixelColor(x, y).lightness() > 200 || x < 4 || x > withLabel.width() - 5);
                if (withLabel.pixelColor(x, y).lightness() < 180) {
                    ++ink;
                    sumX += x;
                }
            }
        // Besides proving that the label is painted, this keeps `ink` from being zero in the
        // division that follows.
        QVERIFY2(ink > 40, qPrintable(QString::number(ink)));
        // The average position of the label's dark pixels tells the side it stands on. Ink spread
        // evenly from 16 to 90 averages 53, which is left of the middle at 160.
        const bool atLeft = sumX / ink < withLabel.width() / 2.0;
        QCOMPARE(atLeft, direction == Qt::LeftToRight);
        QCOMPARE(labelled->text(), typed);
    }

    void dialogAnswersOnceAndGoes()
    {
        QWidget host;
        host.resize(900, 600);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The pointer turns null when the dialog is deleted, which is what the last check of this
        // test waits for. A plain pointer would be left dangling.
        QPointer<ConfirmDialog> dialog = new ConfirmDialog(*clock, &host);
        dialog->setTitle(QStringLiteral("<i>Sara</i>"));
        dialog->setMessage(QStringLiteral("Delete?"));
        dialog->setConfirmText(QStringLiteral("Delete"));
        dialog->setCancelText(QStringLiteral("Keep"));
        dialog->setDestructive(true);
        QSignalSpy finished(dialog.data(), &ConfirmDialog::finished);
        QSignalSpy accepted(dialog.data(), &ConfirmDialog::accepted);
        dialog->open();
        // The dialog spreads over the whole host and only the card within it is the visible box.
        // This is what lets it catch taps beside the card.
        QCOMPARE(dialog->geometry(), host.rect());
        QVERIFY(host.rect().contains(dialog->cardRect()));
        for (QLabel* label : dialog->findChildren<QLabel*>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        QTRY_VERIFY(dialog->cancelButton()->hasFocus()); // a destroying action is not the default
        // With two buttons, two presses of Tab must lead from Cancel to Confirm and back, not out
        // to the screen behind.
        QTest::keyClick(dialog->cancelButton(), Qt::Key_Tab);
        QVERIFY(dialog->confirmButton()->hasFocus());
        QTest::keyClick(dialog->confirmButton(), Qt::Key_Tab);
        QVERIFY(dialog->cancelButton()->hasFocus()); // focus stays inside
        // A screen reader finds a dialog named by its title, and hears the question as it opens.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(dialog.data());
        QCOMPARE(read->role(), QAccessible::Dialog);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("<i>Sara</i>"));
        QCOMPARE(read->text(QAccessible::Description), QStringLiteral("Delete?"));
        QCOMPARE(lastAnnouncement(&host), QStringLiteral("<i>Sara</i> Delete?"));

        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton, {},
                          dialog->confirmButton()->surfaceRect().center().toPoint());
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(finished.count(), 1);
        // The argument of `finished` carries the answer: true here, and false when the dialog is
        // cancelled.
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(!dialog->isVisible());
        // The dialog is hidden at once but deleted later, when the event loop gets to it. So the
        // visibility is checked directly, while the pointer has to be waited for.
        QTRY_VERIFY(dialog.isNull()); // it deletes itself
    }

    void dialogCancelsOnEscapeOrATapBeside_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("tap beside the card") << false;
    }
    void dialogCancelsOnEscapeOrATapBeside()
    {
        QFETCH(bool, escape);
        ClickCounter host;
        host.resize(900, 600);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* dialog = new ConfirmDialog(*clock, &host);
        dialog->setTitle(QStringLiteral("Leave?"));
        QSignalSpy finished(dialog, &ConfirmDialog::finished);
        QSignalSpy rejected(dialog, &ConfirmDialog::rejected);
        dialog->open();
        // Nothing marks this dialog as destructive, so Confirm has the focus. Escape is sent to
        // that button and has to find its way from there to the dialog.
        QTRY_VERIFY(dialog->confirmButton()->hasFocus());
        if (escape)
            QTest::keyClick(dialog->confirmButton(), Qt::Key_Escape);
        else
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(10, 10));
        // The dialog may delete itself once it has been answered, so from here on only the spies
        // and the host are read, not `dialog`.
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(host.presses, 0); // the screen beneath got nothing
    }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
