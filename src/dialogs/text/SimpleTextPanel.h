#pragma once

#include "dialogs/text/TextEditorPanel.h"

namespace pictureboard {

/// The editor of a straight text. It records a saved text among the user's own affirmations, and stays open
/// when that fails.
class SimpleTextPanel : public TextEditorPanel {
    Q_OBJECT

public:
    SimpleTextPanel();

protected:
    void saved(const QString& text) override;
};

}  // namespace pictureboard
