#pragma once

#include "display/Touch.h"

namespace pictureboard {

class Board;

/// Enlarges the board when two fingers spread on it or the wheel turns forward over it, and lets one finger
/// pan it then. It leaves the touches and the wheel alone while an element is selected.
class BoardZoom : public Disposable {
    Q_OBJECT

public:
    /// The board owns it.
    explicit BoardZoom(Board& board);

    bool sceneScaled() const { return m_sceneScaled; }
    /// Puts the board back at once.
    void reset();

private:
    void follow(const TouchEvent& event);
    void pan(QPointF movement);
    void pinch(const Touch& first, const Touch& second);
    void turnWheel(const WheelEvent& event);
    void zoom(bool in);

    Board& m_board;
    bool m_sceneScaled = false;
};

}  // namespace pictureboard
