/*
 * Decides by an element's kind which actions it is offered.
 */
#include "dialogs/element/ElementAction.h"

namespace pictureboard {

QList<ElementAction> actionsFor(ElementKind kind)
{
    using enum ElementAction;
    switch (kind) {
    case ElementKind::Picture:
        return {Clone, Effects, Lock, MirrorHor, MirrorVer};
    case ElementKind::Badge:
        return {Effects, Lock};
    case ElementKind::SimpleTextBox:
    case ElementKind::TextBox:
        return {Edit, Clone, Effects, Lock};
    }
    // A kind that no case names gets no actions, hence no buttons.
    return {};
}

}  // namespace pictureboard
