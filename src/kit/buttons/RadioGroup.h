#pragma once

#include "kit/buttons/Radio.h"

namespace pictureboard {

/// Radio buttons in a layout, of which one is selected: at first, the first.
class RadioGroup : public LayoutGroup {
    Q_OBJECT
public:
    RadioGroup(const QStringList& texts, const Layout& layout);

    Radio* radio(int index) const { return m_radios.at(index); }
    int selectedIndex() const { return m_selectedIndex; }
    /// −1 selects none.
    void setSelectedIndex(int index);

signals:
    /// The user chose another one.
    void changed(int index);

private:
    QList<Radio*> m_radios;
    int m_selectedIndex = -1;
};

}  // namespace pictureboard
