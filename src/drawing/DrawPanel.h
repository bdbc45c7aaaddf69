#pragma once

#include "display/Container.h"
#include "elements/Picture.h"

namespace pictureboard {

class DrawCanvas;
class IconButton;

/// The drawing screen: a canvas and a column of buttons, to be shown over the board without hiding it.
class DrawPanel : public Container {
    Q_OBJECT

public:
    DrawPanel();

    /// Take it in a handler of `closed`: the drawn pixels, placed where they were drawn on the stage. It is
    /// null when nothing was drawn.
    std::unique_ptr<Picture> result;

signals:
    /// The user has finished; not when it is disposed from outside.
    void closed();

private:
    void showState();
    void finish();

    DrawCanvas* m_canvas;
    IconButton* m_lineButton = nullptr;
    IconButton* m_patternButton = nullptr;
    IconButton* m_undoButton = nullptr;
    IconButton* m_deleteButton = nullptr;
};

}  // namespace pictureboard
