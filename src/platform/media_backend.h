#pragma once

#include "platform/future.h"
#include "platform/service_thread.h"

namespace tiko {

// Qt Multimedia, loaded on a thread of its own in two steps. Its first use
// loads its back ends: the audio devices, which sound effects need, and the
// media framework, which players and the recorder need and which on a
// user's first start scans every media plug-in of the system (a second or
// more). A multimedia object made on the UI thread before its step is done
// would make the UI thread wait for the loading. So the players make theirs
// only once the step they need is ready.
//
// The media framework is loaded only when something asks for it: a program
// that never plays a clip or records never holds it in memory.
class MediaBackend {
public:
    MediaBackend();

    // Begins loading the audio devices; later calls do nothing.
    void start();
    bool isStarted() const { return m_started; }
    // Completes on the UI thread once the devices are loaded, also when that
    // failed (the players then report their own errors).
    Future<void> ready() const { return m_devices.future(); }

    // Asks for the media framework too; it is loaded once start() has been
    // called (at once if it has).
    void needPlayers();
    bool playersWanted() const { return m_playersWanted; }
    Future<void> playersReady() const { return m_players.future(); }

private:
    void loadPlayers();

    Promise<void> m_devices;
    Promise<void> m_players;
    bool m_started = false;
    bool m_playersWanted = false;
    bool m_playersLoading = false;
    // Kept for the life of the program: objects the back ends made while
    // loading belong to this thread and get their events there.
    ServiceThread m_thread;
};

} // namespace tiko
