#pragma once

#include <QSize>
#include <QWindow>

namespace pictureboard {

/// Resizes the window and returns once it has heard every answer of the display server that was on its way.
/// The server answers each resize in turn, and an answer to an earlier one that comes late would take the
/// window back to the size that it names. False when the server sends nothing back.
bool resizeAndHearBack(QWindow& window, QSize size);

}  // namespace pictureboard
