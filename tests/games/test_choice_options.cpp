#include "activity_rig.h"
#include "features/games/choice/choice_activity.h"
#include "features/games/common/option_button.h"
#include "features/games/common/option_label.h"
#include "features/games/common/option_rows.h"
#include "widgets/prompt_text.h"
#include "features/games/visuals/visual_view.h"
#include "platform/asset_bundle.h"
#include "visual_checks.h"
#include "widgets/big_card.h"

#include <QDir>
#include <QPainterPath>
#include <QtTest>

Q_DECLARE_METATYPE(QList<tiko::ChoiceOption>)

using namespace tiko;
using namespace tiko::test;

namespace {

// What the question panel leaves inside in an 800 × 600 window.
const QSize kSmallPanel(522, 502);

ChoiceQuestion choice(QList<ChoiceOption> options, std::optional<Visual> visual = std::nullopt)
{
    ChoiceQuestion q;
    q.prompt = LocalizedText::of(QStringLiteral("اختار"), QStringLiteral("Choose"));
    q.options = std::move(options);
    q.answerIndex = 0;
    q.visual = std::move(visual);
    return q;
}

ChoiceOption sentence(const QString& text)
{
    return ChoiceOption::ofText(LocalizedText::both(text));
}

ChoiceOption arabic(const QString& text)
{
    return ChoiceOption::ofText(LocalizedText::of(text, QString()));
}

bool isText(const QColor& c)
{
    return c.alpha() > 128 && c.value() < 110;
}

} // namespace

class TestChoiceOptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(loadAppFonts(AssetBundle().root() + "/fonts") > 0); }

    // The sentence of an English lesson keeps its full stop at its end in the
    // Arabic interface; the row of options still runs right to left.
    void optionsReadInTheLessonLanguage()
    {
        ActivityRig english(Subject::english);
        QCOMPARE(english.player->lang(), AppLang::en);
        english.scope->setLayoutDirection(Qt::RightToLeft);
        // Wide enough for each sentence on one line.
        const QSize panel(1405, 982);
        const ChoiceQuestion q = choice({sentence("She is dancing."), sentence("She is singing.")},
                                        EmojiVisual{QStringLiteral("💃")});
        auto* view = english.show<ChoiceActivity>(q, panel);
        QVERIFY(view->optionButton(0)->x() > view->optionButton(1)->x());
        OptionLabel* label = view->optionButton(0)->label();
        QCOMPARE(label->textDirection(), Qt::LeftToRight);
        const InkEnds ends = inkEnds(renderAlone(*label));
        QVERIFY2(ends.right * 2 < ends.left, qPrintable(QStringLiteral("%1 %2").arg(ends.left).arg(ends.right)));

        // In an Arabic lesson the same text is set right to left.
        ActivityRig arabicLesson;
        arabicLesson.scope->setLayoutDirection(Qt::RightToLeft);
        auto* rtl = arabicLesson.show<ChoiceActivity>(q, panel);
        const InkEnds mirrored = inkEnds(renderAlone(*rtl->optionButton(0)->label()));
        QVERIFY(mirrored.left * 2 < mirrored.right);
    }

    // Answers wrap at a size a child reads, and every pixel of their text
    // stays inside the card's border, in both languages and window sizes.
    void optionTextStaysInsideItsCard_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QList<ChoiceOption>>("options");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QSize>("panel");
        const QList<ChoiceOption> arabicLong{arabic("أقف مكاني وأطلب مساعدة من حد شغّال هناك"),
                                             arabic("أمشي مع أي حد غريب"), arabic("أخرج الشارع لوحدي"),
                                             arabic("أبعد وأنادي حد كبير")};
        const QList<ChoiceOption> englishLong{sentence("stay where I am and ask someone who works there"),
                                              sentence("go with any stranger"), sentence("go out to the street alone"),
                                              sentence("move away and call a grown-up")};
        const QList<ChoiceOption> words{arabic("قطة"), arabic("كلب"), arabic("أرنب")};
        const QSize fullHd(1405, 982);
        QTest::newRow("Arabic long, 800 x 600") << false << arabicLong << false << kSmallPanel;
        QTest::newRow("Arabic long, picture, 800 x 600") << false << arabicLong << true << kSmallPanel;
        QTest::newRow("Arabic long, full HD") << false << arabicLong << false << fullHd;
        QTest::newRow("English long, 800 x 600") << true << englishLong << false << kSmallPanel;
        QTest::newRow("English long, picture, full HD") << true << englishLong << true << fullHd;
        const QList<ChoiceOption> bike{sentence("He is riding a bike."), sentence("He is reading."), sentence("He is cooking.")};
        QTest::newRow("English, emoji picture, 800 x 600") << true << bike << true << QSize(522, 488);
        QTest::newRow("Arabic words, picture, 800 x 600") << false << words << true << kSmallPanel;
        QTest::newRow("Arabic words, full HD") << false << words << false << fullHd;
    }

    void optionTextStaysInsideItsCard()
    {
        QFETCH(bool, english);
        QFETCH(QList<ChoiceOption>, options);
        QFETCH(bool, picture);
        QFETCH(QSize, panel);
        ActivityRig rig(english ? Subject::english : Subject::math);
        rig.scope->setLayoutDirection(Qt::RightToLeft);
        // Long answers come with an emoji in the lessons, short ones with a clock too.
        const Visual shown = options.size() == 3 && !english ? Visual(ClockVisual{3, 30}) : Visual(EmojiVisual{"🚴"});
        const ChoiceQuestion q = choice(options, picture ? std::optional<Visual>(shown) : std::nullopt);
        auto* view = rig.show<ChoiceActivity>(q, panel);
        QCoreApplication::processEvents(); // the rows' second layout, once the picture's room is known
        for (int i = 0; i < options.size(); ++i) {
            OptionButton* button = view->optionButton(i);
            QVERIFY2(button->label()->shownSize() >= 0.75 * 28, qPrintable(QString::number(i)));
            BigCard* card = button->card();
            const QImage image = renderAlone(*card);
            const double inset = BigCard::kBorderWidth + 1;
            QPainterPath inside;
            inside.addRoundedRect(card->surfaceRect().adjusted(inset, inset, -inset, -inset), card->radius() - inset,
                                  card->radius() - inset);
            int text = 0;
            int outside = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (isText(image.pixelColor(x, y))) {
                        ++text;
                        outside += inside.contains(QPointF(x + 0.5, y + 0.5)) ? 0 : 1;
                    }
            QVERIFY(text > 50);
            QVERIFY2(outside == 0, qPrintable(QStringLiteral("option %1: %2 pixels").arg(i).arg(outside)));
        }
        const QString folder = qEnvironmentVariable("TIKO_OPTIONS_SHEET_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            QImage shot(panel, QImage::Format_ARGB32);
            shot.fill(QColor(0xFF, 0xF7, 0xEC));
            view->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
            QVERIFY(shot.save(folder + "/" + QString(QTest::currentDataTag()).replace(' ', '_') + ".png"));
        }
    }

    // With no picture and no listen button, the rows use the room below the
    // prompt and stand in its middle.
    void rowsTakeTheRoomLeftToThem()
    {
        ActivityRig rig;
        const ChoiceQuestion q = choice({ChoiceOption::ofNumber(1), ChoiceOption::ofNumber(2), ChoiceOption::ofNumber(3)});
        auto* view = rig.show<ChoiceActivity>(q, kSmallPanel);
        QVERIFY(!view->usesGrid());
        OptionRows* rows = view->optionRows();
        const PromptText* prompt = view->findChild<PromptText*>();
        QVERIFY(rows->height() >= view->height() - prompt->height() - 14 - 1);
        OptionButton* button = view->optionButton(0);
        QVERIFY2(button->height() >= 1.5 * 78, qPrintable(QString::number(button->height())));
        QVERIFY(qAbs(button->y() - (rows->height() - button->geometry().bottom() - 1)) <= 1);
        QVERIFY(button->label()->shownSize() > 28);

        // Below a picture they take no more of the room it does not ask for
        // than it keeps, and grow no more than two and a half times.
        ActivityRig pictured;
        const ChoiceQuestion withPicture = choice(q.options, EmojiVisual{QStringLiteral("🦁")});
        auto* other = pictured.show<ChoiceActivity>(withPicture, kSmallPanel);
        QCoreApplication::processEvents();
        const VisualView* picture = other->findChild<VisualView*>();
        OptionRows* below = other->optionRows();
        const int grown = below->height() - below->neededHeight(below->width());
        const int spare = picture->height() - picture->sizeHint().height();
        QVERIFY2(grown > 0 && grown <= spare + 2, qPrintable(QStringLiteral("%1 %2").arg(grown).arg(spare)));
        QVERIFY(below->height() <= below->grownHeight(below->width()));
    }

    // Emoji to count are drawn at one size in every option, however many:
    // the lone apple is not drawn larger than the nine.
    void emojiOptionsShareOneSize()
    {
        ActivityRig rig;
        const QString apple = QStringLiteral("🍎");
        const ChoiceQuestion q = choice({ChoiceOption::ofEmoji(apple), ChoiceOption::ofEmoji(apple.repeated(3)),
                                         ChoiceOption::ofEmoji(apple.repeated(7)), ChoiceOption::ofEmoji(apple.repeated(9))},
                                        ClockVisual{3, 0});
        auto* view = rig.show<ChoiceActivity>(q, kSmallPanel);
        QCoreApplication::processEvents();
        OptionLabel* lone = view->optionButton(0)->label();
        const double size = lone->shownSize();
        for (int i = 1; i < 4; ++i)
            QCOMPARE(view->optionButton(i)->label()->shownSize(), size);
        QVERIFY(lone->fittingSize(lone->size()) > size);
    }
};

QTEST_MAIN(TestChoiceOptions)
#include "test_choice_options.moc"
