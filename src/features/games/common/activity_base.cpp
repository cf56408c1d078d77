#include "features/games/common/activity_base.h"

#include "features/games/common/activity_host.h"
#include "platform/scheduler.h"

namespace tiko {

ActivityBase::ActivityBase(ActivityHost& host, OnDone onDone, QWidget* parent)
    : QWidget(parent), m_host(host), m_onDone(std::move(onDone))
{
    host.watchTexts(this, [this] { refreshTexts(); });
    // After the first frame, when the view is built and shown.
    host.scheduler().after(0, this, [this] { announce(); });
}

void ActivityBase::finish()
{
    m_host.correct();
    const bool firstTry = m_mistakes == 0;
    m_host.scheduler().after(kDoneDelayMs, this, [this, firstTry] {
        if (m_onDone)
            m_onDone(firstTry);
    });
}

} // namespace tiko
