/*
 * Opens a list of choices in a pop-up when its button is triggered, and reports the one that is
 * picked. Each opening builds a new frame and list from the stored choices and look, so a changed
 * look or selection shows the next time. A pick is stored first, then the pop-up closes, and the
 * signal goes out last.
 */
#include "kit/lists/PickerList.h"

#include "display/Stage.h"
#include "kit/lists/List.h"
#include "kit/panels/Callout.h"
#include "kit/panels/PopUps.h"

namespace pictureboard {

PickerList::PickerList(std::unique_ptr<Button> button, std::vector<Choice> choices)
    : m_button(addChild(std::move(button)))
    , m_choices(std::move(choices))
{
    setLayout(Row{.vertical = Align::Fill});
    m_button->setStretch();
    connect(m_button, &Button::triggered, this, &PickerList::open);
    connect(this, &Disposable::disposing, this, &PickerList::close);
}

void PickerList::open()
{
    close();
    auto* list = openFrame()->add<List<Choice>>(Column{.horizontal = Align::Fill},
                                                [](auto& row, const Choice& choice) {
                                                    row.setText(choice.text);
                                                    row.icon()->setTexture(choice.icon);
                                                });
    // A row takes its style name when it is made, so the name is set before the list makes any.
    list->setRowStyleName(m_rowStyleName.value_or(m_look.rowStyleName));
    list->setMinSize({m_look.minWidth, 0});
    list->setMaxSize({.height = m_look.maxHeight});
    // Setting the items clears the selection and the scroll target, so both are set after it. With
    // −1, nothing is selected or scrolled to.
    list->setItems(m_choices);
    list->setSelectedIndex(m_selectedIndex);
    list->scrollToItem(m_selectedIndex);
    connect(list, &ListBase::picked, this, [this](int index) {
        m_selectedIndex = index;
        close();
        emit picked(index);
    });
}

LayoutGroup* PickerList::openFrame()
{
    if (m_look.inCallout)
        return m_popUp = popUps().show<Callout>(PopUpOptions::placed(Skin::color(kBlack, 0)), this);

    m_popUp = popUps().showModal<LayoutGroup>(Column{.horizontal = Align::Fill});
    const QSizeF room = QSizeF(currentStage().size()).shrunkBy(QMarginsF() + m_look.stageMargin);
    // The shorter side gives the width: a stage of 1024 by 768 with a margin of 20 leaves 984 by
    // 728, so the frame is 728 wide, upright or sideways.
    m_popUp->setWidth(std::min(room.width(), room.height()));
    m_popUp->setMaxSize(Extent::of(room));
    m_popUp->setBackground(m_look.background);
    m_popUp->setPadding(m_look.padding);
    connect(popUps().overlayOf(m_popUp), &DisplayObject::touched, this, &PickerList::close);
    return m_popUp;
}

void PickerList::close()
{
    // A callout may already have disposed of itself after a touch outside it.
    if (m_popUp)
        m_popUp->dispose();
}

}  // namespace pictureboard
