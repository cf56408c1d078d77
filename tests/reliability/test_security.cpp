// Security checks of the running program: a child's name is only ever text,
// the file browser gets the folder as one argument and no shell, and the
// program opens no network connection.

#include "program_rig.h"

#include "features/parents/parents_gate.h"
#include "features/parents/parents_screen.h"
#include "features/voice/voice_studio_platform.h"
#include "widgets/elided_label.h"
#include "widgets/tappable.h"
#include "widgets/text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>
#include <QtTest>

#include <csignal>

using namespace tiko;
using namespace tiko::test;

namespace {

// Names that would turn bold or load a picture if read as markup.
const QString kBoldName = QStringLiteral("<b>x</b>");
const QString kImageName = QStringLiteral("<img src=y>");
// Texts of a content file that look like markup.
const QString kUnitTitle = QStringLiteral("<u>unit</u>");
const QString kLessonTitle = QStringLiteral("<i>lesson</i>");
const QString kPrompt = QStringLiteral("<h1>pick</h1>");
const QString kOption = QStringLiteral("<b>one</b>");
const QString kMarkupMath = QStringLiteral(R"({"grade":2,"subject":"math","units":[{"id":"u1",
  "title":{"ar":"<u>unit</u>","en":"<u>unit</u>"},"lessons":[
  {"id":"l1","title":{"ar":"<i>lesson</i>","en":"<i>lesson</i>"},"intro":"<i>lesson</i>","activities":[
    {"type":"multipleChoice","prompt":"<h1>pick</h1>","count":1,
     "pool":[{"options":["<b>one</b>","two"],"answer":0,"hint":"<h1>pick</h1>"}]}]}]}]})");

QString describe(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

bool readsMarkup(const QLabel& label)
{
    switch (label.textFormat()) {
    case Qt::PlainText: return false;
    case Qt::AutoText: return Qt::mightBeRichText(label.text());
    default: return true;
    }
}

QList<QWidget*> everyWidget(QWidget* root)
{
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    return all;
}

// Every place under `root` that would read `name` as markup instead of
// showing it: a label taking it as rich text, a tool tip holding it raw.
QStringList readsAsMarkup(QWidget* root, const QString& name)
{
    QStringList found;
    for (QWidget* w : everyWidget(root)) {
        if (auto* label = qobject_cast<QLabel*>(w); label && label->text().contains(name) && readsMarkup(*label))
            found.append(describe(w) + QStringLiteral(" label: ") + label->text());
        for (const QString& tip : {w->toolTip(), w->whatsThis()})
            if (tip.contains(name) && Qt::mightBeRichText(tip))
                found.append(describe(w) + QStringLiteral(" tip: ") + tip);
    }
    return found;
}

// The text shows `name`, or its start cut with an ellipsis where room is short.
bool showsText(const QString& text, const QString& name)
{
    if (text.contains(name))
        return true;
    return text.size() > 1 && text.endsWith(QChar(0x2026)) && name.startsWith(text.chopped(1));
}

// How many widgets under `root` show `name` as it is.
int showsLiterally(QWidget* root, const QString& name)
{
    int shown = 0;
    for (QWidget* w : everyWidget(root)) {
        if (!w->isVisibleTo(root))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            shown += showsText(label->text(), name) && !readsMarkup(*label) ? 1 : 0;
        else if (auto* elided = qobject_cast<ElidedLabel*>(w)) // drawn as text
            shown += showsText(elided->shownText(), name) ? 1 : 0;
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown += button->text().contains(name) ? 1 : 0;
    }
    return shown;
}

// Writes a stand-in for a program: it records its arguments, one a line.
QString fakeProgram(const QString& folder, const QString& name, const QString& log)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1.tmp'\nmv '%1.tmp' '%1'\n").arg(log).toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    return path;
}

// A traced socket call that addresses anything but this machine: local
// sockets, the kernel's own and the loopback addresses stay here.
bool reachesNetwork(const QString& call)
{
    static const QRegularExpression address(
        QStringLiteral("^\\d+ +(connect|bind|sendto|sendmsg)\\(.*sa_family=(AF_[A-Z0-9]+)(.*)$"));
    const QRegularExpressionMatch m = address.match(call);
    if (!m.hasMatch())
        return false;
    const QString family = m.captured(2);
    const QString rest = m.captured(3);
    if (family == QLatin1String("AF_UNIX") || family == QLatin1String("AF_LOCAL") || family == QLatin1String("AF_NETLINK"))
        return false;
    if (family == QLatin1String("AF_INET"))
        return !rest.contains(QLatin1String("inet_addr(\"127."));
    if (family == QLatin1String("AF_INET6"))
        return !rest.contains(QLatin1String("\"::1\""));
    return true;
}

// Ends what the traced program left behind (the system's speech service
// starts a server of its own on first use), by process id: every process
// that runs with the test's private HOME.
void endProcessesWithHome(const QString& home)
{
#ifdef Q_OS_LINUX
    const QByteArray marker = "HOME=" + home.toUtf8();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool number = false;
        const int id = pid.toInt(&number);
        if (!number || id == QCoreApplication::applicationPid())
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(marker))
            ::kill(id, SIGKILL);
    }
#else
    Q_UNUSED(home);
#endif
}

} // namespace

class TestSecurity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void childNamesAreShownAsText()
    {
        TestAssets assets;
        assets.write(QStringLiteral("content/grade2/math.json"), kMarkupMath);
        ProgramRig program(std::make_shared<MemoryStore>(), assets.root());
        VaredWithTikoApp& root = program.start();
        ProfilesNotifier& profiles = program.services().read(profilesProvider());
        profiles.add(kBoldName, QStringLiteral("🐱"), 1);
        profiles.add(kImageName, QStringLiteral("🐶"), 2); // the active one
        program.settle();

        const auto checkScreen = [&](const QString& path, const QStringList& shownNames) {
            for (const QString& name : {kBoldName, kImageName, kUnitTitle, kLessonTitle, kPrompt, kOption}) {
                const QStringList markup = readsAsMarkup(&root, name);
                QVERIFY2(markup.isEmpty(), qPrintable(path + QStringLiteral(": ") + markup.join(QStringLiteral("; "))));
            }
            for (const QString& name : shownNames)
                QVERIFY2(showsLiterally(&root, name) > 0, qPrintable(path + QStringLiteral(" does not show ") + name));
        };

        program.router().go(QStringLiteral("/home"));
        program.settle();
        checkScreen(QStringLiteral("/home"), {kImageName});

        program.router().go(QStringLiteral("/profiles"));
        program.settle();
        checkScreen(QStringLiteral("/profiles"), {kBoldName, kImageName});

        program.router().go(QStringLiteral("/parents"));
        program.settle();
        auto* parents = qobject_cast<ParentsScreen*>(program.screen());
        QVERIFY(parents && parents->gate());
        parents->gate()->answerField()->setText(QString::number(parents->gate()->a() * parents->gate()->b()));
        parents->gate()->check();
        program.settle();
        QVERIFY(parents->isUnlocked());
        checkScreen(QStringLiteral("/parents"), {kBoldName, kImageName});
        // The question before a child is deleted names the child.
        auto* remove = parents->findChild<Tappable*>(QStringLiteral("deleteProfile"));
        QVERIFY(remove);
        QTest::mouseClick(remove, Qt::LeftButton, {}, remove->rect().center());
        program.settle();
        QVERIFY(root.findChild<QWidget*>(QStringLiteral("deleteDialog")));
        checkScreen(QStringLiteral("the delete question"), {kBoldName});

        program.router().go(QStringLiteral("/rewards"));
        program.settle();
        checkScreen(QStringLiteral("/rewards"), {});

        // Texts from a content file are text as well (the active child is in grade 2).
        program.router().go(QStringLiteral("/subject/math"));
        program.settle();
        checkScreen(QStringLiteral("/subject/math"), {});
        program.router().go(QStringLiteral("/lesson/math/l1"));
        program.settle();
        checkScreen(QStringLiteral("the lesson's start"), {kLessonTitle});
        auto* go = program.screen()->findChild<QAbstractButton*>(QStringLiteral("letsGoButton"));
        QVERIFY(go);
        go->click();
        program.settle();
        checkScreen(QStringLiteral("the lesson's question"), {});
    }

    void fileBrowserGetsTheFolderAsOneArgument()
    {
#ifndef Q_OS_UNIX
        QSKIP("the stand-in file browser is a shell script");
#endif
        // A folder name that a shell would split, expand and run.
        QTemporaryDir bin;
        QTemporaryDir base;
        const QString marker = base.path() + QStringLiteral("/ran");
        const QString folder = base.path() + QStringLiteral("/tiko voice; touch '") + marker
            + QStringLiteral("' $(touch '") + marker + QStringLiteral("') `touch '") + marker + QStringLiteral("'` *");
        QVERIFY(QDir().mkpath(folder));
        const QString log = base.path() + QStringLiteral("/arguments");
        const FileBrowserCommand command = fileBrowserCommand(folder);
        fakeProgram(bin.path(), command.program, log);
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ':' + oldPath);
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", oldPath); });

        openInFileBrowser(folder);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(log), 10000);
        QFile in(log);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("1"));
        QCOMPARE(lines.value(1), QDir::toNativeSeparators(folder));
        QVERIFY(!QFileInfo::exists(marker));
    }

    void noNetworkConnections()
    {
#ifndef Q_OS_LINUX
        QSKIP("traced with strace, on Linux");
#endif
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        QTemporaryDir home;
        const QString trace = home.path() + QStringLiteral("/connect.log");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path()); // its own single-instance lock
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        // The speech library starts a server of its own where none answers;
        // it is kept in the test's folder and ended with everything else.
        env.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + home.path() + QStringLiteral("/speech.sock"));
        const auto endLeftovers = qScopeGuard([&] { endProcessesWithHome(home.path()); });
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-e"),
                               QStringLiteral("trace=socket,connect,bind,sendto,sendmsg"), QStringLiteral("-o"), trace,
                               QStringLiteral(TIKO_PROGRAM)});
        QVERIFY(program.waitForStarted());
        // A few seconds of the program: start-up, settings, speech, sounds, fonts.
        QTest::qWait(4000);
        QVERIFY2(program.state() == QProcess::Running, program.readAll().constData());
        program.terminate();
        if (!program.waitForFinished(5000)) {
            program.kill();
            program.waitForFinished(5000);
        }
        QFile in(trace);
        QVERIFY2(in.open(QIODevice::ReadOnly), "strace wrote no trace (ptrace not allowed here?)");
        const QStringList calls = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The single-instance channel is a local socket: seeing it proves the
        // trace follows the program.
        QVERIFY2(!calls.filter(QRegularExpression(QStringLiteral("^\\d+ +socket\\(AF_(UNIX|LOCAL)"))).isEmpty(),
                 qPrintable(calls.join(QLatin1Char('\n'))));
        // Local sockets (the speech and sound services, the single-instance
        // channel) and the kernel's own are fine; nothing may reach a network.
        QStringList network;
        for (const QString& call : calls)
            if (reachesNetwork(call))
                network.append(call);
        QVERIFY2(network.isEmpty(), qPrintable(network.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestSecurity)
#include "test_security.moc"
