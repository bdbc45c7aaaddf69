#pragma once

#include "browsers/own/UserSymbolRenderer.h"
#include "controls/popups/Dialog.h"
#include "data/records/SymbolItem.h"
#include "kit/lists/List.h"

namespace pictureboard {

/// The browser of the pictures that the user has cut out, with the two ways to a new one. It ends with any of
/// its signals.
class UserSymbolPanel : public Dialog {
    Q_OBJECT

public:
    UserSymbolPanel();

signals:
    /// A symbol was picked.
    void closed(const QString& url);
    /// A photo from the device's library is ready to be cropped.
    void photoChosen(const QImage& photo);
    void searchRequested();

private:
    void addButtons();
    void addStrip();
    void removeItem(int index);

    List<UserSymbolItem, UserSymbolRenderer>* m_symbolList = nullptr;
};

}  // namespace pictureboard
