#pragma once

#include "elements/Element.h"
#include "services/site/WebElementItem.h"

#include <span>

namespace pictureboard {

class TransformTools;

/// What the options callout can do with the selected element.
enum class ElementAction { Edit, Clone, Effects, Lock, MirrorHor, MirrorVer };

/// What makes one kind of element differ from the others, in one entry for each kind: how an element becomes
/// the record that is stored and sent, how a record becomes an element, what a copy takes over from its
/// original, and what the user may do with it.
struct ElementKindEntry {
    ElementKind kind;
    /// Fills what the kind's own columns hold, given a record with the element's position, box on its
    /// parent, scale, turn and effect.
    void (*describe)(const Element& element, WebElementItem& record);
    /// The element with its content and effect; the caller places it.
    std::unique_ptr<Element> (*build)(const WebElementItem& record);
    /// What a copy made by clone() takes over besides its content, once it is on the board.
    void (*finishCopy)(Element& copy, const Element& original, TransformTools& tools);
    /// In the order of their buttons.
    std::span<const ElementAction> actions;
};

const ElementKindEntry& entryOf(ElementKind kind);

/// What the options callout offers for an element of the kind, in the order of its buttons.
inline std::span<const ElementAction> actionsFor(ElementKind kind)
{
    return entryOf(kind).actions;
}

inline bool offers(ElementKind kind, ElementAction action)
{
    const std::span<const ElementAction> actions = actionsFor(kind);
    return std::ranges::find(actions, action) != actions.end();
}

}  // namespace pictureboard
