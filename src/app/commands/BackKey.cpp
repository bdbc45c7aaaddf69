/*
 * Answers the stage's back key: closeTopLevel() is tried first, and its false result leads to the
 * question whose confirmation exits the application.
 */
#include "app/commands/BackKey.h"

#include "controls/popups/AlertPanelTwoButtons.h"
#include "data/Loc.h"
#include "display/Stage.h"
#include "kit/panels/PopUps.h"
#include "platform/device/Device.h"

namespace pictureboard {

void answerBackKey(Disposable& context)
{
    Disposable::connect(&currentStage(), &Stage::backPressed, &context, [&context] {
        if (!popUps().closeTopLevel())
            confirm(loc("EXIT"), loc("EXIT_TEXT"), &context, [] { device().exit(); });
    });
}

}  // namespace pictureboard
