/*
 * Checks profiles and settings as plain values and as state that notifiers keep in a key-value
 * store. The value tests turn JSON text into a profile or settings object and back, and compare
 * the exact text, so key order counts as much as content. The notifier tests run over an in-memory
 * store whose `values` hold the raw text and whose `log` lists writes and deletes in order. A
 * restart is played by building another notifier, or calling `load`, on the same store. Text put
 * straight into `values` stands for what an earlier run left behind and does not appear in the
 * log.
 */
#include "core/profiles_notifier.h"
#include "core/settings_notifier.h"
#include "memory_store.h"
#include "models/json_read.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tiko;

Q_DECLARE_METATYPE(tiko::LessonProgress)

namespace {

// Builds a profile with an empty progress list; outfit and gender keep the defaults of `Profile`.
// Only the id and grade vary, which is enough where a test is about results or about which profile
// is replaced.
Profile child(const QString& id, int grade = 1)
{
    Profile p;
    p.id = id;
    p.name = QStringLiteral("Child ") + id;
    p.avatar = QStringLiteral("🦁");
    p.grade = grade;
    return p;
}

// The parser takes UTF-8 bytes, so the text is encoded first; this is what lets rows hold Arabic
// names and emoji. Text that is valid JSON but not an object would come out as an empty object.
QJsonObject object(const QString& text)
{
    return json::parseDocument(text.toUtf8()).toObject();
}

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in `_data` fills the table for the
// slot of the same name. Each notifier test makes its own store, so no test depends on what
// another one left.
class TestProfilesSettings : public QObject {
    Q_OBJECT

private slots:
    void mergeKeepsTheBestResultAndCountsPlays()
    {
        // Each row is played after the rows above it; questions asked and
        // right at the first try add up over every play.
        struct Play {
            // Mind the order: a play lists correct before stars, as `withResult` takes them, while
            // `expected` starts with stars, then correct, total, plays, answered and right at the
            // first try.
            int correct, stars, total;
            LessonProgress expected;
        };
        // Stars decide which result is kept, and correct answers break a tie; the total moves
        // together with the result it belongs to. The last row wins with 3 stars although it has
        // only 3 right against 8. The sums ignore which result won: answered ends at 10+10+12+8+3
        // = 43 and first tries at 7+9+8+8+3 = 35.
        const QList<Play> plays{
            {7, 2, 10, {2, 7, 10, 1, 10, 7}},  // first play
            {9, 1, 10, {2, 7, 10, 2, 20, 16}}, // fewer stars: kept
            {8, 2, 12, {2, 8, 12, 3, 32, 24}}, // same stars, more right
            {8, 2, 8, {2, 8, 12, 4, 40, 32}},  // same stars, same right: kept with its total
            {3, 3, 3, {3, 3, 3, 5, 43, 35}},   // more stars, fewer right
        };
        Profile p = child("a");
        for (const Play& play : plays) {
            // `withResult` hands back a new profile, so the result must be assigned for the next
            // row to build on it.
            p = p.withResult("lesson", play.correct, play.stars, play.total);
            QCOMPARE(*p.progress.find("lesson"), play.expected);
        }
        // An existing lesson keeps its place; new ones go last.
        p = p.withResult("second", 1, 1, 2).withResult("lesson", 3, 3, 3);
        QCOMPARE(p.progress.entries().at(0).first, QStringLiteral("lesson"));
        QCOMPARE(p.progress.entries().at(1).first, QStringLiteral("second"));
    }

    void starsAndStickers()
    {
        const Profile p = child("a").withResult("x", 3, 3, 3).withResult("y", 2, 2, 3).withResult("z", 1, 1, 3);
        QCOMPARE(p.totalStars(), 6);
        QCOMPARE(p.starsFor("y"), 2);
        QCOMPARE(p.starsFor("none"), 0);
        // A sticker costs three stars and part of one does not count: 6 stars give 2 and 5 give 1.
        // The count stays within 0 and 30, so 95 stars give 30 although 95 / 3 is 31, and a
        // negative sum gives 0.
        QCOMPARE(unlockedStickers(6), 2);
        QCOMPARE(unlockedStickers(5), 1);
        QCOMPARE(unlockedStickers(95), 30);
        QCOMPARE(unlockedStickers(0), 0);
        QCOMPARE(unlockedStickers(-4), 0);
    }

    void profileJsonDefaultsAndKeyOrder()
    {
        // Outfit and plays are absent here and take the defaults 0 and 1. The grade is written as
        // 2.0 and must still read as the whole number 2, and be written back without a fraction.
        const Profile loaded = Profile::fromJson(object(R"({"id":"1","name":"سلمى","avatar":"🐱","grade":2.0,
            "progress":{"g2-add":{"stars":3,"correct":5,"total":6}}})"));
        QCOMPARE(loaded.outfit, 0);
        QCOMPARE(loaded.grade, 2);
        QCOMPARE(loaded.progress.find("g2-add")->plays, 1);
        // A record from before the sums were kept reads its best result as them.
        QCOMPARE(loaded.progress.find("g2-add")->firstTryShare(), std::optional<double>(5.0 / 6.0));
        // Compared as text because a parsed object would hide the key order. The sums missing from
        // the record are now written out, taken from its best result: answered is the total 6 and
        // firstTry is the correct count 5.
        QCOMPARE(QString::fromUtf8(loaded.toJson().toJson()),
                 QStringLiteral(R"({"id":"1","name":"سلمى","avatar":"🐱","grade":2,"outfit":0,)"
                                R"("progress":{"g2-add":{"stars":3,"correct":5,"total":6,"plays":1,)"
                                R"("answered":6,"firstTry":5}}})"));
        // The avatar has no default, unlike the outfit, so a record without it is refused. A grade
        // in quotes is refused too and not converted.
        QVERIFY_THROWS_EXCEPTION(TypeError, Profile::fromJson(object(R"({"id":"1","name":"x","grade":1})")));
        QVERIFY_THROWS_EXCEPTION(TypeError,
                                 Profile::fromJson(object(R"({"id":"1","name":"x","avatar":"a","grade":"1"})")));
    }

    void notifierSavesProfilesThenActive()
    {
        test::MemoryStore store;
        ProfilesNotifier profiles(store);
        QVERIFY(profiles.state().profiles.isEmpty());
        // The spy is set up before the first change, so its count covers every step below.
        QSignalSpy changed(&profiles, &NotifierBase::changed);

        // The name is trimmed at both ends, line break included, before it is stored. The memory
        // store finishes its writes at once, which is why the future already has a value on the
        // next line.
        const Future<Profile> added = profiles.add(QStringLiteral("  Salma \n"), QStringLiteral("🐱"), 2);
        QVERIFY(added.hasValue());
        const Profile salma = added.value();
        QCOMPARE(salma.name, QStringLiteral("Salma"));
        QCOMPARE(salma.outfit, 0);
        QVERIFY(salma.id.size() > 16);
        QCOMPARE(profiles.state().activeId, std::optional<QString>(salma.id));
        // The list goes out before the active id, so the stored id names a child that is already
        // in the stored list.
        QCOMPARE(store.log, (QStringList{"write profiles", "write activeProfile"}));
        QCOMPARE(store.values.value("activeProfile"), salma.id); // plain text, not JSON

        const Profile omar = profiles.add(QStringLiteral("Omar"), QStringLiteral("🦁"), 1).value();
        // Adding a child makes it the active one, so this result belongs to Omar at index 1 and
        // Salma at index 0 must stay without stars.
        profiles.recordResult("g1-count", 7, 2, 10);
        QCOMPARE(profiles.state().active()->starsFor("g1-count"), 2);
        QCOMPARE(profiles.state().profiles.at(0).starsFor("g1-count"), 0);

        // A grade change keeps every record and the list order.
        profiles.replace(profiles.state().active()->copyWith(3));
        QCOMPARE(profiles.state().profiles.at(1).grade, 3);
        QCOMPARE(profiles.state().profiles.at(1).starsFor("g1-count"), 2);
        // `replace` finds its profile by id. An id that is not in the list changes nothing and in
        // particular does not add a child.
        profiles.replace(child("stranger"));
        QCOMPARE(profiles.state().profiles.size(), 2);

        // Removing another child keeps the active one; removing the active
        // one leaves nobody active and deletes the key.
        profiles.remove(salma.id);
        QCOMPARE(profiles.state().activeId, std::optional<QString>(omar.id));
        store.log.clear();
        profiles.remove(omar.id);
        QVERIFY(!profiles.state().activeId);
        QCOMPARE(store.log, (QStringList{"write profiles", "delete activeProfile"}));
        QVERIFY(!store.values.contains("activeProfile"));
        // Two adds, one result, the grade change and two removals make six. The count is a lower
        // bound because the replace of an unknown profile may or may not signal.
        QVERIFY(changed.count() >= 6);

        // Without an active child a result is ignored and nothing is written.
        store.log.clear();
        // The future is finished even though the result was dropped, so a caller that waits for
        // the save before moving on is not held up.
        QVERIFY(profiles.recordResult("x", 1, 1, 1).isDone());
        QVERIFY(store.log.isEmpty());
    }

    void stateSurvivesReloading()
    {
        test::MemoryStore store;
        QString id;
        {
            // The notifier lives only inside this block, so the state loaded afterwards can come
            // from nothing but the store.
            ProfilesNotifier profiles(store);
            id = profiles.add("Mona", "🐰", 1).value().id;
            profiles.recordResult("l1", 5, 3, 5);
        }
        const ProfilesState reloaded = ProfilesNotifier::load(store);
        QCOMPARE(reloaded.active()->name, QStringLiteral("Mona"));
        QCOMPARE(reloaded.active()->progress.find("l1")->stars, 3);

        // Lessons keep the order they were first finished in, through any
        // number of reloads (the JSON object would sort them).
        const QStringList finished{"g1-zoo", "g1-add", "g1-\"quoted\"", "g1-ماء", "g1-a/b~c", "g1-add"};
        // Each round starts from the stored text, so the order has to pass through writing and
        // reading twice. The names hold quotes, Arabic letters, a slash and a tilde, which need
        // care when a lesson is matched with its place in the text.
        for (int round = 0; round < 2; ++round) {
            ProfilesNotifier again(store);
            again.select(id);
            for (const QString& lesson : finished)
                again.recordResult(lesson, 1, 1, 2);
        }
        const Profile mona = *ProfilesNotifier::load(store).active();
        QStringList order;
        for (const auto& entry : mona.progress.entries())
            order.append(entry.first);
        // Sorted keys would put l1 last, after all the g1 names; here it stays first because it
        // was finished first. The second g1-add adds no entry.
        QCOMPARE(order, (QStringList{"l1", "g1-zoo", "g1-add", "g1-\"quoted\"", "g1-ماء", "g1-a/b~c"}));
        // The lesson is in the list twice and the list is played in two rounds: 2 × 2 = 4 plays,
        // all merged into one record.
        QCOMPARE(mona.progress.find("g1-add")->plays, 4);

        // An active id that names nobody loads as none.
        ProfilesNotifier profiles(store);
        // Selecting an unknown id does not fall back to Mona: there is no active child right away,
        // and the next load gives no active id either.
        profiles.select(QStringLiteral("nobody"));
        QVERIFY(!profiles.state().active());
        QVERIFY(!ProfilesNotifier::load(store).activeId);
    }

    // A record from before the choice existed reads as a boy and stays byte
    // for byte as it was until a grown-up chooses; a choice survives a
    // restart, and taking it back writes the record without the key again.
    void genderIsStoredOnlyOnceChosen()
    {
        test::MemoryStore store;
        const QString old = QStringLiteral(R"([{"id":"1","name":"Mona","avatar":"🐰","grade":1,"outfit":0,)"
                                           R"("progress":{"l1":{"stars":2,"correct":3,"total":4,"plays":1}}}])");
        store.values.insert("profiles", old);
        store.values.insert("activeProfile", "1");
        {
            ProfilesNotifier profiles(store);
            const Profile mona = *profiles.state().active();
            QVERIFY(!mona.gender);
            QCOMPARE(mona.addressedAs(), Gender::boy);
            // Loading alone must not write. The defaults filled in while reading stay in memory
            // until something really changes, so the old text is still there unchanged.
            QVERIFY(store.log.isEmpty());
            QCOMPARE(store.values.value("profiles"), old);
            // Playing on rewrites the record, still without the key.
            profiles.recordResult("l2", 1, 1, 1);
            QVERIFY(!store.values.value("profiles").contains("gender"));
            // Starts from the current state and not from `mona`, which was copied before l2 was
            // played and lacks that result; `replace` puts in the whole profile it is given.
            profiles.replace(profiles.state().active()->withGender(Gender::girl));
        }
        QVERIFY(store.values.value("profiles").contains(R"("gender":"girl")"));
        {
            ProfilesNotifier profiles(store);
            const Profile mona = *profiles.state().active();
            QCOMPARE(mona.gender, std::optional<Gender>(Gender::girl));
            QCOMPARE(mona.starsFor("l1"), 2);
            const Profile omar = profiles.add("Omar", "🦁", 2, Gender::boy).value();
            QCOMPARE(omar.gender, std::optional<Gender>(Gender::boy));
            // Omar became active when he was added, so this also shows that `replace` works on a
            // child who is not the active one.
            profiles.replace(mona.withGender(std::nullopt));
        }
        const ProfilesState reloaded = ProfilesNotifier::load(store);
        QVERIFY(!reloaded.profiles.at(0).gender);
        QCOMPARE(reloaded.profiles.at(1).gender, std::optional<Gender>(Gender::boy));
        // An unset gender leaves the key out altogether; it is not written as null.
        QCOMPARE(QString::fromUtf8(reloaded.profiles.at(0).toJson().toJson()).count("gender"), 0);

        // A name this build does not know reads as no choice; a wrong type
        // is as broken as any other field.
        const QString base = QStringLiteral(R"({"id":"1","name":"x","avatar":"a","grade":1,"gender":%1})");
        // The placeholder takes raw JSON: with its own quotes the argument becomes a string, while
        // a bare 1 becomes a number.
        QVERIFY(!Profile::fromJson(object(base.arg("\"other\""))).gender);
        QVERIFY_THROWS_EXCEPTION(TypeError, Profile::fromJson(object(base.arg("1"))));
    }

    void keyOrderFollowsTheText_data()
    {
        // The `at` column follows JSON Pointer: /a/y/1 is the second element of array y inside a.
        // `keyOrder` returns the key lists of all objects by such a path, so one text serves
        // several rows.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("top object") << R"({"b":1,"a":{"y":[1,{"k":2}],"x":null}})" << "" << QStringList{"b", "a"};
        QTest::newRow("nested object") << R"({"b":1,"a":{"y":[1,{"k":2}],"x":null}})" << "/a" << QStringList{"y", "x"};
        QTest::newRow("object in an array") << R"({"b":1,"a":{"y":[1,{"k":2}],"x":null}})" << "/a/y/1" << QStringList{"k"};
        QTest::newRow("escapes and strings holding brackets")
            << "[{\"z\\\"q\":\"}]\",\"\\u00e9\\ud83d\\ude00\":\"{\",\"\\\\/\":\"\\\\\"}]" << "/0"
            << QStringList{"z\"q", "é😀", "\\/"};
        // In a path a slash inside a key is written ~1 and a tilde ~0, so that a/b~c does not look
        // like two levels.
        QTest::newRow("slash and tilde in a key") << R"({"a/b~c":{"z":1,"y":2}})" << "/a~1b~0c" << QStringList{"z", "y"};
        // A repeated key is listed once, at the place where it first appeared.
        QTest::newRow("a key written twice") << R"({"b":1,"a":2,"b":3})" << "" << QStringList{"b", "a"};
        QTest::newRow("white space and numbers") << " {\n \"n\" : -1.5e3 ,\t\"t\":true , \"e\" : {} } " << ""
                                                  << QStringList{"n", "t", "e"};
    }
    void keyOrderFollowsTheText()
    {
        QFETCH(QString, text);
        QFETCH(QString, at);
        QFETCH(QStringList, keys);
        json::parseDocument(text.toUtf8()); // the walker is given only text the parser accepts
        QCOMPARE(json::keyOrder(text.toUtf8()).value(at), keys);
    }

    void unreadableValuesAreKeptAside_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("profilesLeft");
        QTest::newRow("not json") << "[{\"id\":" << 0;
        QTest::newRow("not an array") << R"({"id":"1"})" << 0;
        // One broken entry costs only itself: the second record lacks avatar and grade and is
        // dropped, the first is kept. The whole text is still backed up.
        QTest::newRow("one broken profile")
            << R"([{"id":"1","name":"a","avatar":"x","grade":1},{"id":"2","name":"b"}])" << 1;
    }

    void unreadableValuesAreKeptAside()
    {
        QFETCH(QString, stored);
        QFETCH(int, profilesLeft);
        test::MemoryStore store;
        store.values.insert("profiles", stored);
        // Takes the first backup key in advance, so the notifier has to find a free one.
        store.values.insert("profiles.unreadable", "an earlier backup");
        // Besides silencing the warning, this makes the test fail when the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Stored profiles unreadable"));
        ProfilesNotifier profiles(store);
        QCOMPARE(profiles.state().profiles.size(), profilesLeft);
        // The earlier backup is not overwritten; the text goes to the next key.
        QCOMPARE(store.values.value("profiles.unreadable"), QStringLiteral("an earlier backup"));
        QCOMPARE(store.values.value("profiles.unreadable.2"), stored);
        // Loading the same text again does not back it up twice.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("already kept as profiles.unreadable.2"));
        // The unreadable text is still under its own key after the first load, so this load meets
        // it again and has to recognise the copy already made.
        ProfilesNotifier::load(store);
        QVERIFY(!store.values.contains("profiles.unreadable.3"));
    }

    void settingsJson_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("lang");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("digits");
        // The defaults are Arabic, a rate of 0.42 and Arabic digits. They stand in for a missing
        // key, for null and for an unknown language such as fr, and a whole number is accepted as
        // a rate.
        QTest::newRow("french") << R"({"lang":"fr"})" << int(AppLang::ar) << 0.42 << true;
        QTest::newRow("no rate") << R"({"lang":"en","arabicDigits":false})" << int(AppLang::en) << 0.42 << false;
        QTest::newRow("integer rate") << R"({"speechRate":1})" << int(AppLang::ar) << 1.0 << true;
        QTest::newRow("nulls") << R"({"lang":null,"arabicDigits":null})" << int(AppLang::ar) << 0.42 << true;
    }

    void settingsJson()
    {
        QFETCH(QString, stored);
        QFETCH(int, lang);
        QFETCH(double, rate);
        QFETCH(bool, digits);
        const AppSettings s = AppSettings::fromJson(object(stored));
        QCOMPARE(int(s.lang), lang);
        QCOMPARE(s.speechRate, rate);
        QCOMPARE(s.arabicDigits, digits);
        QVERIFY(s.narration && s.sounds && s.fullScreen);
    }

    void settingsWriteEverySixKeysInOrder()
    {
        QCOMPARE(QString::fromUtf8(AppSettings{}.toJson().toJson()),
                 QStringLiteral(R"({"lang":"ar","arabicDigits":true,"narration":true,"sounds":true,)"
                                R"("speechRate":0.42,"fullScreen":true})"));
        // An empty argument of `copyWith` keeps the present value; the fifth is the speech rate. A
        // whole rate must be written as 1.0 and not 1.
        QCOMPARE(QString::fromUtf8(AppSettings{}.copyWith({}, {}, {}, {}, 1.0).toJson().toJson()),
                 QStringLiteral(R"({"lang":"ar","arabicDigits":true,"narration":true,"sounds":true,)"
                                R"("speechRate":1.0,"fullScreen":true})"));
    }

    void calmModeIsStoredOnlyOnceChosen_data()
    {
        QTest::addColumn<QString>("stored");
        // An int because there are three states: unset, off and on. Null in the stored text counts
        // as unset.
        QTest::addColumn<int>("calm"); // -1 unset
        QTest::newRow("absent") << R"({"lang":"en"})" << -1;
        QTest::newRow("null") << R"({"calmMode":null})" << -1;
        QTest::newRow("chosen on") << R"({"calmMode":true})" << 1;
        QTest::newRow("chosen off") << R"({"calmMode":false})" << 0;
    }

    void calmModeIsStoredOnlyOnceChosen()
    {
        QFETCH(QString, stored);
        QFETCH(int, calm);
        const AppSettings s = AppSettings::fromJson(object(stored));
        QCOMPARE(s.calmMode.has_value(), calm >= 0);
        if (calm >= 0)
            QCOMPARE(*s.calmMode, calm == 1);
        // Written back as read: the key only when chosen, after the six others.
        const QJsonObject written = object(QString::fromUtf8(s.toJson().toJson()));
        QCOMPARE(written.contains("calmMode"), calm >= 0);
        QCOMPARE(AppSettings::fromJson(written), s);
        // The place of the key is checked on the text, since the parsed object no longer knows the
        // written order.
        if (calm >= 0)
            QVERIFY(QString::fromUtf8(s.toJson().toJson()).endsWith(QStringLiteral(R"("fullScreen":true,"calmMode":)")
                                                                    + (calm == 1 ? "true}" : "false}")));
        QCOMPARE(AppSettings{}.copyWith({}, {}, {}, {}, {}, {}, true).calmMode, std::optional<bool>(true));
    }

    void settingsNotifierAppliesEveryChange()
    {
        test::MemoryStore store;
        QList<AppSettings> applied;
        // The callback is called once while the notifier loads and again after each update, with
        // the complete settings and not only the changed value.
        SettingsNotifier settings(store, [&](const AppSettings& s) { applied.append(s); });
        QCOMPARE(applied.size(), 1); // applied when loaded
        QCOMPARE(settings.state(), AppSettings{});
        QVERIFY(store.log.isEmpty());

        settings.update([](const AppSettings& s) { return s.copyWith({}, {}, {}, {}, 0.6); });
        QCOMPARE(applied.size(), 2);
        QCOMPARE(applied.last().fullScreen, true); // every value is applied again
        QCOMPARE(store.log, QStringList{"write settings"});

        SettingsNotifier reloaded(store, {});
        QCOMPARE(reloaded.state().speechRate, 0.6);

        // Valid JSON of the wrong shape is treated like broken text: the defaults are used and the
        // old text is kept under the backup key.
        store.values.insert("settings", "[true]");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Stored settings unreadable"));
        SettingsNotifier recovered(store, {});
        QCOMPARE(recovered.state(), AppSettings{});
        QCOMPARE(store.values.value("settings.unreadable"), QStringLiteral("[true]"));
    }
};

// Runs on a core application without a GUI, which is enough because nothing here makes a widget.
// The moc output is included below because the `Q_OBJECT` class is declared in this source file.
QTEST_GUILESS_MAIN(TestProfilesSettings)
#include "test_profiles_settings.moc"
