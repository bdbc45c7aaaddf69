/*
 * Resizes a window and then sends a marker message through the X server to the window itself. The
 * server handles a connection's requests in order, so the marker returns behind the answers to
 * what went before it. A native event filter recognises it and ends a local event loop, which has
 * meanwhile taken in those answers. On other platforms there is no marker and no wait.
 */
#include "support/platform/WindowServer.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <memory>

namespace pictureboard {
namespace {

using namespace std::chrono_literals;
constexpr auto kLongestAnswer = 60s;

// The atom is asked for once, on the first connection, and kept for later calls. It is
// XCB_ATOM_NONE if the server gives no reply.
xcb_atom_t fenceAtom(xcb_connection_t* connection)
{
    static const xcb_atom_t atom = [connection] {
        constexpr std::string_view kName = "_PICTUREBOARD_TEST_FENCE";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, kName.size(), kName.data()),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    return atom;
}

/// Takes the message that the window sends itself through the server, which comes back after every event
/// that the server had sent before it.
class FenceCatcher : public QAbstractNativeEventFilter {
public:
    FenceCatcher(xcb_window_t window, xcb_atom_t type, QEventLoop& loop)
        : m_window(window)
        , m_type(type)
        , m_loop(loop)
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The server sets the top bit in the type of an event that a client sent: the marker
        // arrives as 161, and 161 without 128 is 33, a client message.
        if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->window != m_window || client->type != m_type)
            return false;
        m_caught = true;
        m_loop.quit();
        // The marker ends here; Qt does not get to handle it.
        return true;
    }

    bool caught() const { return m_caught; }

private:
    xcb_window_t m_window;
    xcb_atom_t m_type;
    QEventLoop& m_loop;
    bool m_caught = false;
};

}  // namespace

bool resizeAndHearBack(QWindow& window, QSize size)
{
    window.resize(size);
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Without X11 or a native window there is no server answer to wait for, which counts as
    // success.
    if (!x11 || !window.handle())
        return true;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());

    QEventLoop loop;
    FenceCatcher catcher(id, fenceAtom(connection), loop);
    qApp->installNativeEventFilter(&catcher);
    xcb_client_message_event_t fence{};
    fence.response_type = XCB_CLIENT_MESSAGE;
    fence.format = 32;
    fence.window = id;
    fence.type = fenceAtom(connection);
    // With an empty event mask the server sends the message to the client that created the window,
    // which is this process.
    xcb_send_event(connection, 0, id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&fence));
    // xcb collects requests in a buffer; unflushed, the marker might not leave before the wait
    // begins.
    xcb_flush(connection);
    // The timer belongs to the loop, so it goes with the loop when the marker comes first.
    QTimer::singleShot(kLongestAnswer, &loop, &QEventLoop::quit);
    loop.exec();
    qApp->removeNativeEventFilter(&catcher);
    // The answers are in; this hands the window what Qt made of them.
    QCoreApplication::processEvents();
    // This is false when the timer ended the loop.
    return catcher.caught();
}

}  // namespace pictureboard
