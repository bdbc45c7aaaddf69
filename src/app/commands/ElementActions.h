#pragma once

#include "board/ElementKinds.h"
#include "platform/Disposable.h"

namespace pictureboard {

class Board;
class Button;
class Callout;

/// Opens the options callout from its button and the text editor from the tool's handle, and carries out the
/// callout's actions on whatever is selected at that moment. The board owns it.
class ElementActions : public Disposable {
    Q_OBJECT

public:
    ElementActions(Board& board, Button& optionsButton);

    void closeCallout();

private:
    void openCallout();
    void perform(ElementAction action);

    Board& m_board;
    Button& m_optionsButton;
    Guard<Callout> m_callout;
};

}  // namespace pictureboard
