#pragma once

#include <QSize>
#include <QWindow>

namespace pictureboard {

/// Gives a shown window exactly so many physical pixels. Qt sizes windows in whole logical units, so at a
/// scale such as 1.5 it can only make one a pixel larger or smaller than a 2560 × 1600 screen or a window
/// asked for at that size; this sets the size on the display server. A window that has the size already,
/// and a platform other than X11, are left as they are.
void fitNativeSize(QWindow& window, QSize pixels);

/// The application's window as a desktop portal takes it, so that its dialogs belong to that window: "x11:"
/// and the window's id in hexadecimal digits. Empty where there is no such window, and on Wayland, where
/// Qt gives no handle for another program.
QString windowForPortals();

}  // namespace pictureboard
