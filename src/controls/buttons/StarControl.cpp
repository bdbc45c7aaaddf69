#include "controls/buttons/StarControl.h"

#include "display/assets/AssetStore.h"
#include "services/site/WebItem.h"

namespace pictureboard {
namespace {

/// A star that is full while it is selected. As a kind of its own it gets no skin from the style sheet.
class StarButton : public Button {
public:
    StarButton()
    {
        setIcons({.up = assets().texture("star_empty"), .selected = assets().texture("star_full")});
    }
};

}  // namespace

StarControl::StarControl(double average)
    : LayoutGroup(Row{.horizontal = Align::Center, .vertical = Align::Center})
{
    for (int number = 1; number <= kMostStars; ++number) {
        m_stars.append(add<StarButton>());
        connect(m_stars.last(), &Button::triggered, this, [this, number] {
            m_rating = number;
            fill(number);
        });
    }
    fill(average);
}

void StarControl::fill(double stars)
{
    for (int index = 0; index < m_stars.size(); ++index)
        m_stars[index]->setSelected(index + 1 <= stars);
}

}  // namespace pictureboard
