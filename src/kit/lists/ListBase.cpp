#include "kit/lists/ListBase.h"

namespace pictureboard {
namespace {

/// Rows that never agree on their lengths must not hang a frame. Past so many passes the rows of the last one
/// are shown as they are.
constexpr int kMostMeasuringPasses = 16;

}  // namespace

ListBase::ListBase(const Line& line)
    : Scroller(line.axis.direction)
    , m_line(line)
    , m_lengths(line.gap)
{
}

void ListBase::setSelectedIndex(int index)
{
    m_selectedIndex = index >= 0 && index < count() ? index : -1;
    for (const auto& [each, row] : m_rows)
        row->setSelected(each == m_selectedIndex);
}

void ListBase::scrollToItem(int index, double seconds)
{
    if (index < 0 || index >= count())
        return;
    if (seconds <= 0) {
        m_itemToCenter = index;
        return requestLayout();
    }
    validate();
    const double start = m_lengths.startOf(index);
    const double showingEnd = start + m_lengths.lengthOf(index) - axis().along(contentRect().size());
    scrollTo(std::min(start, std::max(showingEnd, motion().goal())), seconds);
}

ItemRenderer* ListBase::rendererAt(int index) const
{
    const auto found = m_rows.find(index);
    return found == m_rows.end() ? nullptr : found->second;
}

void ListBase::reset(int count)
{
    releaseRowsOutside(0, 0);
    m_lengths.reset(count);
    m_selectedIndex = -1;
    m_itemToCenter.reset();
    motion().glideTo(0, 0);
    invalidate();
}

void ListBase::closeGap(int index)
{
    for (const auto& [each, row] : std::exchange(m_rows, {})) {
        if (each == index) {
            releaseRow(row);
        } else {
            row->m_index = each > index ? each - 1 : each;
            m_rows[row->m_index] = row;
        }
    }
    m_lengths.erase(index);
    if (m_selectedIndex >= index)
        m_selectedIndex = m_selectedIndex == index ? -1 : m_selectedIndex - 1;
    m_itemToCenter.reset();
    invalidate();
}

QSizeF ListBase::measure(const Extent& room) const
{
    // Rows are bound as they come into view, when the list is laid out, which measures it again if they
    // change what it needs. Until then the rows that are not known count as the typical length.
    double breadth = 0;
    for (const auto& [index, row] : m_rows)
        breadth =
            std::max(breadth, axis().across(sizeInLine(row, m_line, rowLength(), axis().across(room)).size));
    return axis().size(m_lengths.totalLength(), breadth);
}

double ListBase::layOutContent()
{
    const QSizeF view = contentRect().size();
    const Extent room = givenSize().shrunkBy(padding());
    const QSizeF known = measure(room);
    const std::vector<Placement> placements = measureRowsInView();
    // Rows seen for the first time may tell the layout around it that the list needs another size.
    if (measure(room) != known)
        invalidate();
    const double lead = alignedOffset(m_line.along, axis().along(view) - m_lengths.totalLength());
    for (Placement placement : placements) {
        const double spare = axis().across(view) - axis().across(placement.size);
        const int index = static_cast<ItemRenderer*>(placement.item)->index();
        placement.corner = axis().point(lead + m_lengths.startOf(index), alignedOffset(m_line.across, spare));
        placement.apply();
    }
    return m_lengths.totalLength();
}

std::vector<Placement> ListBase::measureRowsInView()
{
    if (count() == 0)
        return {};
    const double breadth = axis().across(contentRect().size());
    if (!m_lengths.hasTypicalLength() || m_itemToCenter)
        measureRow(m_itemToCenter.value_or(0), breadth);

    // Rows that are seen for the first time replace estimates, which may bring yet others into view.
    std::vector<Placement> placements;
    std::pair<int, int> measured{0, 0};
    for (auto [pass, wanted] = std::pair(0, itemsInView()); measured != wanted && pass < kMostMeasuringPasses;
         ++pass, wanted = itemsInView()) {
        measured = wanted;
        releaseRowsOutside(wanted.first, wanted.second);
        placements.clear();
        for (int index = wanted.first; index < wanted.second; ++index)
            placements.push_back(measureRow(index, breadth));
    }
    m_itemToCenter.reset();
    return placements;
}

std::pair<int, int> ListBase::itemsInView()
{
    setContentLength(m_lengths.totalLength());
    if (const auto index = m_itemToCenter) {
        const double spare = m_lengths.lengthOf(*index) - axis().along(contentRect().size());
        motion().glideTo(m_lengths.startOf(*index) + spare / 2, 0);
    }
    if (!m_recyclesRows)
        return {0, count()};

    const double from = scrollPosition() - axis().along(contentRect().topLeft());
    return m_lengths.rowsBetween(from, from + axis().along(size()));
}

Placement ListBase::measureRow(int index, std::optional<double> breadth)
{
    const Placement placement = sizeInLine(rowFor(index), m_line, rowLength(), breadth);
    const double length = axis().along(placement.size);
    // Rows of one length all change it together, with the view.
    if ((!m_lengths.hasTypicalLength() || m_rowLength) && length > 0)
        m_lengths.setTypicalLength(length);
    // What is in view stays still when a row that starts before it turns out longer or shorter.
    const double start = m_lengths.startOf(index);
    const double known = m_lengths.lengthOf(index);
    if (start + known <= scrollPosition() || (!m_lengths.isMeasured(index) && start < scrollPosition()))
        motion().shift(length - known);
    m_lengths.setLength(index, length);
    return placement;
}

std::optional<double> ListBase::rowLength() const
{
    // A list that measures itself has no view to fill yet.
    const std::optional<double> view = axis().along(givenSize().shrunkBy(padding()));
    if (!m_rowLength || m_rowFit == RowFit::Exact || !view || *view <= 0)
        return m_rowLength;
    // A row that nearly fits comes in as all shrink a little, rather than leaving the others spread out.
    constexpr double kLeastShrinking = 0.85;
    const double fitting = (*view + m_line.gap) / (*m_rowLength + m_line.gap);
    const double more = std::ceil(fitting);
    const double rows = std::max(1.0, fitting / more >= kLeastShrinking ? more : std::floor(fitting));
    return std::floor((*view + m_line.gap) / rows - m_line.gap);
}
ItemRenderer* ListBase::rowFor(int index)
{
    if (ItemRenderer* row = rendererAt(index))
        return row;
    ItemRenderer* row = m_spareRows.isEmpty() ? newRow() : m_spareRows.takeLast();
    m_rows[index] = row;
    row->m_index = index;
    row->setVisible(true);
    row->setSelected(index == m_selectedIndex);
    bindRow(*row, index);
    return row;
}

ItemRenderer* ListBase::newRow()
{
    std::unique_ptr<ItemRenderer> made = makeRow();
    made->m_owner = this;
    if (!m_rowStyleName.isEmpty())
        made->setStyleName(m_rowStyleName);
    ItemRenderer* row = pane()->addChild(std::move(made));
    row->applyStyle();
    setUpRow(*row);
    connect(row, &Button::triggered, this, [this, row] { pick(row->index()); });
    return row;
}

void ListBase::releaseRow(ItemRenderer* row)
{
    row->forgetTouch();
    row->setVisible(false);
    row->m_index = -1;
    m_spareRows.append(row);
}

void ListBase::releaseRowsOutside(int first, int end)
{
    std::erase_if(m_rows, [&](const auto& entry) {
        const auto& [index, row] = entry;
        if (index >= first && index < end)
            return false;
        releaseRow(row);
        return true;
    });
}

void ListBase::pick(int index)
{
    if (index < 0 || !isEnabled())
        return;
    if (index != m_selectedIndex) {
        setSelectedIndex(index);
        emit changed(index);
    }
    // A listener may have replaced the items.
    if (index < count())
        emit picked(index);
}

}  // namespace pictureboard
