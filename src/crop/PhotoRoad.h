#pragma once

#include <QImage>
#include <QObject>

// The way of a photo from the device's library through the crop screen.

namespace pictureboard {

class Board;

/// What becomes of the photo when the user dismisses the busy screen.
enum class OnDismiss { KeepReading, Abandon };

/// Lets the user choose a photo, and reads it behind the busy screen. One that cannot be read gets a toast
/// that says so.
void choosePhoto(QObject* context, OnDismiss onDismiss, std::function<void(const QImage&)> read);

/// Opens the crop screen, and puts what the user cuts out on the board.
void cropOntoBoard(const QImage& picture, Board& board);

/// The whole way for a background, which ends with the address of the saved cut.
void chooseBackgroundPhoto(QObject* context, std::function<void(const QString& url)> chosen);

}  // namespace pictureboard
