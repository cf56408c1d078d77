#include "features/games/common/activity_base.h"

#include "features/games/common/activity_host.h"
#include "platform/scheduler.h"
#include "widgets/focus_ring.h"

#include <QApplication>
#include <QKeyEvent>

namespace tiko {

ActivityBase::ActivityBase(ActivityHost& host, OnDone onDone, QWidget* parent)
    : QWidget(parent), m_host(host), m_onDone(std::move(onDone))
{
    host.watchTexts(this, [this] { refreshTexts(); });
    // After the first frame, when the view is built and shown.
    host.scheduler().after(0, this, [this] {
        announce();
        takeKeyFocus();
    });
}

void ActivityBase::takeKeyFocus()
{
    // Focus still in a question that is gone, or nowhere: the child goes on
    // here. Focus the child put on the lesson's own buttons stays there.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus->isVisible() && focus->window() == window()) {
        const QWidget* w = focus;
        while (w && !qobject_cast<const ActivityBase*>(w))
            w = w->parentWidget();
        if (!w && focus != window() && focus != parentWidget())
            return;
        if (w == this)
            return;
    }
    focusFirst();
}

void ActivityBase::focusFirst()
{
    focusFirstIn(this);
}

void ActivityBase::keyPressEvent(QKeyEvent* event)
{
    if (moveFocusByArrow(this, event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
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
