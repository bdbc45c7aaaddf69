/*
 * Shows the save panel modally for the board and its snapshot, or the template panel, whose pick
 * goes to the loader's open() while that loader exists.
 */
#include "app/commands/Saving.h"

#include "board/templates/TemplateLoader.h"
#include "browsers/templates/TemplatePanel.h"
#include "dialogs/save/SavePanel.h"
#include "kit/panels/PopUps.h"

namespace pictureboard {

void showSaveDialog(Board& board, const QString& imageUrl)
{
    popUps().showModal<SavePanel>(board, imageUrl);
}

void chooseTemplate(TemplateLoader& loader)
{
    auto* panel = popUps().showModal<TemplatePanel>();
    Disposable::connect(panel, &TemplatePanel::picked, &loader,
                        [&loader](const TemplateSample& sample) { loader.open(sample); });
}

}  // namespace pictureboard
