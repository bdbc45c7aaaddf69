#pragma once

#include "elements/Picture.h"
#include "kit/layout/LayoutGroup.h"

namespace pictureboard {

/// The card beside the wheel, which shows the picture that the wheel has stopped on and what that means.
class VerdictPanel : public LayoutGroup {
    Q_OBJECT

public:
    explicit VerdictPanel(double height);

    /// Shows a copy of a sector's picture over its name. Null leaves the card empty.
    void showVerdict(const Picture* icon, bool isLucky);

private:
    void showPicture(const Texture& texture);
    void showText(const QString& text, Rgb color);
};

}  // namespace pictureboard
