/*
 * Opens the information panel modally and passes its tutorial request on to the callback for as
 * long as panel and context exist.
 */
#include "app/commands/Information.h"

#include "dialogs/information/InformationPanel.h"
#include "kit/panels/PopUps.h"

namespace pictureboard {

void showInformation(QObject* context, std::function<void()> tutorialRequested)
{
    auto* panel = popUps().showModal<InformationPanel>();
    QObject::connect(panel, &InformationPanel::tutorialRequested, context, std::move(tutorialRequested));
}

}  // namespace pictureboard
