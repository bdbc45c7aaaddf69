#pragma once

#include "kit/buttons/Button.h"

namespace pictureboard {

/// One choice of a RadioGroup. A tap selects it and never clears it.
class Radio : public Button {
    Q_OBJECT
public:
    using Button::Button;

protected:
    void tapped(QPointF point) override
    {
        setSelected(true);
        Button::tapped(point);
    }
};

}  // namespace pictureboard
