#pragma once

#include "browsers/catalogue/ElementBrowser.h"
#include "services/NotifType.h"

namespace pictureboard {

class ListBase;

/// What the browsers of built-in symbols and affirmations share: a list of categories whose choice is
/// remembered, a search over all of them, and a hint for those who have never chosen one.
class CatalogueBrowser : public ElementBrowser {
    Q_OBJECT

protected:
    struct Categories {
        ListBase* list = nullptr;
        Axis axis;
        Option option;   ///< Where the chosen position is kept.
        int remembered;  ///< One that the list does not have counts as none.
        QString hint;
        /// What shows a category, empty until one is chosen: the toasts lie over it.
        const Control* results = nullptr;
    };

    CatalogueBrowser(const QString& title, const QString& searchText);

    /// Shows the remembered category or the hint. Call it once the browser is on the stage.
    void browse(const Categories& categories);

    virtual void showCategory(int index) = 0;
    /// False when nothing matches.
    virtual bool showMatches(const QString& query) = 0;

private:
    void chooseCategory(int index);
    void search(const QString& query);
    void notify(const QString& text, NotifType type);
    void revealMoreCategories();

    Categories m_categories{};
};

}  // namespace pictureboard
