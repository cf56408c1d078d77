/*
 * Combines two optional answers, the parent's choice and the host's report on system animations,
 * into one calm flag. setChoice and the reply to askSystem each store their answer and call apply,
 * which passes a changed outcome to the frame clock and then to listeners.
 */
#include "core/calm_motion.h"

#include "platform/animation/frame_clock.h"
#include "platform/method_channel.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPointer>

namespace tiko {

CalmMotion::CalmMotion(FrameClock& clock, MethodChannelRegistry& channels, QObject* parent)
    : QObject(parent), m_clock(clock), m_channels(channels)
{
    // Without a QGuiApplication the cast gives null, and the system is asked only by the call
    // below.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                askSystem();
        });
    }
    askSystem();
}

bool CalmMotion::isCalm() const
{
    if (m_choice)
        return *m_choice;
    // The system's answer says that animations are shown, so calm is its opposite; no answer yet
    // means not calm.
    return m_system.has_value() && !*m_system;
}

void CalmMotion::setChoice(std::optional<bool> calm)
{
    m_choice = calm;
    apply();
}

void CalmMotion::askSystem()
{
    // The answer may arrive after this object is gone; the QPointer is null by then.
    QPointer<CalmMotion> self(this);
    m_channels.invoke(kWindowChannel, kSystemAnimationsMethod, QVariant())
        .then([self](const QVariant& answer) {
            if (!self || answer.typeId() != QMetaType::Bool)
                return;
            self->m_system = answer.toBool();
            self->apply();
        })
        .onError([](std::exception_ptr e) {
            // Not every host can tell; the program then moves unless calm was chosen.
            try {
                // Rethrowing is the way to learn the type: an unimplemented method returns
                // quietly, anything else reaches the log line.
                std::rethrow_exception(e);
            } catch (const ChannelError& error) {
                if (error.isNotImplemented())
                    return;
            } catch (...) {
            }
            qDebug().noquote() << "System animation setting unknown: " + errorText(e);
        });
}

void CalmMotion::apply()
{
    const bool calm = isCalm();
    if (calm == m_applied)
        return;
    // Stored before the signal, so a slot that calls setChoice compares with the current outcome.
    m_applied = calm;
    m_clock.setFinishAll(calm);
    emit changed(calm);
}

} // namespace tiko
