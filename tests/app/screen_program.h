/*
 * Runs the whole application in a test window on an in-memory store, a fake voice and a fake
 * recorder, then inspects the widgets it produced. Program binds the fakes, sets the language,
 * starts the root and settles it; its helpers then navigate or prepare a child's profile. The
 * functions after it walk a finished widget tree and return one line of text per problem, so an
 * empty list means the screen passed. They read real geometry, so the layout has to be settled
 * before they are called.
 */
#pragma once

// The application on fakes in a window of a chosen size, and the checks that
// a screen is whole: shared by the layout test and the shipped-lessons test.

#include "app.h"
#include "core/providers/providers.h"
#include "core/theme.h"
#include "core/voice/voice_lines_provider.h"
#include "core/voice_providers.h"
#include "fake_audio_recorder.h"
#include "fake_narrator.h"
#include "features/lesson/lesson_screen.h"
#include "features/voice/voice_studio_platform.h"
#include "memory_store.h"
#include "program_root.h"
#include "core/animation_providers.h"
#include "platform/animation/frame_clock.h"
#include "widgets/primary_button.h"
#include "widgets/prompt_text.h"
#include "widgets/text_field.h"
#include "features/lesson/lesson_player.h"
#include "features/world_map/world_map.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>


#include <functional>

namespace tiko::test {

// A file that can't be opened and an empty file both give an empty string; the content loader
// below treats either as missing.
inline QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The application on fakes in a window of a chosen size, with the shipped
// content, assets and fonts.
struct Program : ProgramRoot {
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    RecorderLog recorder;
    QTemporaryDir recordings;
    QWidget window;

    Program(AppLang lang, QSize size, const QHash<QString, QString>& content)
    {
        // All the overrides and the settings change come before start(), so the root finds the
        // fakes and the chosen language from its first read.
        ProviderContainer& c = *bindings;
        c.overrideWithValue<KeyValueStore>(storeProvider(), store);
        bindFakeVoice();
        c.overrideWithValue(voiceStudioPlatformProvider(), std::make_shared<VoiceStudioPlatform>(VoiceStudioPlatform{
            [this] { return std::unique_ptr<AudioRecorder>(std::make_unique<FakeAudioRecorder>(recorder)); },
            [](const QString&) { return true; },
        }));
        // Clips live in the temporary folder, which goes away with this object. The library is
        // handed over as an already completed future, so there is no load to wait for.
        const ClipLibrary library({}, recordings.path());
        c.overrideWithValue(clipLibraryProvider(),
                            std::make_shared<AsyncValue<ClipLibrary>>(Future<ClipLibrary>::ready(library)));
        const QString assets = AssetBundle().root();
        // Captured by value, because the loader is called after this constructor's locals are
        // gone.
        c.overrideWith(contentRepositoryProvider(), [assets, content](ProviderContainer&) {
            return std::make_shared<ContentRepository>([assets, content](const QString& path) {
                // An entry in `content` wins over the shipped file of the same path, even when its
                // text is empty. Otherwise "assets/a.json" loses its first six characters and
                // becomes the bundle's root plus "/a.json".
                if (content.contains(path))
                    return Future<QString>::ready(content.value(path));
                // "assets/..." is the bundle's root.
                const QString text = readText(assets + path.mid(int(qstrlen("assets"))));
                if (text.isEmpty())
                    return Future<QString>::failedWith(ArgumentError("Unable to load asset: " + path));
                return Future<QString>::ready(text);
            });
        });
        // Sets the language and turns full screen off, so that the window keeps the size asked
        // for; the empty arguments leave the other settings as they are.
        c.read(settingsProvider()).update([lang](const AppSettings& s) { return s.copyWith(lang, {}, {}, {}, {}, false); });
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&start(size, &window));
        window.resize(size);
        window.show();
        settle();
    }
    // Runs before the members are destroyed, so the root goes while the window, the recorder log
    // and the recordings folder still exist.
    ~Program() { root.reset(); }

    // Moves the animation clock by `ms` in one jump, then lets the consequences play out. One
    // round is not enough, since a handler may post further events or deletions.
    void settle(int ms = 0)
    {
        clock->advance(ms);
        for (int i = 0; i < 4; ++i) {
            // Objects given to deleteLater() can outlast a plain processEvents(), and would then
            // still turn up in findChildren().
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    void go(const QString& path)
    {
        router().go(path);
        settle();
    }

    // Adds a profile and records `stars` results under separate ids: child(3) gives g1-played-0,
    // g1-played-1 and g1-played-2. It does not settle; go() or settle() has to follow before the
    // screen is looked at.
    void child(int stars = 0, int grade = 1)
    {
        profiles().add(QStringLiteral("Salma Abdelrahman"), QStringLiteral("🐱"), grade);
        for (int i = 0; i < stars; ++i)
            profiles().recordResult(QStringLiteral("g1-played-%1").arg(i), 1, 1, 1);
    }

    // The active child's play time for today, a limit of `minutes`, used up.
    void spendTheDay(int minutes = 15)
    {
        const QString id = profiles().state().activeId.value_or(QString());
        profiles().setLimitMinutes(id, minutes);
        LessonPlay play;
        // The play time is in seconds and the limit in minutes: 15 minutes become 900 seconds,
        // exactly the limit.
        play.add(profiles().history().today(), SubjectPlay{minutes * 60, 0, 0, 0, 0});
        profiles().addPlay(id, play);
        settle();
    }

    // Opens a lesson and returns its player, or null when the route ended on another screen or the
    // lesson has no player, so callers have to check.
    LessonPlayer* lesson(const QString& subject, const QString& id)
    {
        go(QStringLiteral("/lesson/%1/%2").arg(subject, id));
        auto* screen = qobject_cast<LessonScreen*>(this->screen());
        if (!screen || !screen->player())
            return nullptr;
        return screen->player();
    }
};

// Names a widget by its path below the window, such as "page/card/QLabel", with the class name
// standing in where no object name is set. The window itself is left out.
inline QString describe(const QWidget* w)
{
    QStringList chain;
    for (const QWidget* at = w; at && !at->isWindow(); at = at->parentWidget())
        chain.prepend(at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                                 : at->objectName());
    return chain.join(QLatin1Char('/'));
}

// A rectangle at 10, 20 of 300 by 40 reads "10,20 300x40".
inline QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// True for the content of a scroll area, which may rightly be larger than its parent. The viewport
// check matters because other children of the area, such as the holders of its scroll bars, have
// the same grandparent.
inline bool scrollsInViewport(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    const auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    return area && area->viewport() == parent;
}

// What of `top` is cut: widgets reaching outside their parent, and labels
// and buttons smaller than their text.
inline QStringList cutIn(QWidget* top)
{
    QStringList problems;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the widget would show if `top` did, so hidden pages are
        // skipped even while `top` itself is not on screen.
        if (w->isWindow() || !w->isVisibleTo(top) || w->width() <= 0 || w->height() <= 0)
            continue;
        const QWidget* parent = w->parentWidget();
        const QRect g = w->geometry();
        // x + width is used because QRect::right() is one less than the true edge. A child at 0 of
        // width 100 just fits a parent of 100.
        if (!scrollsInViewport(w)
            && (g.left() < 0 || g.top() < 0 || g.x() + g.width() > parent->width()
                || g.y() + g.height() > parent->height()))
            problems << describe(w) + " at " + rectText(g) + " outside " + rectText(parent->rect());
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            // A wrapping label is measured at the width it has now, so only its height can fall
            // short; a single-line label must also be wide enough.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            if (label->height() < needed || (!label->wordWrap() && label->width() < label->sizeHint().width()))
                problems << describe(w) + " \"" + label->text() + "\" " + rectText(g) + " needs "
                                + QString::number(label->sizeHint().width()) + "x" + QString::number(needed);
        }
        if (auto* prompt = qobject_cast<PromptText*>(w);
            prompt && !prompt->text().isEmpty() && prompt->height() < prompt->heightForWidth(prompt->width()))
            problems << describe(w) + " \"" + prompt->text() + "\" " + rectText(g) + " needs "
                            + QString::number(prompt->heightForWidth(prompt->width())) + " high";
        if (auto* button = qobject_cast<PrimaryButton*>(w);
            button && (button->width() < button->sizeHint().width() || button->height() < button->sizeHint().height()))
            problems << describe(w) + " " + rectText(g) + " needs " + QString::number(button->sizeHint().width()) + "x"
                            + QString::number(button->sizeHint().height());
    }
    return problems;
}

// Only the world map is a path to scroll along; anywhere else a sideways
// scroll hides a part of the screen.
// The controls of `screen` that take keyboard focus and that a screen
// reader would find without a name.
inline QStringList unnamedControlsIn(QWidget* screen)
{
    QStringList out;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        // Controls that Tab can't reach are left out, and so are those with a focus proxy, since
        // the proxy takes the focus in their place.
        if (!w->isVisibleTo(screen->window()) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)
            || w->focusProxy())
            continue;
        // Qt owns and caches the interface, so it is not deleted here. A control without one
        // counts as unnamed, as does a name made of spaces.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(w);
        if (!read || read->text(QAccessible::Name).trimmed().isEmpty())
            out.append(QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName());
    }
    return out;
}

inline QStringList sidewaysScrollIn(QWidget* screen)
{
    QStringList problems;
    // A maximum of 0 means the content fits; 40 means that 40 pixels of it lie out of view.
    for (QAbstractScrollArea* area : screen->findChildren<QAbstractScrollArea*>())
        if (area->isVisibleTo(screen) && !qobject_cast<WorldMap*>(area) && area->horizontalScrollBar()->maximum() > 0)
            problems << describe(area) + " scrolls sideways by " + QString::number(area->horizontalScrollBar()->maximum());
    return problems;
}

} // namespace tiko::test
