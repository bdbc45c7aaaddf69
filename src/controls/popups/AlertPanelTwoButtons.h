#pragma once

#include "controls/popups/Dialog.h"

namespace pictureboard {

enum class Answer { Cancel, Ok };

/// A question with the buttons Cancel and OK.
class AlertPanelTwoButtons : public Dialog {
    Q_OBJECT

public:
    AlertPanelTwoButtons(const QString& title, const QString& text);

signals:
    /// Not when it is disposed from outside.
    void closed(pictureboard::Answer answer);
};

/// Asks in a modal pop-up, and acts only on OK.
void confirm(const QString& title, const QString& text, QObject* context, std::function<void()> action);

}  // namespace pictureboard
