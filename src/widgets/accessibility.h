#pragma once

#include "models/app_lang.h"

#include <QAccessible>
#include <QString>

class QWidget;

namespace tiko {

// Gives a custom-painted control the role a screen reader tells (a button,
// a slider, a list item). A plain QWidget would be read as a bare "client"
// area. Give it one before the control is first shown (a screen reader's
// view of a widget is built once); it may change later. A button gets the
// press action, which acts as the Space key does.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// The names of the icon buttons many screens share, in `lang`.
QString backButtonName(AppLang lang);
QString homeButtonName(AppLang lang);

// Tells a screen reader `text` now (the question as it appears, the answer
// right or wrong) without moving focus. The text is put on the one
// announcer of `near`'s window, a status line with no size of its own, which
// reports the change and raises an alert.
void announce(QWidget* near, const QString& text);
// What the announcer of `near`'s window last told; empty before any.
QString lastAnnouncement(const QWidget* near);

} // namespace tiko
