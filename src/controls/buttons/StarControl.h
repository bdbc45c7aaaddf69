#pragma once

#include "kit/buttons/Button.h"

namespace pictureboard {

/// A row of five stars. A tap on one fills it and those before it.
class StarControl : public LayoutGroup {
    Q_OBJECT

public:
    /// Until a star is tapped, the whole stars of the average are filled.
    explicit StarControl(double average);

    /// The number of the star that was last tapped, from 1; 0 while none was.
    int rating() const { return m_rating; }

private:
    void fill(double stars);

    QList<Button*> m_stars;
    int m_rating = 0;
};

}  // namespace pictureboard
