#pragma once

#include "kit/buttons/Button.h"

namespace pictureboard {

/// A box that a tap ticks and clears, with its text beside it.
class Check : public Button {
    Q_OBJECT
public:
    explicit Check(const QString& text = {}, const QString& styleName = {})
        : Button(text, styleName)
    {
        setToggle(true);
    }
};

}  // namespace pictureboard
