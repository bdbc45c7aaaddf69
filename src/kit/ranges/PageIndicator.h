#pragma once

#include "kit/Control.h"

namespace pictureboard {

/// A centred row of dots, one for each page. A tap chooses the page of the nearest dot.
class PageIndicator : public Control {
    Q_OBJECT
public:
    explicit PageIndicator(int pageCount = 1);

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index) { setContent(m_selectedIndex, index); }
    void setSymbols(const Skin& normal, const Skin& selected);
    void setGap(double gap) { setLayoutField(m_gap, gap); }
    QPointF dotCenter(int index) const;

    void render(Painter& painter) override;

signals:
    /// The user chose another page.
    void changed(int index);

protected:
    QSizeF measure(const Extent& room) const override;

private:
    QSizeF dotSize() const { return m_normal.naturalSize().expandedTo(m_selected.naturalSize()); }
    double pitch() const { return std::max(1.0, dotSize().width() + m_gap); }
    void choose(const TouchEvent& event);

    const int m_pageCount;
    int m_selectedIndex = 0;
    Skin m_normal;
    Skin m_selected;
    double m_gap = 0;
};

}  // namespace pictureboard
