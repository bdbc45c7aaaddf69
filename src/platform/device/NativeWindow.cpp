/*
 * Goes past Qt to X11 for two things: setting a window's size in physical pixels, and naming a
 * window for a portal. Both first ask Qt for its X11 interface and stop where there is none.
 */
#include "platform/device/NativeWindow.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <array>
#include <memory>

namespace pictureboard {

void fitNativeSize(QWindow& window, QSize pixels)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Without a handle there is no native window yet, and winId() below would create one.
    if (!x11 || !window.handle())
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());

    // Waits for the server's answer, which is null on failure and otherwise must be released with
    // free.
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!geometry || QSize(geometry->width, geometry->height) == pixels)
        return;
    const std::array<uint32_t, 2> size{static_cast<uint32_t>(pixels.width()),
                                       static_cast<uint32_t>(pixels.height())};
    xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size.data());
    // xcb queues requests, so without this the new size could stay unsent.
    xcb_flush(connection);
}

QString windowForPortals()
{
    if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return {};
    const QWindow* window = QGuiApplication::focusWindow();
    // Used only when no window has the focus: the first visible plain window is taken, which
    // passes over dialogs and popups.
    for (const QWindow* shown : QGuiApplication::topLevelWindows()) {
        if (!window && shown->isVisible() && shown->type() == Qt::Window)
            window = shown;
    }
    // Base 16 without a prefix: id 255 becomes "x11:ff".
    return window ? "x11:" + QString::number(window->winId(), 16) : QString();
}

}  // namespace pictureboard
