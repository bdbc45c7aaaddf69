#pragma once

// Bringing symbols, boards and pictures from the web onto the board.

namespace pictureboard {

class Board;
class TemplateLoader;

void browseWebContent(Board& board, TemplateLoader& loader);
/// What is found goes through the crop screen.
void searchWebImages(Board& board);
/// Shows the symbol of the day, if one is due and once it has arrived.
void offerDailySymbol(Board& board, TemplateLoader& loader);

}  // namespace pictureboard
