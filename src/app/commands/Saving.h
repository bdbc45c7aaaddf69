#pragma once

#include <QString>

// Saving the board, and opening a template in its place.

namespace pictureboard {

class Board;
class TemplateLoader;

/// `imageUrl` is the address of the board's snapshot.
void showSaveDialog(Board& board, const QString& imageUrl);
void chooseTemplate(TemplateLoader& loader);

}  // namespace pictureboard
