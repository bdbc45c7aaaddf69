#pragma once

#include "games/meditation/Animator.h"

namespace pictureboard {

class Board;
class Element;

/// Starts the wheel of fortune, the meditation and the sky game with the board's elements that may take part,
/// and gives the board back as it was however they end. A mode for which there is no element does not start.
class PlayModes : public QObject {
public:
    /// The board owns it. The corner menu is hidden during the meditation.
    PlayModes(Board& board, DisplayObject& menu);

    void startWheel();
    void startMeditation();
    void startSkyGame();

private:
    std::vector<Element*> animatedElements() const;
    void showStillParts(bool shown);

    Board& m_board;
    DisplayObject& m_menu;
    Animator m_animator;
};

}  // namespace pictureboard
