/*
 * Runs the choice of a category and the search for browsers that supply the lists. browse() has to
 * come first, since it stores the list and the results view that the other methods use without a
 * check. After that a pick is saved and shown, a search goes to showMatches(), and messages pass
 * through notify().
 */
#include "browsers/catalogue/CatalogueBrowser.h"

#include "controls/popups/SearchField.h"
#include "controls/popups/Toast.h"
#include "data/Loc.h"
#include "kit/lists/ListBase.h"

namespace pictureboard {
namespace {

constexpr int kShortestQuery = 3;
constexpr double kScrollToChoiceTime = 0.1;
constexpr double kRevealTime = 3;

}  // namespace

CatalogueBrowser::CatalogueBrowser(const QString& title, const QString& searchText)
    : ElementBrowser(title)
{
    connect(addSearchField(searchText), &SearchField::searched, this, &CatalogueBrowser::search);
}

void CatalogueBrowser::browse(const Categories& categories)
{
    m_categories = categories;
    ListBase& list = *categories.list;
    connect(&list, &ListBase::picked, this, &CatalogueBrowser::chooseCategory);

    // The list judges the remembered index: if no row is selected afterwards, the user gets the
    // hint instead of a category.
    list.setSelectedIndex(categories.remembered);
    if (list.selectedIndex() < 0)
        return notify(categories.hint, NotifType::Info);
    list.scrollToItem(list.selectedIndex());
    showCategory(list.selectedIndex());
}

void CatalogueBrowser::chooseCategory(int index)
{
    Main::saveOpt(m_categories.option, index);
    m_categories.list->scrollToItem(index, kScrollToChoiceTime);
    showCategory(index);
}

void CatalogueBrowser::search(const QString& query)
{
    // A query of two characters is turned down here and leaves the results alone; one of three is
    // searched.
    if (query.size() < kShortestQuery)
        notify(loc("ENTER_TEXT"), NotifType::Error);
    else if (!showMatches(query))
        notify(loc("NOTHING_FINDED"), NotifType::Caution);
}

void CatalogueBrowser::notify(const QString& text, NotifType type)
{
    // Over the results rather than in the middle of the stage, where it could hide categories from the user.
    const Toast* toast = showToastOver(*m_categories.results, text, type);
    // While no category is chosen, the end of any message scrolls the categories along, to show
    // that there are more.
    if (m_categories.list->selectedIndex() < 0)
        connect(toast, &Toast::closed, this, &CatalogueBrowser::revealMoreCategories);
}

void CatalogueBrowser::revealMoreCategories()
{
    // The target is the list's own length along its axis: a strip 600 wide scrolls to 600.
    m_categories.list->scrollTo(m_categories.axis.along(m_categories.list->size()), kRevealTime);
}

}  // namespace pictureboard
