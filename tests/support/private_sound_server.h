#pragma once

// A PulseAudio server of a test's own, in a temporary runtime folder: a null
// sink with a 440 Hz tone playing into it, and a virtual microphone "mic"
// that hears what the sink plays, so a recording holds real sound. The test
// process is pointed at it before Qt Multimedia first loads (Qt connects to
// a sound server once per process), and the server is killed with the
// object.

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace tiko::test {

class PrivateSoundServer {
public:
    PrivateSoundServer() = default;
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    ~PrivateSoundServer()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(5000);
    }

    // Starts the server; "" once it answers, else why it could not be had.
    QString start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty())
            return QStringLiteral("pulseaudio is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
            return QStringLiteral("pactl (pulseaudio-utils) is not installed");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("HOME"), m_runtime.path());
        env.remove(QStringLiteral("PULSE_SERVER"));
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(program, {
            QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
            QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
            QStringLiteral("--load=module-null-sink sink_name=nullsink"),
            QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1"),
            QStringLiteral("--load=module-sine sink=nullsink frequency=440"),
            microphoneModule(),
        });
        if (!m_server.waitForStarted(5000))
            return QStringLiteral("pulseaudio did not start: ") + m_server.errorString();
        const QString socket = m_runtime.path() + QStringLiteral("/pulse/native");
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(socket) || m_server.state() == QProcess::NotRunning; },
                             20000) ||
            !QFileInfo::exists(socket))
            return QStringLiteral("pulseaudio did not come up");
        m_address = QStringLiteral("unix:") + socket;
        qputenv("PULSE_SERVER", m_address.toUtf8());
        if (!pactl({QStringLiteral("set-default-source"), QStringLiteral("mic")}))
            return QStringLiteral("pulseaudio does not answer pactl");
        return {};
    }

    // Runs pactl against this server; true when it succeeded.
    bool pactl(const QStringList& arguments) const
    {
        QProcess pactl;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), m_address);
        pactl.setProcessEnvironment(env);
        pactl.start(QStringLiteral("pactl"), arguments);
        return pactl.waitForFinished(10000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
    }

    // The microphone goes, as when it is unplugged, and comes back.
    bool unplugMicrophone() const
    {
        return pactl({QStringLiteral("unload-module"), QStringLiteral("module-remap-source")});
    }
    bool plugMicrophone() const
    {
        const QString module = microphoneModule().mid(QStringLiteral("--load=").size());
        return pactl(QStringList{QStringLiteral("load-module")} + module.split(QLatin1Char(' '))) &&
               pactl({QStringLiteral("set-default-source"), QStringLiteral("mic")});
    }
    // A suspended source takes no new listener: opening it waits, as a
    // device held by another program does.
    bool holdMicrophone(bool held) const
    {
        return pactl({QStringLiteral("suspend-source"), QStringLiteral("mic"), held ? QStringLiteral("1")
                                                                                   : QStringLiteral("0")});
    }

private:
    static QString microphoneModule()
    {
        return QStringLiteral("--load=module-remap-source source_name=mic master=nullsink.monitor "
                              "source_properties=device.description=VirtualMicrophone");
    }

    QTemporaryDir m_runtime;
    QProcess m_server;
    QString m_address;
};

} // namespace tiko::test
