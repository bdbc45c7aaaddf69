#include "app/commands/Information.h"

#include "dialogs/AdvPanel.h"
#include "kit/panels/PopUps.h"

namespace pictureboard {

void showInformation(QObject* context, std::function<void()> tutorialRequested)
{
    auto* panel = popUps().showModal<AdvPanel>();
    QObject::connect(panel, &AdvPanel::tutorialRequested, context, std::move(tutorialRequested));
}

}  // namespace pictureboard
