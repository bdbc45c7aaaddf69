#pragma once

#include "elements/Picture.h"
#include "support/app/Journey.h"
#include "support/controls/TestScreen.h"

namespace pictureboard {

/// The application with a board that holds some symbols, a drawing among them and a text.
class PlayJourney : public Journey {
public:
    explicit PlayJourney(int symbolCount = 3, const Launch& launch = {});

    /// Whether the screen shows just what it showed at the start, and nothing moves or sounds.
    testing::AssertionResult isBackAtTheBoard();

    std::vector<Picture*> symbols;
    Picture* drawing;

private:
    QImage m_boardAtStart;
};

}  // namespace pictureboard
