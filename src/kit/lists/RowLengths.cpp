/*
 * Keeps row lengths and sums up their starts on demand: only the first m_knownStarts entries count
 * as up to date, a changed length lowers that number, and the next query goes on from there.
 */
#include "kit/lists/RowLengths.h"

#include <algorithm>
#include <span>

namespace pictureboard {

RowLengths::RowLengths(double gap)
    : m_gap(gap)
{
}

void RowLengths::reset(int count)
{
    m_lengths.assign(count, {});
    m_starts.resize(count + 1);
    m_knownStarts = 1;
}

void RowLengths::erase(int index)
{
    m_lengths.erase(m_lengths.begin() + index);
    m_starts.pop_back();
    changedFrom(index);
}

double RowLengths::lengthOf(int index) const
{
    return m_lengths[index].value_or(m_typical.value_or(0));
}

void RowLengths::setLength(int index, double length)
{
    // A row not yet measured equals no length, so it becomes measured even at the typical length.
    if (m_lengths[index] == length)
        return;
    m_lengths[index] = length;
    changedFrom(index);
}

void RowLengths::setTypicalLength(double length)
{
    if (m_typical == length)
        return;
    m_typical = length;
    changedFrom(0);
}

double RowLengths::startOf(int index) const
{
    for (; m_knownStarts <= index; ++m_knownStarts) {
        const int before = m_knownStarts - 1;
        m_starts[m_knownStarts] = m_starts[before] + lengthOf(before) + m_gap;
    }
    return m_starts[index];
}

double RowLengths::totalLength() const
{
    // Two rows of 50 with a gap of 10 start at 0 and 60; the end is 120, less the last gap 110.
    return count() == 0 ? 0 : startOf(count()) - m_gap;
}

std::pair<int, int> RowLengths::rowsBetween(double from, double to) const
{
    if (count() == 0)
        return {0, 0};
    // The searches read the starts directly, so all of them must be up to date.
    startOf(count());
    // The starts of the rows after the first, which only grow.
    const std::span<const double> later = std::span(m_starts).subspan(1, count() - 1);
    // With starts 0, 60 and 120, a view from 55 to 120 gives {0, 2}: row 2 only begins at its end,
    // and row 0 counts until row 1 starts, gap included.
    const auto end = int(std::ranges::lower_bound(later, to) - later.begin()) + 1;
    const auto first = int(std::ranges::upper_bound(later, from) - later.begin());
    return {std::min(first, end), end};
}

}  // namespace pictureboard
