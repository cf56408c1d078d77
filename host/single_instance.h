#pragma once

#include <QObject>

#include <memory>

namespace tiko::host {

class HostWindow;

// Keeps the program to one running instance per user. The first process
// holds the instance for its whole life; a later start only asks it to bring
// its window forward, then exits.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the instance; false when another process holds it. Needs no
    // application object, so a second start stops before loading anything.
    bool acquire();

    // In a later process: asks the running one to surface its window.
    // Returns whether it was reached.
    bool surfaceRunning();

    // In the first process, once the window exists (and the application
    // object): the window a later start brings forward.
    void serve(HostWindow* window);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace tiko::host
