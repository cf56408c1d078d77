#pragma once

// The program's root, with its router and screens, on a container whose
// time is a virtual clock and whose speech and sounds are fakes, animations
// at their end. The test binds the store and what else it chooses on
// `bindings`; start() hands them to the root.

#include "app.h"
#include "core/animation_providers.h"
#include "core/providers/providers.h"
#include "core/voice_providers.h"
#include "fake_narrator.h"
#include "platform/animation/frame_clock.h"
#include "platform/scheduler.h"
#include "platform/wall_clock.h"

#include <QWidget>

#include <memory>

namespace tiko::test {

struct ProgramRoot {
    std::shared_ptr<FakeNarrator> narrator = std::make_shared<FakeNarrator>();
    std::shared_ptr<FakeSoundEffects> sfx = std::make_shared<FakeSoundEffects>();
    std::shared_ptr<VirtualScheduler> clock = std::make_shared<VirtualScheduler>();
    // Local time running with `clock`, from a start a test may move before
    // start().
    std::shared_ptr<SchedulerWallClock> wallClock =
        std::make_shared<SchedulerWallClock>(*clock, QDateTime(QDate(2027, 1, 4), QTime(16, 0)));
    std::unique_ptr<ProviderContainer> bindings = std::make_unique<ProviderContainer>();
    std::unique_ptr<VaredWithTikoApp> root;
    bool useFakes = true;

    ProgramRoot()
    {
        bindings->overrideWithValue<Scheduler>(schedulerProvider(), clock);
        bindings->overrideWithValue<WallClock>(wallClockProvider(), wallClock);
        bindings->read(frameClockProvider()).setFinishAll(true);
    }
    ProgramRoot(const ProgramRoot&) = delete;
    ProgramRoot& operator=(const ProgramRoot&) = delete;

    // The real narrator and sound effects, on this platform.
    void bindVoicePlatform(VoicePlatform platform)
    {
        bindings->overrideWithValue(voicePlatformProvider(), std::make_shared<VoicePlatform>(std::move(platform)));
        useFakes = false;
    }

    // The fake narrator and sound effects; before start() only for a test
    // that reads the settings before the root is made (they apply to both).
    void bindFakeVoice()
    {
        bindings->overrideWithValue<Narrator>(narratorProvider(), narrator);
        bindings->overrideWithValue<SoundEffects>(sfxProvider(), sfx);
    }

    // Makes the root of `size` and shows it, in `parent` when given; a
    // parent's owner resets `root` before the parent goes.
    VaredWithTikoApp& start(QSize size = {1280, 720}, QWidget* parent = nullptr)
    {
        if (useFakes)
            bindFakeVoice();
        root = std::make_unique<VaredWithTikoApp>(std::move(bindings), parent);
        root->resize(size);
        root->show();
        return *root;
    }

    ProviderContainer& container() { return root->container(); }
    Router& router() { return container().read(routerProvider()); }
    ProfilesNotifier& profiles() { return container().read(profilesProvider()); }
    QWidget* screen() { return router().currentScreen(); }
};

} // namespace tiko::test
