#pragma once

#include "kit/layout/LayoutGroup.h"
#include "kit/scrolling/Scroller.h"

namespace pictureboard {

/// A row that scrolls sideways, or a column that scrolls up and down. Add the children to content().
class ScrollContainer : public Scroller {
    Q_OBJECT
public:
    explicit ScrollContainer(const Row& row);
    explicit ScrollContainer(const Column& column);
    ScrollContainer(Qt::Orientation direction, const Layout& layout);

    LayoutGroup* content() const { return m_content; }

protected:
    QSizeF measure(const Extent& room) const override;
    double layOutContent() override;

private:
    LayoutGroup* m_content;
};

}  // namespace pictureboard
