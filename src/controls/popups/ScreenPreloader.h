#pragma once

#include "kit/layout/LayoutGroup.h"

namespace pictureboard {

/// The busy screen: a text over the dimmed stage while long work runs. Its owner holds it in a Guard, which
/// is null once the user has cancelled or gone back, and disposes it when the work is done.
class ScreenPreloader : public LayoutGroup {
    Q_OBJECT

public:
    enum class CancelButton { Hidden, Shown };

    ScreenPreloader(const QString& text, CancelButton cancelButton);

signals:
    /// The cancel button was pressed.
    void closed();
};

ScreenPreloader* showBusy(const QString& text,
                          ScreenPreloader::CancelButton cancelButton = ScreenPreloader::CancelButton::Shown);

}  // namespace pictureboard
