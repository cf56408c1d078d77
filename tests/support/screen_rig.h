#pragma once

// What the screen tests bind the same way: the fakes in place of storage,
// speech, sounds and time; content files served from memory; a router of
// stand-in screens that redirects as the program does; and the text
// direction following the language, as the application root sets it; and
// `ScreenRig`, the container of fakes a screen test's rig starts from.

#include "content/content_repository.h"
#include "core/animation_providers.h"
#include "core/providers/providers.h"
#include "core/router/redirect.h"
#include "core/router/router.h"
#include "core/settings_notifier.h"
#include "core/voice_providers.h"
#include "fake_narrator.h"
#include "memory_store.h"
#include "models/errors.h"
#include "platform/animation/frame_clock.h"
#include "platform/scheduler.h"
#include "platform/wall_clock.h"

#include <QApplication>
#include <QHash>

#include <memory>

namespace tiko::test {

inline void bindFakes(ProviderContainer& c, std::shared_ptr<MemoryStore> store, std::shared_ptr<FakeNarrator> narrator,
                      std::shared_ptr<FakeSoundEffects> sfx, std::shared_ptr<VirtualScheduler> clock)
{
    c.overrideWithValue<KeyValueStore>(storeProvider(), std::move(store));
    c.overrideWithValue<Narrator>(narratorProvider(), std::move(narrator));
    c.overrideWithValue<SoundEffects>(sfxProvider(), std::move(sfx));
    c.overrideWithValue<Scheduler>(schedulerProvider(), std::move(clock));
}

// The content repository reads `files` at each load, so a test may change
// them after binding; `files` must outlive the container. Any other path
// fails as a missing asset does. The voice lines read them on a thread of
// their own: change them only before the lines are first read.
inline void serveContent(ProviderContainer& c, const QHash<QString, QString>& files)
{
    c.overrideWith(contentRepositoryProvider(), [&files](ProviderContainer&) {
        return std::make_shared<ContentRepository>([&files](const QString& path) {
            if (!files.contains(path))
                return Future<QString>::failedWith(ArgumentError("Unable to load asset: " + path));
            return Future<QString>::ready(files.value(path));
        });
    });
}

// Empty widgets at `standIns`, the routes `real` makes beside them, and the
// program's redirect on every navigation and every change of the profiles.
inline void routeToStandIns(ProviderContainer& c, QStringList standIns,
                            std::function<QList<Route>(ProviderContainer&)> real = {})
{
    c.overrideWith(routerProvider(), [standIns, real](ProviderContainer& c) {
        ProfilesNotifier& profiles = c.read(profilesProvider());
        QList<Route> routes;
        for (const QString& path : standIns)
            routes.append({path, [](const RouteMatch&) { return new QWidget; }});
        if (real)
            routes.append(real(c));
        auto router = std::make_shared<Router>(routes, [&profiles](const QString& at) {
            return redirectFor(at, profiles.state(), profiles.history().today());
        });
        QObject::connect(&profiles, &NotifierBase::changed, router.get(), &Router::refresh);
        return router;
    });
}

// The application's layout direction follows the language while it lives.
class DirectionFollowsLanguage {
public:
    explicit DirectionFollowsLanguage(ProviderContainer& c)
    {
        ValueNotifier<AppLang>& lang = c.read(uiLangProvider());
        apply(lang.value());
        m_connection = QObject::connect(&lang, &NotifierBase::changed, [&lang] { apply(lang.value()); });
    }
    ~DirectionFollowsLanguage()
    {
        QObject::disconnect(m_connection);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
    DirectionFollowsLanguage(const DirectionFollowsLanguage&) = delete;
    DirectionFollowsLanguage& operator=(const DirectionFollowsLanguage&) = delete;

private:
    static void apply(AppLang lang)
    {
        QApplication::setLayoutDirection(isRightToLeft(lang) ? Qt::RightToLeft : Qt::LeftToRight);
    }
    QMetaObject::Connection m_connection;
};

// The fakes bound on a container of their own, and what the screen tests
// ask of it. A test's rig derives from it and adds its content, its routes
// and its screens; nothing here is read before the derived rig's binds but
// the frame clock.
struct ScreenRig {
    enum class Motion { finished, running };

    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    std::shared_ptr<FakeNarrator> narrator = std::make_shared<FakeNarrator>();
    std::shared_ptr<FakeSoundEffects> sfx = std::make_shared<FakeSoundEffects>();
    std::shared_ptr<VirtualScheduler> clock = std::make_shared<VirtualScheduler>();
    // Local time running with `clock`; a test may move its start before the
    // profiles are first read.
    std::shared_ptr<SchedulerWallClock> wallClock =
        std::make_shared<SchedulerWallClock>(*clock, QDateTime(QDate(2027, 1, 4), QTime(16, 0)));
    ProviderContainer container;

    // `finished`: every animation is at its end as soon as it starts.
    explicit ScreenRig(Motion motion = Motion::finished)
    {
        bindFakes(container, store, narrator, sfx, clock);
        container.overrideWithValue<WallClock>(wallClockProvider(), wallClock);
        if (motion == Motion::finished)
            container.read(frameClockProvider()).setFinishAll(true);
    }
    ScreenRig(const ScreenRig&) = delete;
    ScreenRig& operator=(const ScreenRig&) = delete;

    Router& router() { return container.read(routerProvider()); }
    ProfilesNotifier& profiles() { return container.read(profilesProvider()); }
    SettingsNotifier& settings() { return container.read(settingsProvider()); }

    void setLang(AppLang lang, bool arabicDigits = true)
    {
        settings().update([=](const AppSettings& s) { return s.copyWith(lang, arabicDigits); });
    }

    // Lets screens that were replaced go and the events they posted run.
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

} // namespace tiko::test
