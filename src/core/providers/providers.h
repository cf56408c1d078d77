#pragma once

#include "content/content_repository.h"
#include "core/number_format.h"
#include "core/profiles_notifier.h"
#include "core/providers/notifier.h"
#include "core/providers/provider_container.h"
#include "core/router/router.h"
#include "core/settings_notifier.h"
#include "core/storage/key_value_store.h"
#include "models/subject.h"
#include "platform/asset_bundle.h"
#include "platform/method_channel.h"
#include "platform/scheduler.h"
#include "platform/wall_clock.h"

#include <utility>

namespace tiko {

// The shared services of the program. Each function returns the one
// descriptor of its provider; `container.read(storeProvider())` gives the
// service. Screens reach shared services only through these.

// Bound at start-up to the opened store; unbound it fails with "storeProvider".
const Provider<KeyValueStore>& storeProvider();
// The clock of every timer (tests bind a virtual one).
const Provider<Scheduler>& schedulerProvider();
// The computer's local date and time (tests bind one that runs with the
// virtual scheduler). Read by the profiles, so it outlives every screen.
const Provider<WallClock>& wallClockProvider();
// The channels to the host; start-up binds the host's registry. Unbound, it is
// an empty registry, so every call fails as not implemented.
const Provider<MethodChannelRegistry>& methodChannelsProvider();
// The assets folder shipped beside the program.
const Provider<AssetBundle>& assetBundleProvider();
const Provider<ContentRepository>& contentRepositoryProvider();

using GradeSubject = std::pair<int, Subject>;
// One pending or finished load per grade and subject, kept for good.
const FamilyProvider<GradeSubject, AsyncValue<SubjectContent>>& subjectContentProvider();

// The settings record; reading it the first time applies it.
const Provider<SettingsNotifier>& settingsProvider();
// The interface language: notifies only when the language changes.
const Provider<ValueNotifier<AppLang>>& uiLangProvider();
// The number formatter of a language: notifies only when the digit style changes.
const FamilyProvider<AppLang, ValueNotifier<NumFmt>>& numFmtProvider();

const Provider<ProfilesNotifier>& profilesProvider();
// The children's play history; the profiles own it and save it with them.
const Provider<PlayHistoryNotifier>& playHistoryProvider();
// The active child, or nothing.
const Provider<ValueNotifier<std::optional<Profile>>>& activeProfileProvider();

// The routes the router serves. The application's root installs the
// program's own (routes.h); a container without them routes nowhere.
const Provider<QList<Route>>& routesProvider();
// The path router; it follows every change of the profiles.
const Provider<Router>& routerProvider();

} // namespace tiko
