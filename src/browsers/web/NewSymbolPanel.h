#pragma once

#include "controls/popups/Dialog.h"
#include "services/site/DailySymbol.h"

namespace pictureboard {

/// Presents the symbol of the day, above a promotion if there is one. It ends with either of its signals.
class NewSymbolPanel : public Dialog {
    Q_OBJECT

public:
    explicit NewSymbolPanel(const DailySymbol& daily);

signals:
    /// The symbol is wanted on the board.
    void accepted();
    /// The user wants to see what else people have published.
    void moreRequested();

private:
    double lineWidth() const;
    void addText(const QString& text, const QString& styleName);
    void addPicture(const QString& address);
    void addButtons();
    void addPromotion();
    void accept();
};

}  // namespace pictureboard
