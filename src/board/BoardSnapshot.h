#pragma once

#include "platform/Disposable.h"

#include <QImage>

namespace pictureboard {

class Board;
class DisplayObject;

/// The first step of saving: it pictures the stage, writes a preview of half its size, and adds the full
/// picture to the photo library. Failures are shown as toasts.
class BoardSnapshot : public Disposable {
    Q_OBJECT

public:
    /// The board owns it. The menu is kept out of the picture, and so is the selection.
    BoardSnapshot(Board& board, DisplayObject& menu);

    /// Takes the picture in a second, when the drawer has closed. Does nothing while one is being taken.
    void start();

signals:
    /// The preview is at that address, and the photo library has answered, if only to refuse.
    void taken(const QString& imageUrl);

private:
    void startSaving();
    void addToPhotoLibrary(const QImage& picture, const QString& imageUrl, int attempts);
    void finish(const QString& imageUrl);

    Board& m_board;
    DisplayObject& m_menu;
    bool m_underWay = false;
};

}  // namespace pictureboard
