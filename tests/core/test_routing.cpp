/*
 * Checks where a location is redirected for a given set of profiles, how a path is matched against
 * a pattern, and how a router's stack moves under both. The first test runs the redirect function
 * alone over a table of cases. The last one hands the same function to a real router with stub
 * pages, then changes the profiles between steps and checks which screen is left on the stack.
 */
#include "core/router/paths.h"
#include "core/router/redirect.h"
#include "core/router/router.h"

#include <QStackedWidget>
#include <QtTest>

using namespace tiko;

namespace {

// Ids are the positions in the list, "0", "1" and so on, and an active child is always "0". Ask
// for an active child only with at least one profile, or the active id names nobody in the list.
ProfilesState stateOf(int profiles, bool active)
{
    ProfilesState s;
    for (int i = 0; i < profiles; ++i) {
        Profile p;
        p.id = QString::number(i);
        s.profiles.append(p);
    }
    if (active)
        s.activeId = QStringLiteral("0");
    return s;
}

// Every route builds a bare widget and notes its location in the caller's list. The builders keep
// the pointer to that list, so it has to outlive the routes and any router made from them.
QList<Route> pages(QStringList* built)
{
    QList<Route> routes;
    for (const char* pattern : {"/", "/profiles", "/onboarding", "/home", "/rewards", "/parents", "/voice-studio",
                                "/subject/:subject", "/lesson/:subject/:lessonId"}) {
        routes.append({QString::fromLatin1(pattern), [built](const RouteMatch& m) {
                           built->append(m.location);
                           auto* w = new QWidget;
                           // Leaves the lesson id on the widget so that a test can see which
                           // parameters reached the page.
                           w->setProperty("params", QVariant::fromValue(m.params.value("lessonId")));
                           return w;
                       }});
    }
    return routes;
}

} // namespace

class TestRouting : public QObject {
    Q_OBJECT

private slots:
    void redirects_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("profiles");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("expected"); // empty: stay
        QTest::newRow("first start") << "/" << 0 << false << "/onboarding";
        QTest::newRow("no profiles, picker") << "/profiles" << 0 << false << "/onboarding";
        QTest::newRow("no profiles, parents") << "/parents" << 0 << false << "";
        QTest::newRow("no profiles, onboarding") << "/onboarding" << 0 << false << "";
        QTest::newRow("no profiles, studio") << "/voice-studio" << 0 << false << "";
        QTest::newRow("active child, root") << "/" << 2 << true << "/home";
        QTest::newRow("nobody active, root") << "/" << 2 << false << "/profiles";
        QTest::newRow("nobody active, studio") << "/voice-studio" << 1 << false << "";
        QTest::newRow("nobody active, parents") << "/parents" << 1 << false << "";
        QTest::newRow("nobody active, rewards") << "/rewards" << 1 << false << "/profiles";
        QTest::newRow("nobody active, lesson") << "/lesson/math/a" << 1 << false << "/profiles";
        QTest::newRow("active child, lesson") << "/lesson/math/a" << 1 << true << "";
        QTest::newRow("active child, onboarding") << "/onboarding" << 1 << true << "";
        // The progress page names its child in the path, so it needs nobody active. The next row
        // stays too, although no profile has the id "0": the redirect does not look the child up.
        QTest::newRow("nobody active, progress") << "/progress/0" << 1 << false << "";
        QTest::newRow("no profiles, progress") << "/progress/0" << 0 << false << "";
        // An empty id, or a second segment after it, is not a progress page, so these two rows
        // fall under the usual rule for nobody active.
        QTest::newRow("progress of nobody") << "/progress/" << 1 << false << "/profiles";
        QTest::newRow("progress, two segments") << "/progress/0/x" << 1 << false << "/profiles";
    }

    void redirects()
    {
        QFETCH(QString, location);
        QFETCH(int, profiles);
        QFETCH(bool, active);
        QFETCH(QString, expected);
        // No redirect becomes an empty string, which is how the table writes "stay".
        QCOMPARE(redirectFor(location, stateOf(profiles, active)).value_or(QString()), expected);
    }

    void matchesParameters()
    {
        const auto m = Router::match("/lesson/:subject/:lessonId", "/lesson/science/g1%20plants?x=1");
        QVERIFY(m);
        QCOMPARE(m->params.value("subject"), QStringLiteral("science"));
        QCOMPARE(m->params.value("lessonId"), QStringLiteral("g1 plants"));
        // A parameter needs a segment of its own, and fixed text must match the whole segment, not
        // just its beginning.
        QVERIFY(!Router::match("/subject/:subject", "/subject"));
        QVERIFY(!Router::match("/home", "/homes"));
        // A child id stays one segment whatever it holds.
        const QString id = QStringLiteral("a/b?c d%");
        const auto progress = Router::match("/progress/:childId", paths::progress(id));
        QVERIFY(progress);
        QCOMPARE(progress->params.value("childId"), id);
        QCOMPARE(paths::progressChildId(paths::progress(id)), id);
    }

    void navigatesAndFollowsTheProfiles()
    {
        ProfilesState state = stateOf(0, false);
        QStringList built;
        // The redirect reads the local state by reference, so each assignment to it below counts
        // from the router's next move or refresh.
        Router router(pages(&built), [&](const QString& at) { return redirectFor(at, state); });
        QCOMPARE(router.location(), QStringLiteral("/onboarding"));
        QStackedWidget* view = router.view();

        state = stateOf(1, true);
        router.refresh(); // onboarding stays open with an active child
        QCOMPARE(router.location(), QStringLiteral("/onboarding"));
        // Going replaces the whole stack and pushing adds to it, so onboarding is no longer
        // underneath.
        router.go("/home");
        router.push("/subject/math");
        router.push("/lesson/math/unknown-id");
        QCOMPARE(router.stack(), (QStringList{"/home", "/subject/math", "/lesson/math/unknown-id"}));
        QCOMPARE(router.currentScreen()->property("params").toString(), QStringLiteral("unknown-id"));
        QCOMPARE(view->currentWidget(), router.currentScreen());

        // After a lesson the map is the only screen.
        router.go("/subject/math");
        QCOMPARE(router.stack(), QStringList{"/subject/math"});
        router.pop(); // nothing below: stays
        QCOMPARE(router.location(), QStringLiteral("/subject/math"));

        router.push("/rewards");
        router.pop();
        QCOMPARE(router.location(), QStringLiteral("/subject/math"));

        // Clearing the active child moves a play screen to the picker.
        state = stateOf(1, false);
        router.refresh();
        QCOMPARE(router.stack(), QStringList{"/profiles"});
        router.push("/parents");
        state = stateOf(0, false); // the last child deleted from the parents' area
        router.refresh();
        QCOMPARE(router.location(), QStringLiteral("/parents"));
        router.pop(); // leaving the parents' area passes the redirect
        // The picker was below, but with no profiles left it redirects to onboarding.
        QCOMPARE(router.stack(), QStringList{"/onboarding"});
    }
};

QTEST_MAIN(TestRouting)
#include "test_routing.moc"
