/*
 * Gives plain widgets a role for screen readers and tells short texts through a status widget
 * without size. setAccessibleRole keeps the role as a dynamic property; the factory it installs
 * reads that property and answers with a RoledWidget, or with null for objects that have no role
 * here, which leaves them to Qt's other factories. announce and lastAnnouncement share one
 * announcer per window, found by its object name among the window's direct children.
 */
#include "widgets/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace tiko {

namespace {

constexpr const char* kRoleProperty = "tikoAccessibleRole";
const QString kAnnouncerName = QStringLiteral("tikoAnnouncer");

// A widget read as `role`; a button also takes the press action.
class RoledWidget final : public QAccessibleWidget {
public:
    RoledWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) { }

    // Read each time: a card may become a button when it gets an action.
    QAccessible::Role role() const override
    {
        const QVariant role = widget()->property(kRoleProperty);
        return role.isValid() ? QAccessible::Role(role.toInt()) : QAccessibleWidget::role();
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action != pressAction() || role() != QAccessible::Button) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // The press may run code that deletes the widget. The guarded pointer is null then, and
        // the release is left out. Both halves are needed because Qt's buttons click when Space is
        // released.
        QPointer<QWidget> target(widget());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(target, &press);
        if (!target)
            return;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(target, &release);
    }
};

QAccessibleInterface* roledFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new RoledWidget(widget, QAccessible::Role(role.toInt()));
}

// Null when `near` is null, or when the window has no announcer and `create` is false; a mere read
// thus adds nothing to the window.
QWidget* announcerOf(const QWidget* near, bool create)
{
    QWidget* window = near ? near->window() : nullptr;
    if (!window)
        return nullptr;
    if (auto* existing = window->findChild<QWidget*>(kAnnouncerName, Qt::FindDirectChildrenOnly))
        return existing;
    if (!create)
        return nullptr;
    auto* announcer = new QWidget(window);
    announcer->setObjectName(kAnnouncerName);
    announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
    announcer->setFocusPolicy(Qt::NoFocus);
    announcer->setGeometry(0, 0, 0, 0);
    setAccessibleRole(announcer, QAccessible::StatusBar);
    // A child added to a window that is already on screen stays hidden until it is shown itself.
    announcer->show();
    return announcer;
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    // The initialiser of a local static runs once, so the factory is installed a single time
    // however many widgets get a role.
    static const bool installed = [] {
        QAccessible::installFactory(roledFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kRoleProperty, int(role));
}

QString backButtonName(AppLang lang)
{
    return lang == AppLang::en ? QStringLiteral("Back") : QStringLiteral("رجوع");
}

QString homeButtonName(AppLang lang)
{
    return lang == AppLang::en ? QStringLiteral("Home") : QStringLiteral("الصفحة الرئيسية");
}

void announce(QWidget* near, const QString& text)
{
    QWidget* announcer = announcerOf(near, true);
    // Blank text stops here, so the last announcement stays readable.
    if (!announcer || text.trimmed().isEmpty())
        return;
    announcer->setAccessibleName(text); // tells NameChanged itself
    QAccessibleEvent alert(announcer, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString lastAnnouncement(const QWidget* near)
{
    const QWidget* announcer = announcerOf(near, false);
    return announcer ? announcer->accessibleName() : QString();
}

} // namespace tiko
