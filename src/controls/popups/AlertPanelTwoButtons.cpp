/*
 * Asks a question with Cancel and OK and sends the answer as the dialog closes. confirm() wraps
 * this for callers that act on OK alone: it shows the alert and keeps their action until an answer
 * comes.
 */
#include "controls/popups/AlertPanelTwoButtons.h"

#include "controls/buttons/TextButton.h"
#include "data/Loc.h"
#include "kit/panels/PopUps.h"
#include "theme/MyTheme.h"

namespace pictureboard {

AlertPanelTwoButtons::AlertPanelTwoButtons(const QString& title, const QString& text)
    : Dialog({.colors = Main::COLORS.pink, .title = title, .share = {0.6, 0.4}, .closeButton = false})
{
    body()->setLayout(Column{.gap = Main::GAP / 2, .horizontal = Align::Fill});
    body()->setPadding(Main::GAP);
    // The text takes the spare height, which keeps the buttons at the bottom.
    body()->add<Label>(text, MyTheme::MIDDLE_LABEL)->setStretch();

    auto* buttons = body()->add<LayoutGroup>(Row{.gap = 2 * Main::GAP});
    const auto addButton = [&](const QString& caption, Answer answer) {
        auto* button = buttons->add<TextButton>(caption, TextButtonLook{.bold = answer == Answer::Ok});
        button->setStretch();
        // The answer is copied into the handler, since the tap comes long after addButton() has
        // returned.
        connect(button, &Button::triggered, this, [this, answer] { close([&] { emit closed(answer); }); });
    };
    addButton(loc("CANCEL"), Answer::Cancel);
    addButton("OK", Answer::Ok);
}

void confirm(const QString& title, const QString& text, QObject* context, std::function<void()> action)
{
    auto* alert = popUps().showModal<AlertPanelTwoButtons>(title, text);
    // The alert is its own receiver, so the connection and the stored action go when it does. The
    // caller's context is watched separately.
    QObject::connect(alert, &AlertPanelTwoButtons::closed, alert,
                     [context = Guard(context), action = std::move(action)](Answer answer) {
                         // Cancel drops the action, and so does a context that was deleted in the
                         // meantime. A null context would never let it run.
                         if (context && answer == Answer::Ok)
                             action();
                     });
}

}  // namespace pictureboard
