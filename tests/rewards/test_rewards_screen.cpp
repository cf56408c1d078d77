/*
 * Checks the rewards page against a child profile written straight into an in-memory store. A star
 * count becomes stored lesson progress, the page is built over that store, and the tests read its
 * texts, painted pixels and cards, or tap it and look at the store and sound log afterwards. The
 * store has to be filled before the page is created. Only the last test runs the whole app, to see
 * a chosen outfit reach the home screen underneath.
 */
#include "app.h"
#include "core/providers/providers.h"
#include "core/theme.h"
#include "core/voice_providers.h"
#include "fake_narrator.h"
#include "features/home/home_screen.h"
#include "features/rewards/outfit_card.h"
#include "features/rewards/rewards_screen.h"
#include "features/rewards/sticker_grid.h"
#include "features/rewards/wardrobe.h"
#include "memory_store.h"
#include "screen_rig.h"
#include "core/animation_providers.h"
#include "platform/animation/frame_clock.h"
#include "widgets/round_icon_button.h"
#include "widgets/tab_selector.h"
#include "widgets/tiko_character.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStackedWidget>
#include <QtTest>

using namespace tiko;

namespace {

// A child with `stars` stars in all, three per lesson and the rest in one more.
QJsonObject storedChild(int stars, int outfit = 0)
{
    QJsonObject progress;
    // With 10 stars this writes l0, l1 and l2 with 3 each and l3 with 1; with 0 the loop never
    // runs and the progress stays empty.
    for (int i = 0; stars > 0; ++i, stars -= 3)
        progress.insert(QStringLiteral("l%1").arg(i),
                        QJsonObject{{"stars", std::min(3, stars)}, {"correct", 1}, {"total", 1}, {"plays", 1}});
    return {{"id", "c"}, {"name", "Mona"}, {"avatar", "🦊"}, {"grade", 1}, {"outfit", outfit}, {"progress", progress}};
}

void storeChild(test::MemoryStore& store, const QJsonObject& child)
{
    store.values.insert(QStringLiteral("profiles"), QString::fromUtf8(QJsonDocument(QJsonArray{child}).toJson()));
    store.values.insert(QStringLiteral("activeProfile"), child.value("id").toString());
}

struct Rig : test::ScreenRig {

    // Without a child neither the profiles nor the active id is written, and an empty settings
    // text leaves that key absent. All this happens before screen() builds the page.
    explicit Rig(std::optional<QJsonObject> child, const QString& settings = QString())
    {
        if (child)
            storeChild(*store, *child);
        if (!settings.isEmpty())
            store->values.insert(QStringLiteral("settings"), settings);
    }

    std::unique_ptr<RewardsScreen> screen(QSize size = QSize(1280, 720))
    {
        auto s = std::make_unique<RewardsScreen>(container);
        // The page is shown without the app around it, so its direction is set here from the
        // current language, before it is shown.
        s->setLayoutDirection(isRightToLeft(container.read(uiLangProvider()).value()) ? Qt::RightToLeft
                                                                                      : Qt::LeftToRight);
        s->resize(size);
        s->show();
        QCoreApplication::processEvents();
        return s;
    }

    int outfitStored() const
    {
        const QJsonArray all = QJsonDocument::fromJson(store->values.value("profiles").toUtf8()).array();
        // A missing or non-numeric outfit gives -1, which cannot be mistaken for outfit 0, the
        // default.
        return all.first().toObject().value("outfit").toInt(-1);
    }
};

void tap(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A point of a cell away from its sticker and its rounded corners.
QPoint besideTheMiddle(const QRectF& cell)
{
    return QPointF(cell.left() + cell.width() * 0.12, cell.center().y()).toPoint();
}

} // namespace

class TestRewardsScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts"));
    }

    void rewardsFollowTheStars_data()
    {
        QTest::addColumn<int>("stars");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("stickers");
        QTest::addColumn<QString>("nextLine");
        QTest::addColumn<int>("openOutfits");
        // A sticker comes with every third star, and outfits open at 10, 25, 45 and 70. So 10
        // stars give 3 stickers, 2 stars short of the fourth at 12, and exactly reach the second
        // outfit. With 44 there are 14 stickers, one star short of both the next sticker and the
        // fourth outfit. At 90 the album is full with 30; 95 checks that it does not go on to 31.
        QTest::newRow("0 stars") << 0 << "\u200F⭐ ٠" << 0 << "الملصق التالي بعد ٣ ⭐" << 1;
        QTest::newRow("10 stars") << 10 << "\u200F⭐ ١٠" << 3 << "الملصق التالي بعد ٢ ⭐" << 2;
        QTest::newRow("44 stars") << 44 << "\u200F⭐ ٤٤" << 14 << "الملصق التالي بعد ١ ⭐" << 3;
        QTest::newRow("90 stars") << 90 << "\u200F⭐ ٩٠" << 30 << "" << 5;
        QTest::newRow("95 stars") << 95 << "\u200F⭐ ٩٥" << 30 << "" << 5;
    }

    void rewardsFollowTheStars()
    {
        QFETCH(int, stars);
        QFETCH(QString, total);
        QFETCH(int, stickers);
        QFETCH(QString, nextLine);
        QFETCH(int, openOutfits);
        Rig rig(storedChild(stars));
        auto screen = rig.screen();
        QCOMPARE(screen->starTotalText(), total);
        QCOMPARE(screen->tabs()->currentIndex(), 0);
        QCOMPARE(screen->tabs()->optionText(0), QStringLiteral("ملصقاتي"));
        QCOMPARE(screen->tabs()->optionText(1), QStringLiteral("إطلالات تيكو"));
        QCOMPARE(screen->nextStickerText(), nextLine);

        StickerGrid* grid = screen->stickerGrid();
        QCOMPARE(grid->owned(), stickers);
        const QImage shown = grid->grab().toImage();
        // Looks at both sides of the boundary: with 14 stickers, cell 13 must be white and cell 14
        // locked. With 0 stickers index -1 is skipped, as is an index past the last cell.
        for (int i : {stickers - 1, stickers}) {
            if (i < 0 || i >= StickerGrid::kCells)
                continue;
            const QColor expected = i < stickers ? QColor(Qt::white) : palette::lockedSticker;
            QCOMPARE(shown.pixelColor(besideTheMiddle(grid->cellRect(i))), expected);
        }

        const QList<OutfitCard*>& cards = screen->wardrobe()->cards();
        QCOMPARE(cards.size(), 5);
        for (OutfitCard* card : cards) {
            // Outfits open in number order, so the count of open ones is also the first locked
            // number: with 3 open, 0 to 2 are free and 3 and 4 are locked.
            const bool open = card->outfit() < openOutfits;
            QCOMPARE(card->isLocked(), !open);
            QCOMPARE(card->mascotOpacity(), open ? 1.0 : 0.35);
            QCOMPARE(card->lockedText().isEmpty(), open);
            QCOMPARE(card->isCurrent(), card->outfit() == 0);
            QCOMPARE(card->mascot()->mood(), card->outfit() == 0 ? TikoMood::happy : TikoMood::idle);
            QCOMPARE(card->borderColor().has_value(), card->outfit() == 0);
        }
        // Only the first locked card's text is compared. Outfit 0 is open in every row, so the
        // empty first entry of the list is not used; with all 5 open there is no locked card to
        // index.
        if (openOutfits < 5)
            QCOMPARE(cards[openOutfits]->lockedText(),
                     QStringLiteral("بيتفتح عند %1 ⭐").arg(QList<QString>{"", "١٠", "٢٥", "٤٥", "٧٠"}[openOutfits]));
    }

    void albumStartsAtTheReadingStart_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("fromRight");
        // An empty text stores no settings at all, so this row also checks that Arabic is the
        // default.
        QTest::newRow("arabic") << "" << true;
        QTest::newRow("english") << R"({"lang":"en"})" << false;
    }

    void albumStartsAtTheReadingStart()
    {
        QFETCH(QString, settings);
        QFETCH(bool, fromRight);
        Rig rig(storedChild(4), settings);
        auto screen = rig.screen();
        StickerGrid* grid = screen->stickerGrid();
        const QRectF first = grid->cellRect(0);
        QVERIFY(first.width() <= StickerGrid::kMaxCell);
        if (fromRight)
            QCOMPARE(first.right(), grid->width() - StickerGrid::kMargin);
        else
            QCOMPARE(first.left(), StickerGrid::kMargin);
        // Cell 29 is the last of the 30, so the lowest row is not cut off if it ends inside the
        // widget.
        QVERIFY(grid->cellRect(29).bottom() <= grid->height());
        // Four stars give one sticker and the next comes at 6, hence 2 to go.
        if (!fromRight) {
            QCOMPARE(screen->nextStickerText(), QStringLiteral("Next sticker in 2 ⭐"));
            QCOMPARE(screen->wardrobe()->cards()[1]->lockedText(), QStringLiteral("Unlocks at 10 ⭐"));
        }
    }

    void onlyUnlockedOutfitsCanBeChosen()
    {
        // Ten stars open outfits 0 and 1; card 2 needs 25.
        Rig rig(storedChild(10));
        auto screen = rig.screen();
        QTest::mouseClick(screen->tabs(), Qt::LeftButton, {},
                          screen->tabs()->optionRect(1).center().toPoint());
        QCOMPARE(screen->tabs()->currentIndex(), 1);
        QVERIFY(screen->wardrobe()->isVisible());
        const QList<OutfitCard*>& cards = screen->wardrobe()->cards();

        // The whole log is counted, so any entry the locked tap adds would show, not just a
        // profile write.
        const int writes = rig.store->log.size();
        tap(cards[2]); // locked: nothing
        QVERIFY(rig.sfx->played.isEmpty());
        QCOMPARE(rig.store->log.size(), writes);

        tap(cards[1]);
        QCOMPARE(rig.sfx->played, QList<Sfx>{Sfx::star});
        QCOMPARE(rig.outfitStored(), 1);
        QVERIFY(cards[1]->isCurrent());
        QCOMPARE(cards[1]->mascot()->mood(), TikoMood::happy);
        QCOMPARE(cards[0]->mascot()->mood(), TikoMood::idle);
        QVERIFY(!cards[0]->borderColor());
        // Only the worn outfit moves; the others hold their rest pose.
        for (OutfitCard* card : cards) {
            QCOMPARE(card->mascot()->isStill(), !card->isCurrent());
            QVERIFY(card->isCurrent() || !card->mascot()->isAnimating());
        }

        // Tapping the current outfit again stores it again.
        const int before = rig.store->log.count(QStringLiteral("write profiles"));
        tap(cards[1]);
        // Counts only entries equal to this text, so other log entries cannot stand in for a
        // missing profile write.
        QCOMPARE(rig.store->log.count(QStringLiteral("write profiles")), before + 1);
        QCOMPARE(rig.sfx->played.size(), 2);
    }

    void noActiveChildIsAnEmptyPage()
    {
        Rig rig(std::nullopt);
        auto screen = rig.screen();
        QVERIFY(screen->isEmptyPage());
    }

    void aLowWindowShrinksTheFiguresToFit()
    {
        Rig rig(storedChild(10));
        auto screen = rig.screen(QSize(900, 340));
        screen->tabs()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        Wardrobe* wardrobe = screen->wardrobe();
        for (OutfitCard* card : wardrobe->cards()) {
            QVERIFY(card->mascot()->mascotSize() < OutfitCard::kMascotSize);
            // A card's geometry is in its parent's coordinates, so it is measured against the
            // parent's height and not the window's.
            QVERIFY(card->geometry().bottom() <= card->parentWidget()->height());
        }
    }

    void choosingAnOutfitDressesTikoOnTheHomeScreen()
    {
        auto store = std::make_shared<test::MemoryStore>();
        storeChild(*store, storedChild(12));
        auto container = std::make_unique<ProviderContainer>();
        // The fakes go in before the first read and before the app takes over the container, so
        // the app starts on the stored child and plays no real sound.
        container->overrideWithValue<KeyValueStore>(storeProvider(), store);
        container->overrideWithValue<Narrator>(narratorProvider(), std::make_shared<test::FakeNarrator>());
        container->overrideWithValue<SoundEffects>(sfxProvider(), std::make_shared<test::FakeSoundEffects>());
        container->overrideWithValue<Scheduler>(schedulerProvider(), std::make_shared<VirtualScheduler>());
        container->read(frameClockProvider()).setFinishAll(true);
        VaredWithTikoApp root(std::move(container));
        root.resize(1280, 720);
        root.show();
        Router& router = root.container().read(routerProvider());
        QCoreApplication::processEvents();
        // This pointer is kept to the end: the same screen object must be current again once the
        // rewards page closes.
        auto* home = qobject_cast<HomeScreen*>(router.currentScreen());
        QVERIFY(home);
        QCOMPARE(home->mascot()->outfit(), 0);

        router.push(QStringLiteral("/rewards"));
        auto* rewards = qobject_cast<RewardsScreen*>(router.currentScreen());
        QVERIFY(rewards);
        rewards->tabs()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        tap(rewards->wardrobe()->cards()[1]);
        // The home screen below follows at once.
        QCOMPARE(home->mascot()->outfit(), 1);
        tap(root.findChild<RewardsScreen*>()->findChild<RoundIconButton*>(QStringLiteral("backButton")));
        // Objects queued with deleteLater are destroyed here by hand, since processEvents does not
        // do it at this level; the rewards pointer is not used afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(router.currentScreen(), home);
        QCOMPARE(home->mascot()->outfit(), 1);
    }
};

QTEST_MAIN(TestRewardsScreen)
#include "test_rewards_screen.moc"
