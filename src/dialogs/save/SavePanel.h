#pragma once

#include "controls/dialogs/Dialog.h"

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
    void enableSaving(bool enabled);

    Board& m_board;
    QString m_imageUrl;
    SaveForm* m_form = nullptr;
    std::vector<TextButton*> m_saveButtons;
};

}  // namespace pictureboard
