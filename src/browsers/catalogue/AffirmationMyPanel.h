#pragma once

#include "browsers/catalogue/AffItemRenderer.h"
#include "browsers/catalogue/ElementBrowser.h"
#include "data/records/AffirmRows.h"
#include "kit/lists/List.h"

namespace pictureboard {

/// The browser of the user's own texts, in which a new straight or arc text is begun too.
class AffirmationMyPanel : public ElementBrowser {
    Q_OBJECT

public:
    using TextList = List<MyAffirmRow, AffItemRenderer>;

    AffirmationMyPanel();

    const TextList& list() const { return *m_list; }

private:
    void addNewTextButtons();
    void addList();
    void confirmDelete(int index);
    void deleteText(const QString& text);

    TextList* m_list = nullptr;
};

}  // namespace pictureboard
