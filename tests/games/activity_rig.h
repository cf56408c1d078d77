#pragma once

// One activity view at a time inside a lesson scope, with the fakes in place
// of storage, speech, sounds and time, and animations at their end.

#include "core/providers/providers.h"
#include "core/voice_providers.h"
#include "fake_narrator.h"
#include "features/lesson/lesson_player.h"
#include "features/lesson/lesson_scope.h"
#include "memory_store.h"
#include "models/json_read.h"
#include "core/animation_providers.h"
#include "platform/animation/frame_clock.h"

#include <memory>

namespace tiko::test {

struct ActivityRig {
    static constexpr const char* kContent = R"({"grade":1,"subject":"math","units":[{"id":"u","lessons":[
  {"id":"l","activities":[{"type":"multipleChoice","count":1,"pool":[{"options":[1,2],"answer":0}]}]}]}]})";

    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    std::shared_ptr<FakeNarrator> narrator = std::make_shared<FakeNarrator>();
    std::shared_ptr<FakeSoundEffects> sfx = std::make_shared<FakeSoundEffects>();
    std::shared_ptr<VirtualScheduler> clock = std::make_shared<VirtualScheduler>();
    ProviderContainer container;
    SubjectContent content = SubjectContent::fromJson(json::parseDocument(kContent).toObject());
    std::unique_ptr<LessonPlayer> player;
    std::unique_ptr<LessonScope> scope;
    QList<bool> done;

    // The lesson's subject sets its language: English lessons are English
    // in the Arabic interface too.
    explicit ActivityRig(Subject subject = Subject::math, bool settle = true)
    {
        container.overrideWithValue<KeyValueStore>(storeProvider(), store);
        container.overrideWithValue<Narrator>(narratorProvider(), narrator);
        container.overrideWithValue<SoundEffects>(sfxProvider(), sfx);
        container.overrideWithValue<Scheduler>(schedulerProvider(), clock);
        container.read(frameClockProvider()).setFinishAll(settle);
        player = std::make_unique<LessonPlayer>(container, subject, *content.lessonById("l"), content);
        scope = std::make_unique<LessonScope>(container, *player);
        clock->advance(0); // the intro
        player->begin();
        sfx->played.clear();
    }

    template <class View, class Q>
    View* show(const Q& question, QSize size = {1000, 600})
    {
        auto* view = new View(*scope, question, [this](bool firstTry) { done.append(firstTry); }, scope.get());
        scope->resize(size);
        view->setGeometry(QRect(QPoint(0, 0), size));
        scope->show();
        clock->advance(0); // the first frame
        return view;
    }

    void smoothMotion() { container.read(frameClockProvider()).setFinishAll(false); }
    QString bubbleEn() const { return player->bubble().display(AppLang::en); }
};

} // namespace tiko::test
