#pragma once

// The running program for end-to-end tests: the root with its router and
// screens, reading an assets folder of the test's own and a store the test
// chooses. Speech and sounds are fakes unless a test binds the platform.

#include "core/theme.h"
#include "memory_store.h"
#include "program_root.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>

namespace tiko::test {

// A folder laid out like the shipped assets: the files a test writes, plus
// any of the shipped folders it asks for (fonts, images, audio).
class TestAssets {
public:
    explicit TestAssets(const QStringList& shippedFolders = {QStringLiteral("fonts"), QStringLiteral("images"),
                                                             QStringLiteral("audio")})
    {
        // Copied, not linked: a link made by QFile::link on Windows is a
        // shortcut file, which the asset bundle cannot read through.
        const QDir shipped(AssetBundle().root());
        for (const QString& folder : shippedFolders) {
            std::error_code failed;
            std::filesystem::copy(std::filesystem::path(shipped.filePath(folder).toStdU16String()),
                                  std::filesystem::path((root() + QLatin1Char('/') + folder).toStdU16String()),
                                  std::filesystem::copy_options::recursive, failed);
            if (failed)
                qWarning().noquote() << "Shipped assets not copied:" << folder << QString::fromStdString(failed.message());
        }
    }

    QString root() const { return m_dir.path(); }

    void write(const QString& relativePath, const QString& text) const
    {
        const QString path = root() + QLatin1Char('/') + relativePath;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(text.toUtf8());
    }

private:
    QTemporaryDir m_dir;
};

// Every log line written while it lives.
class LogCapture {
public:
    LogCapture()
    {
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }

    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    int count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& line : lines())
            n += line.startsWith(prefix) ? 1 : 0;
        return n;
    }

private:
    static LogCapture*& current()
    {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (LogCapture* c = current()) {
            QMutexLocker lock(&c->m_mutex);
            c->m_lines.append(message);
            lock.unlock();
            if (c->m_previous)
                c->m_previous(type, context, message);
        }
    }

    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

struct ProgramRig : ProgramRoot {
    ProgramRig(std::shared_ptr<KeyValueStore> store, const QString& assetsRoot)
    {
        bindings->overrideWithValue<KeyValueStore>(storeProvider(), std::move(store));
        bindings->overrideWithValue(assetBundleProvider(), std::make_shared<AssetBundle>(assetsRoot));
    }

    // Starts the program's root, shown in a window of the usual size.
    VaredWithTikoApp& start()
    {
        // The program registers its fonts before its first screen; so does
        // the rig, once, from the shipped folder (a test's own folder is
        // gone when the test ends, the fonts' files are read later).
        // Without them there may be no font at all (Windows offscreen).
        static const int fonts = loadAppFonts(AssetBundle().root() + QStringLiteral("/fonts"));
        Q_UNUSED(fonts);
        ProgramRoot::start();
        QApplication::processEvents();
        return *root;
    }

    ProviderContainer& services() { return container(); }

    // Lets queued work (screens built later, the next frame) happen.
    void settle()
    {
        clock->advance(0);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace tiko::test
