/*
 * Plans one JPEG picture, rendered from the drawing in protected.svg.
 */
#include "core/Svg.h"
#include "steps/Steps.h"

namespace pictureboard::content {

void planProtectedPicture(Plan& plan)
{
    plan.addPicture("assets/protected.jpg", Svg::load("protected.svg").picture());
}

}  // namespace pictureboard::content
