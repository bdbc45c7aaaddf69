#include "dialogs/text/SimpleTextPanel.h"

#include "controls/popups/Toast.h"
#include "data/FailureWords.h"
#include "data/Loc.h"
#include "data/stores/OwnAffirmations.h"

namespace pictureboard {

SimpleTextPanel::SimpleTextPanel()
    : TextEditorPanel(loc("ADD_STRIGHT_TEXT"))
{
}

void SimpleTextPanel::saved(const QString& text)
{
    // An element made from a blank text would have no box to write in.
    if (text.trimmed().isEmpty())
        return leave();
    recordAffirmation(text, this, [this](const Result<>& recorded) {
        if (recorded)
            leave();
        else
            showToast(failureInWords("FAILED_TEXT", recorded.failure()), NotifType::Error);
    });
}

}  // namespace pictureboard
