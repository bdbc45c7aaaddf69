/*
 * Builds a row of buttons from the actions of an element's kind and reports a tap as the action it
 * stands for. What the action does is left to the receiver.
 */
#include "dialogs/element/OptionsMenu.h"

#include "controls/buttons/ToggleButton.h"
#include "data/Main.h"

namespace pictureboard {

OptionsMenu::OptionsMenu(ElementKind kind)
    : LayoutGroup(Row{.gap = Main::GAP, .vertical = Align::Center})
{
    for (const ElementAction action : actionsFor(kind))
        connect(addButton(action), &Button::triggered, this, [this, action] { emit chosen(action); });
}

void OptionsMenu::showLock(bool locked)
{
    // The button exists only if the kind's actions include Lock, which this relies on.
    m_lock->setOn(locked);
}

Button* OptionsMenu::addButton(ElementAction action)
{
    // Lock is absent because its button switches between two icons. Another new action needs an
    // entry, or its icon name is empty.
    static const QHash<ElementAction, QString> kIcons{
        {ElementAction::Edit, "btn_edit"},
        {ElementAction::Clone, "btn_clone"},
        {ElementAction::Effects, "btn_effects"},
        {ElementAction::MirrorHor, "btn_mirror_hor"},
        {ElementAction::MirrorVer, "btn_mirror_ver"},
    };
    if (action != ElementAction::Lock)
        return add<IconButton>(kIcons[action]);
    m_lock = add<ToggleButton>("btn_lock", "btn_unlock");
    return m_lock;
}

}  // namespace pictureboard
