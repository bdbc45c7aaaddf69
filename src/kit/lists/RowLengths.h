#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace pictureboard {

/// The lengths of a list's rows along it, with a gap after each, and where each row starts.
///
/// A row that has not been measured counts as the typical length. The starts are running sums, brought up to
/// date from the first row whose length changed when a later start is asked for, so that a list measured from
/// its beginning to its end costs time linear in its rows.
class RowLengths {
public:
    explicit RowLengths(double gap);

    int count() const { return int(m_lengths.size()); }
    /// So many rows, none of them measured.
    void reset(int count);
    /// The row is gone, and the ones after it move up.
    void erase(int index);

    bool isMeasured(int index) const { return m_lengths[index].has_value(); }
    bool hasTypicalLength() const { return m_typical.has_value(); }
    /// What was measured, else the typical length, else 0.
    double lengthOf(int index) const;
    void setLength(int index, double length);
    /// Stands for the rows that have not been measured.
    void setTypicalLength(double length);

    /// From the beginning of the first row; for `count()`, just past the last row's gap.
    double startOf(int index) const;
    /// From the beginning of the first row to the end of the last.
    double totalLength() const;
    /// The first row that reaches past `from`, and the one after the last that begins before `to`; at least
    /// one row, when there are any.
    std::pair<int, int> rowsBetween(double from, double to) const;

private:
    void changedFrom(int index) { m_knownStarts = std::min(m_knownStarts, index + 1); }

    double m_gap;
    std::vector<std::optional<double>> m_lengths;
    std::optional<double> m_typical;
    mutable std::vector<double> m_starts{0};  ///< Of each row and one past the last.
    mutable int m_knownStarts = 1;            ///< So many of them are up to date.
};

}  // namespace pictureboard
