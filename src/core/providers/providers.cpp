/*
 * Defines how the program's shared services are built and wired to each other. Each function
 * returns one static provider, whose address is the container's key for the service, so repeated
 * calls must give the same object. A build function reads what it depends on through the
 * container, which builds those first and releases them later; that is why lambdas may hold
 * references to them. Small notifiers follow the settings and the profiles and pass on just the
 * part their watchers need.
 */
#include "core/providers/providers.h"

#include "core/animation_providers.h"
#include "core/router/redirect.h"
#include "core/narrator.h"
#include "core/sfx.h"
#include "core/voice_providers.h"
#include "core/window_mode.h"

namespace tiko {

const Provider<KeyValueStore>& storeProvider()
{
    static const Provider<KeyValueStore> provider{
        "storeProvider", [](ProviderContainer&) -> std::shared_ptr<KeyValueStore> {
            // There is no default store: one must be bound by an override before the first read,
            // or that read throws. The lambda spells out its return type because a body that only
            // throws would be deduced as void.
            throw UnimplementedError(QStringLiteral("storeProvider"));
        }};
    return provider;
}

const Provider<Scheduler>& schedulerProvider()
{
    static const Provider<Scheduler> provider{
        "schedulerProvider", [](ProviderContainer&) { return std::make_shared<QtScheduler>(); }};
    return provider;
}

const Provider<WallClock>& wallClockProvider()
{
    static const Provider<WallClock> provider{
        "wallClockProvider", [](ProviderContainer&) { return std::make_shared<SystemWallClock>(); }};
    return provider;
}

const Provider<MethodChannelRegistry>& methodChannelsProvider()
{
    static const Provider<MethodChannelRegistry> provider{
        "methodChannelsProvider", [](ProviderContainer&) { return std::make_shared<MethodChannelRegistry>(); }};
    return provider;
}

const Provider<AssetBundle>& assetBundleProvider()
{
    static const Provider<AssetBundle> provider{
        "assetBundleProvider", [](ProviderContainer&) { return std::make_shared<AssetBundle>(); }};
    return provider;
}

const Provider<ContentRepository>& contentRepositoryProvider()
{
    static const Provider<ContentRepository> provider{
        "contentRepositoryProvider", [](ProviderContainer& c) {
            AssetBundle& assets = c.read(assetBundleProvider());
            // The loader keeps a reference to the bundle, which was built first and so outlives
            // the repository.
            return std::make_shared<ContentRepository>(
                [&assets](const QString& path) { return assets.loadString(path); });
        }};
    return provider;
}

const FamilyProvider<GradeSubject, AsyncValue<SubjectContent>>& subjectContentProvider()
{
    static const FamilyProvider<GradeSubject, AsyncValue<SubjectContent>> provider{
        "subjectContentProvider", [](ProviderContainer& c, const GradeSubject& key) {
            ContentRepository& repository = c.read(contentRepositoryProvider());
            // The entry is cached at once, while the load may still be running. A failed load
            // stays cached too, until invalidate() drops the key and the next read starts a new
            // one.
            return std::make_shared<AsyncValue<SubjectContent>>(repository.load(key.first, key.second));
        }};
    return provider;
}

namespace {

// Pushes a settings record to the services that depend on it.
void applySettings(ProviderContainer& c, const AppSettings& settings)
{
    // Reading a service here builds it if that has not happened yet, so applying settings may be
    // what creates the narrator or the sounds.
    Narrator& narrator = c.read(narratorProvider());
    narrator.setEnabled(settings.narration);
    narrator.setRate(settings.speechRate);
    c.read(sfxProvider()).setEnabled(settings.sounds);
    WindowMode::setFullScreen(c.read(methodChannelsProvider()), settings.fullScreen);
    c.read(calmMotionProvider()).setChoice(settings.calmMode);
}

} // namespace

const Provider<SettingsNotifier>& settingsProvider()
{
    static const Provider<SettingsNotifier> provider{
        "settingsProvider", [](ProviderContainer& c) {
            return std::make_shared<SettingsNotifier>(c.read(storeProvider()),
                                                      [&c](const AppSettings& s) { applySettings(c, s); });
        }};
    return provider;
}

const Provider<ValueNotifier<AppLang>>& uiLangProvider()
{
    static const Provider<ValueNotifier<AppLang>> provider{
        "uiLangProvider", [](ProviderContainer& c) {
            SettingsNotifier& settings = c.read(settingsProvider());
            auto lang = std::make_shared<ValueNotifier<AppLang>>(settings.state().lang);
            // The new notifier is the context object, so the connection ends with it. The lambda
            // holds a raw pointer because a shared one would keep the notifier alive as long as
            // the connection exists.
            QObject::connect(&settings, &NotifierBase::changed, lang.get(),
                             [&settings, l = lang.get()] { l->set(settings.state().lang); });
            return lang;
        }};
    return provider;
}

const FamilyProvider<AppLang, ValueNotifier<NumFmt>>& numFmtProvider()
{
    static const FamilyProvider<AppLang, ValueNotifier<NumFmt>> provider{
        "numFmtProvider", [](ProviderContainer& c, const AppLang& lang) {
            SettingsNotifier& settings = c.read(settingsProvider());
            // Each entry keeps its language and follows only the digit setting: switching Arabic
            // digits off sets {lang, false} and notifies, while a change of speech rate gives an
            // equal value and stays silent.
            auto fmt = std::make_shared<ValueNotifier<NumFmt>>(NumFmt{lang, settings.state().arabicDigits});
            QObject::connect(&settings, &NotifierBase::changed, fmt.get(), [&settings, lang, f = fmt.get()] {
                f->set(NumFmt{lang, settings.state().arabicDigits});
            });
            return fmt;
        }};
    return provider;
}

const Provider<ProfilesNotifier>& profilesProvider()
{
    static const Provider<ProfilesNotifier> provider{
        "profilesProvider",
        [](ProviderContainer& c) {
            return std::make_shared<ProfilesNotifier>(c.read(storeProvider()), c.read(wallClockProvider()));
        }};
    return provider;
}

const Provider<PlayHistoryNotifier>& playHistoryProvider()
{
    static const Provider<PlayHistoryNotifier> provider{
        "playHistoryProvider", [](ProviderContainer& c) {
            // Built after the profiles, so gone before them: nothing to own.
            return std::shared_ptr<PlayHistoryNotifier>(&c.read(profilesProvider()).history(),
                                                        [](PlayHistoryNotifier*) {});
        }};
    return provider;
}

const Provider<ValueNotifier<std::optional<Profile>>>& activeProfileProvider()
{
    static const Provider<ValueNotifier<std::optional<Profile>>> provider{
        "activeProfileProvider", [](ProviderContainer& c) {
            ProfilesNotifier& profiles = c.read(profilesProvider());
            auto active = std::make_shared<ValueNotifier<std::optional<Profile>>>(profiles.state().active());
            // Watchers hear of a change only when the active record differs; removing another
            // child, for instance, is silent.
            QObject::connect(&profiles, &NotifierBase::changed, active.get(),
                             [&profiles, a = active.get()] { a->set(profiles.state().active()); });
            return active;
        }};
    return provider;
}

const Provider<QList<Route>>& routesProvider()
{
    // Empty unless overridden, which must happen before the router is built from it.
    static const Provider<QList<Route>> provider{"routesProvider",
                                                 [](ProviderContainer&) { return std::make_shared<QList<Route>>(); }};
    return provider;
}

const Provider<Router>& routerProvider()
{
    static const Provider<Router> provider{
        "routerProvider", [](ProviderContainer& c) {
            ProfilesNotifier& profiles = c.read(profilesProvider());
            // The state and the day are read at each redirect, not when the router is built, so a
            // newly chosen profile or a new day counts from the next one.
            auto router = std::make_shared<Router>(c.read(routesProvider()), [&profiles](const QString& location) {
                return redirectFor(location, profiles.state(), profiles.history().today());
            });
            // Listening only: the router itself is never rebuilt.
            QObject::connect(&profiles, &NotifierBase::changed, router.get(), &Router::refresh);
            return router;
        }};
    return provider;
}

} // namespace tiko
