#pragma once

#include "platform/future.h"
#include "platform/service_thread.h"

namespace tiko {

// Qt Multimedia's back end, loaded once on a thread of its own. Its first use
// loads the media plug-ins, which on a user's first start means scanning all
// of the system's (a second or more); a multimedia object made on the UI
// thread before that is done would make the UI thread wait for the scan. So
// the players make theirs only once `ready` has completed.
class MediaBackend {
public:
    MediaBackend();

    // Begins loading; later calls do nothing.
    void start();
    bool isStarted() const { return m_started; }
    // Completes on the UI thread once loaded, also when loading failed (the
    // players then report their own errors).
    Future<void> ready() const { return m_ready.future(); }

private:
    Promise<void> m_ready;
    bool m_started = false;
    // Kept for the life of the program: objects the back end made while
    // loading belong to this thread and get their events there.
    ServiceThread m_thread;
};

} // namespace tiko
