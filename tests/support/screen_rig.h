#pragma once

// What the screen tests bind the same way: the fakes in place of storage,
// speech, sounds and time; content files served from memory; a router of
// stand-in screens that redirects as the program does; and the text
// direction following the language, as the application root sets it.

#include "content/content_repository.h"
#include "core/providers/providers.h"
#include "core/router/redirect.h"
#include "core/router/router.h"
#include "core/voice_providers.h"
#include "fake_narrator.h"
#include "memory_store.h"
#include "models/errors.h"
#include "platform/scheduler.h"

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
        auto router = std::make_shared<Router>(
            routes, [&profiles](const QString& at) { return redirectFor(at, profiles.state()); });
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

} // namespace tiko::test
