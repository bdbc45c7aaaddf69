#pragma once

#include "controls/popups/Dialog.h"
#include "data/stores/FileHold.h"

namespace pictureboard {

class Board;
class SaveForm;

/// The dialog in which the board is saved as a template, published and shared. It stays open through any
/// number of these.
class SavePanel : public Dialog {
    Q_OBJECT

public:
    /// `imageUrl` is the address of the board's picture.
    SavePanel(Board& board, QString imageUrl);

private:
    void addButtons();
    void save(const std::optional<QString>& overwrittenUid);

    Board& m_board;
    QString m_imageUrl;
    FileHold m_preview;  ///< Written for this dialog, and named by no row until a save; kept in memory too.
    SaveForm* m_form = nullptr;
};

}  // namespace pictureboard
