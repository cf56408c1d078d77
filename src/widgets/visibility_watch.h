#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWindow;

namespace tiko {

// Follows whether anyone can see a widget: it is shown, and its window is
// exposed, not minimised and not wholly covered by other windows. Moving
// things start and stop their frames by it, so that nothing is drawn for
// nobody. `onChange` runs on every change, with the new answer.
//
// The watch is kept as the widget's last member, so it is gone before the
// members that `onChange` touches.
class VisibilityWatch final : public QObject {
public:
    VisibilityWatch(QWidget* widget, std::function<void(bool seen)> onChange);

    bool isSeen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWindow* window);
    void refresh();

    QWidget* m_widget;
    QPointer<QWindow> m_window;
    std::function<void(bool)> m_onChange;
    bool m_seen = false;
};

} // namespace tiko
