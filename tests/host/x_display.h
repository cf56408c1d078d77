/*
 * Runs an Xvfb server as a child process and inspects it through a separate xcb connection,
 * independent of the program under test. start() must succeed before anything that uses the
 * connection or the screen; only the static helpers work without it. Requests that change
 * something end in a round trip, so the server has handled them when the method returns. Queries
 * wait for their reply and turn a failed one, such as for a window already gone, into an empty or
 * false result. Mapped windows are collected from the event queue into a list between watchMaps()
 * and mappedSinceWatch().
 */
#pragma once

// A private X display (Xvfb) and a few looks at it through xcb, to watch the
// built program from outside as a person at the screen would: which windows
// are shown, which is on top, what they show.

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <xcb/xcb.h>
#ifdef TIKO_HAVE_XTEST
#include <xcb/xtest.h>
#endif

#include <cstdlib>
#include <functional>
#include <cstring>

namespace tiko::test {

class XDisplay {
public:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    XDisplay() = default;
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    ~XDisplay()
    {
        // The connection closes while the server still runs. It is null only if start() never got
        // as far as connecting; a connection that failed still has to be released here.
        if (m_connection)
            xcb_disconnect(m_connection);
        if (m_server.state() != QProcess::NotRunning) {
            // The server gets 3 s to end by itself before it is killed. The last wait collects a
            // killed process, so that QProcess is not destroyed while its child still runs.
            m_server.terminate();
            if (!m_server.waitForFinished(3000))
                m_server.kill();
            m_server.waitForFinished(3000);
        }
    }

    // Empty when Xvfb is not on the PATH, which lets a caller skip the test before calling
    // start().
    static QString serverProgram() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

    // Starts the server on a free display number with a black root, so a
    // window that has not drawn yet shows black. Returns the error, or empty.
    QString start()
    {
        m_server.setProgram(serverProgram());
        // With -displayfd 1 the server picks a free display number and writes it to its standard
        // output. The screen argument becomes 1920x1080x24. -noreset keeps the server's state when
        // its last client disconnects.
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(kWidth).arg(kHeight),
                               QStringLiteral("-br"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                               QStringLiteral("-noreset")});
        // Standard output must carry the display number alone. Server messages stay on standard
        // error and are used for the error text below.
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        QByteArray number;
        QElapsedTimer waited;
        waited.start();
        // The number may arrive in pieces, such as "9" and then "9\n", so only the newline shows
        // that it is complete. The loop also ends after 10 s or when the server exits.
        while (!number.contains('\n') && waited.elapsed() < 10000 && m_server.state() == QProcess::Running) {
            m_server.waitForReadyRead(200);
            number += m_server.readAllStandardOutput();
        }
        if (!number.contains('\n'))
            return QStringLiteral("Xvfb gave no display: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
        // Output "99\n" becomes ":99".
        m_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        m_connection = xcb_connect(m_name.toLatin1().constData(), nullptr);
        // xcb_connect returns a connection object even on failure, so a null check would not
        // notice the error.
        if (xcb_connection_has_error(m_connection))
            return QStringLiteral("Cannot connect to ") + m_name;
        // The first screen is the only one requested above. The pointer leads into the
        // connection's own data, so it is not freed and is valid only while the connection is.
        m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        return {};
    }

    QString name() const { return m_name; }
    xcb_connection_t* connection() const { return m_connection; }
    xcb_window_t root() const { return m_screen->root; }

    // The root's children, bottom of the stack first.
    QList<xcb_window_t> stack() const
    {
        QList<xcb_window_t> windows;
        // xcb replies are allocated for the caller and must be freed. The children array lies
        // inside the reply, so the ids are copied out first.
        auto* reply = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root()), nullptr);
        if (!reply)
            return windows;
        const xcb_window_t* children = xcb_query_tree_children(reply);
        for (int i = 0; i < xcb_query_tree_children_length(reply); ++i)
            windows.append(children[i]);
        std::free(reply);
        return windows;
    }

    bool isViewable(xcb_window_t window) const
    {
        auto* reply = xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window),
                                                      nullptr);
        // Viewable means that the window and all its ancestors are mapped; being covered by
        // another window does not change it. A vanished window gives a null reply and counts as
        // not viewable.
        const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return viewable;
    }

    QString title(xcb_window_t window) const
    {
        // The UTF-8 title is preferred; WM_NAME serves windows that set only the older property.
        const QString wide = property(window, atom("_NET_WM_NAME"));
        return wide.isEmpty() ? property(window, XCB_ATOM_WM_NAME) : wide;
    }

    // The shown top-level windows with this title, bottom first.
    QList<xcb_window_t> shownWindows(const QString& title) const
    {
        QList<xcb_window_t> found;
        for (xcb_window_t w : stack())
            if (isViewable(w) && this->title(w) == title)
                found.append(w);
        return found;
    }

    // A higher index is nearer the top. The result is -1 when the window is not a direct child of
    // the root.
    int stackIndex(xcb_window_t window) const { return int(stack().indexOf(window)); }

    // A plain window over the whole screen, on top of everything shown.
    xcb_window_t cover()
    {
        const xcb_window_t window = xcb_generate_id(m_connection);
        const uint32_t values[] = {m_screen->white_pixel};
        // X puts a new window above its siblings, so no separate raise is needed. The values array
        // must hold one entry for each bit of the mask, here only the background pixel.
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, root(), 0, 0, kWidth, kHeight, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual, XCB_CW_BACK_PIXEL, values);
        xcb_map_window(m_connection, window);
        sync();
        return window;
    }

    // Takes away a window that cover() made.
    void uncover(xcb_window_t window)
    {
        xcb_destroy_window(m_connection, window);
        sync();
    }

    // From now on, records which windows get mapped.
    void watchMaps()
    {
        // Selecting this on the root reports maps of its direct children. The event mask belongs
        // to this connection, so other clients' selections are untouched.
        const uint32_t mask[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
        xcb_change_window_attributes(m_connection, root(), XCB_CW_EVENT_MASK, mask);
        // The order matters: the round trip brings in events already on their way, draining
        // empties the queue, and clearing then drops what those events and any earlier watch
        // recorded.
        sync();
        drainEvents();
        m_mapped.clear();
    }

    // The windows mapped since watchMaps().
    QList<xcb_window_t> mappedSinceWatch()
    {
        // Events sent before the reply are queued by the time it arrives, so draining afterwards
        // misses no earlier map. The list is not cleared here: a second call returns the old
        // entries too, and a window mapped twice appears twice.
        sync();
        drainEvents();
        return m_mapped;
    }

    // The window's content, or a null image.
    QImage grab(xcb_window_t window) const
    {
        auto* geometry = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        if (!geometry)
            return {};
        const int width = geometry->width;
        const int height = geometry->height;
        std::free(geometry);
        // The server refuses an image of a window that is not viewable, which gives a null reply
        // and so a null image. ~0u asks for all colour planes.
        auto* reply = xcb_get_image_reply(
            m_connection, xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, ~0u),
            nullptr);
        if (!reply)
            return {};
        const int length = xcb_get_image_data_length(reply);
        QImage image;
        // The length check ensures four bytes per pixel, for example 480000 bytes for 400 by 300.
        // The QImage only wraps the reply's memory, so copy() is needed before that memory is
        // freed.
        if (length >= width * height * 4)
            image = QImage(xcb_get_image_data(reply), width, height, width * 4, QImage::Format_RGB32).copy();
        std::free(reply);
        return image;
    }

    // Before its first frame a window shows the black root behind it.
    static bool hasDrawn(const QImage& image)
    {
        if (image.isNull())
            return false;
        // Looks at every fourth pixel in both directions, 10000 of the 160000 in a 400 by 400
        // window. Details thinner than four pixels can be missed, and a frame painted wholly black
        // counts as not drawn. The mask leaves out the top byte, which holds no colour.
        for (int y = 0; y < image.height(); y += 4) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); x += 4)
                if ((line[x] & 0xffffff) != 0)
                    return true;
        }
        return false;
    }

    // Asks the window to close, as its title bar's close button does.
    void close(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        // An empty event mask delivers the message to the client that created the window. It is
        // only a request: the program decides whether to close, so a caller has to wait for the
        // result.
        xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        sync();
    }

#ifdef TIKO_HAVE_XTEST
    // Types on the keyboard into `window`, which gets the input focus first:
    // lower-case Latin letters, and Return for '\n'.
    void type(xcb_window_t window, const QString& text)
    {
        // Faked keys go to whichever window has the focus, so the focus must be set before the
        // first one.
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        sync();
        for (const QChar c : text) {
            // 0xff0d is the keysym of Return. For Latin letters the keysym equals the character
            // code, so 'a' is looked up as 0x61.
            const xcb_keycode_t key = keycodeOf(c == QLatin1Char('\n') ? 0xff0d : c.unicode());
            for (const uint8_t kind : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)})
                xcb_test_fake_input(m_connection, kind, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            sync();
            QThread::msleep(20);
        }
    }
#endif

    // Polls `done` until it holds or `timeoutMs` pass.
    static bool waitFor(const std::function<bool()>& done, int timeoutMs, int pollMs = 10)
    {
        QElapsedTimer waited;
        waited.start();
        // The condition is tested before the time, so it is tried at least once even with a
        // timeout of 0. The sleep blocks this thread without handling Qt events, so it suits
        // conditions that another process fulfils.
        while (!done()) {
            if (waited.elapsed() > timeoutMs)
                return false;
            QThread::msleep(pollMs);
        }
        return true;
    }

private:
#ifdef TIKO_HAVE_XTEST
    // The key that gives `keysym` without modifiers, or 0.
    xcb_keycode_t keycodeOf(uint32_t keysym) const
    {
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        // Both ends are included: keycodes 8 to 255 make 248. X keycodes start at 8 or higher, so
        // the count fits the request's 8-bit field.
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto* reply = xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, uint8_t(count)), nullptr);
        if (!reply)
            return 0;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
        xcb_keycode_t found = 0;
        // The table has keysyms_per_keycode entries for each key, and the first is the one without
        // modifiers. With 7 per key and a lowest keycode of 8, i = 2 reads entry 14 and stands for
        // keycode 10.
        for (int i = 0; i < count && !found; ++i)
            if (syms[i * reply->keysyms_per_keycode] == keysym)
                found = xcb_keycode_t(setup->min_keycode + i);
        std::free(reply);
        return found;
    }
#endif

    // A round trip: everything sent before has reached the server.
    void sync() const
    {
        // The server handles a connection's requests in order, so a reply to this small query
        // proves that the earlier ones are done. The reply's content is not needed.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    void drainEvents()
    {
        // Polling returns null at once when no event is waiting, so this never blocks. Each event
        // is allocated for the caller, whatever its type, and freed here.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            // The top bit marks events that a client sent with SendEvent; without the mask those
            // would not match.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                m_mapped.append(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            std::free(event);
        }
    }

    xcb_atom_t atom(const char* name) const
    {
        // The 1 asks only for an atom that already exists. A name no client has used yet gives
        // XCB_ATOM_NONE, which property() turns into an empty text.
        const auto cookie = xcb_intern_atom(m_connection, 1, uint16_t(std::strlen(name)), name);
        auto* reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    }

    QString property(xcb_window_t window, xcb_atom_t name) const
    {
        if (name == XCB_ATOM_NONE)
            return {};
        // The length counts 32-bit units, so up to 4096 bytes are read and a longer text is cut.
        // Any property type is accepted, since titles are stored under different ones.
        auto* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        if (!reply)
            return {};
        const QString text = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                               xcb_get_property_value_length(reply));
        std::free(reply);
        return text;
    }

    QProcess m_server;
    QString m_name;
    xcb_connection_t* m_connection = nullptr;
    xcb_screen_t* m_screen = nullptr;
    // Window ids in the order they were mapped, filled by drainEvents() alone.
    QList<xcb_window_t> m_mapped;
};

} // namespace tiko::test
