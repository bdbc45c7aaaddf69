#pragma once

#include "data/Loc.h"
#include "dialogs/text/TextEditorPanel.h"

namespace pictureboard {

/// The editor of an arc text.
class TextPanel : public TextEditorPanel {
    Q_OBJECT

public:
    TextPanel()
        : TextEditorPanel(loc("ADD_ARC_TEXT"))
    {
    }

protected:
    void saved(const QString&) override { leave(); }
};

}  // namespace pictureboard
