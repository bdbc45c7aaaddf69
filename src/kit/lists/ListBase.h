#pragma once

#include "kit/lists/ItemRenderer.h"
#include "kit/lists/RowLengths.h"
#include "kit/scrolling/Scroller.h"

#include <map>

namespace pictureboard {

enum class RowFit { Exact, WholeRowsInView };

/// What every List has, whatever its items: the selection, and rows that exist only while they are in view.
/// To a style sheet every list is of this kind.
class ListBase : public Scroller {
    Q_OBJECT
public:
    int count() const { return m_lengths.count(); }

    /// −1 for none.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    /// At once it comes to the middle; over some time it comes just far enough to show whole.
    void scrollToItem(int index, double seconds = 0);

    /// Set these before the list is first measured or shown.
    void setRowStyleName(const QString& name) { m_rowStyleName = name; }
    /// Off, every row is built and kept.
    void setRecyclesRows(bool recycles) { m_recyclesRows = recycles; }
    /// The length of every row along the list, in place of what each measures. Fitted, it changes a little so
    /// that whole rows fill the view: none is cut off at the end while the list rests at its start.
    void setRowLength(double length, RowFit fit = RowFit::Exact)
    {
        m_rowFit = fit;
        setLayoutField(m_rowLength, {length});
    }

    /// Null for an item that has no row at present.
    ItemRenderer* rendererAt(int index) const;

    std::type_index kind() const override { return typeid(ListBase); }

signals:
    /// The user tapped an item, which is now selected, even if it was before.
    void picked(int index);
    /// The user picked an item that was not selected. It comes before `picked`.
    void changed(int index);

protected:
    explicit ListBase(const Line& line);

    /// Starts afresh with so many items: at the start, with nothing selected.
    void reset(int count);
    /// The item at this index is gone.
    void closeGap(int index);
    virtual std::unique_ptr<ItemRenderer> makeRow() = 0;
    /// Runs once for a row, after its style.
    virtual void setUpRow(ItemRenderer& row) = 0;
    virtual void bindRow(ItemRenderer& row, int index) = 0;

    QSizeF measure(const Extent& room) const override;
    double layOutContent() override;
    void viewMoved() override { requestLayout(); }

private:
    ItemRenderer* rowFor(int index);
    ItemRenderer* newRow();
    void releaseRow(ItemRenderer* row);
    void releaseRowsOutside(int first, int end);
    void pick(int index);
    std::vector<Placement> measureRowsInView();
    /// The first of them and the one after the last.
    std::pair<int, int> itemsInView();
    Placement measureRow(int index, std::optional<double> breadth);
    std::optional<double> rowLength() const;

    Line m_line;
    QString m_rowStyleName;
    std::optional<double> m_rowLength;
    RowFit m_rowFit = RowFit::Exact;
    bool m_recyclesRows = true;
    int m_selectedIndex = -1;
    RowLengths m_lengths;  ///< Of each item's row, once that has been seen.
    std::optional<int> m_itemToCenter;
    std::map<int, ItemRenderer*> m_rows;
    QList<ItemRenderer*> m_spareRows;
};

}  // namespace pictureboard
