/*
 * Builds one radio button per text and keeps the selected index and their selection in step.
 */
#include "kit/buttons/RadioGroup.h"

namespace pictureboard {

RadioGroup::RadioGroup(const QStringList& texts, const Layout& layout)
    : LayoutGroup(layout)
{
    for (int index = 0; index < texts.size(); ++index) {
        m_radios.append(add<Radio>(texts[index]));
        connect(m_radios.last(), &Button::triggered, this, [this, index] {
            // The tapped radio has already selected itself; setSelectedIndex() clears the others.
            // A call of that method from the program sends no `changed`.
            if (index == m_selectedIndex)
                return;
            setSelectedIndex(index);
            emit changed(index);
        });
    }
    setSelectedIndex(0);
}

void RadioGroup::setSelectedIndex(int index)
{
    m_selectedIndex = index;
    for (int each = 0; each < m_radios.size(); ++each)
        m_radios[each]->setSelected(each == index);
}

}  // namespace pictureboard
