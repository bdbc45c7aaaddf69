#pragma once

#include "kit/Label.h"
#include "kit/layout/LayoutGroup.h"

namespace pictureboard {

/// A bar with a row of items at each end and a title between them. The title is centred on the bar where
/// there is room for that, and otherwise between the rows. It gives way to items in the middle.
class Header : public Control {
    Q_OBJECT
public:
    Header();

    void setTitle(const QString& title) { m_title->setText(title); }
    Label* titleLabel() const { return m_title; }
    LayoutGroup* leftItems() const { return m_left; }
    LayoutGroup* centerItems() const { return m_center; }
    LayoutGroup* rightItems() const { return m_right; }

    /// Between items, and between them and the title.
    void setGap(double gap);
    void setTitleGap(double gap) { setLayoutField(m_titleGap, gap); }

protected:
    QSizeF measure(const Extent& room) const override;
    void layOut() override;

private:
    void placeBetweenItems(Control* middle);

    Label* m_title = add<Label>();
    LayoutGroup* m_left = add<LayoutGroup>();
    LayoutGroup* m_center = add<LayoutGroup>();
    LayoutGroup* m_right = add<LayoutGroup>();
    double m_titleGap = 0;
};

}  // namespace pictureboard
