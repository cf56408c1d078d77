#pragma once

// One activity view at a time inside a lesson scope, with the fakes in place
// of storage, speech, sounds and time, and animations at their end.

#include "features/lesson/lesson_player.h"
#include "features/lesson/lesson_scope.h"
#include "models/json_read.h"
#include "screen_rig.h"

#include <memory>

namespace tiko::test {

struct ActivityRig : ScreenRig {
    static constexpr const char* kContent = R"({"grade":1,"subject":"math","units":[{"id":"u","lessons":[
  {"id":"l","activities":[{"type":"multipleChoice","count":1,"pool":[{"options":[1,2],"answer":0}]}]}]}]})";

    SubjectContent content = SubjectContent::fromJson(json::parseDocument(kContent).toObject());
    std::unique_ptr<LessonPlayer> player;
    std::unique_ptr<LessonScope> scope;
    QList<bool> done;

    // The lesson's subject sets its language: English lessons are English
    // in the Arabic interface too.
    explicit ActivityRig(Subject subject = Subject::math, bool settle = true)
        : ScreenRig(settle ? Motion::finished : Motion::running)
    {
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
