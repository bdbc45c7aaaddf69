#pragma once

#include "controls/popups/Dialog.h"
#include "elements/Element.h"

namespace pictureboard {

/// A browser that ends with a new element for the board, or with none.
class ElementBrowser : public Dialog {
    Q_OBJECT

public:
    /// For a listener of `closed` to take. It stays null when the user cancels.
    std::unique_ptr<Element> sample;

signals:
    /// Not when it is disposed from outside.
    void closed();

protected:
    explicit ElementBrowser(const QString& title);

    void closeWith(std::unique_ptr<Element> element);
    void cancel() override { closeWith(nullptr); }
};

}  // namespace pictureboard
