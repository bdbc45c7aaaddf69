/*
 * Shows a column of categories beside a column of texts, and fills the second either with the
 * texts of a chosen category or with the matches of a search. Both columns hold the same type of
 * row; in the first, one row stands for its whole category. The base class decides when
 * showCategory() and showMatches() are called, once initialize() has handed it the lists through
 * browse(). Picking a text closes the browser with a new straight text.
 */
#include "browsers/catalogue/AffirmationPanel.h"

#include "browsers/catalogue/CatalogueQueries.h"
#include "browsers/catalogue/NewTexts.h"
#include "data/LoadData.h"
#include "data/Loc.h"
#include "data/records/SymbolStem.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr double kCategoryShareOfWidth = 0.25;
constexpr double kCategoryTitleGaps = 4;  ///< The room under a category's picture.

void showCategoryOf(DefaultItemRenderer& tile, const AffirmRow& row)
{
    tile.icon()->setSource(cataloguePath(row.categoryId, Main::APP_SCALE));
    tile.setText(row.category);
}

void showTextOf(DefaultItemRenderer& line, const AffirmRow& row)
{
    line.setText(row.text);
}

}  // namespace

// The members are declared with the category list first, so it is also added first and precedes
// the texts in the row.
AffirmationPanel::AffirmationPanel()
    : CatalogueBrowser(loc("AFF"), loc("SEARCH_TEXT"))
    , m_categoryList(addCategoryList())
    , m_textList(addTextList())
{
    // Replaces the column that ElementBrowser gives its body, so that the two lists stand side by
    // side.
    body()->setLayout(Row{.gap = Main::GAP, .vertical = Align::Fill});
}

void AffirmationPanel::initialize()
{
    browse({.list = m_categoryList,
            .axis = {Qt::Vertical},
            .option = Option::AffirmationCategory,
            .remembered = Main::LAST_SELECTED_CATEGORY_AFF,
            .hint = loc("CAT_AFF"),
            .results = m_textList});
}

void AffirmationPanel::showCategory(int index)
{
    // Looked up by the category's name, so texts from separate runs of that name appear together.
    m_textList->setItems(
        affirmationsOfCategory(LoadData::affirmations, m_categoryList->item(index).category));
}

bool AffirmationPanel::showMatches(const QString& query)
{
    // The matches replace the shown texts even when there are none, so a search without a result
    // empties the column.
    m_textList->setItems(findAffirmations(LoadData::affirmations, query));
    return m_textList->count() > 0;
}

List<AffirmRow>* AffirmationPanel::addCategoryList()
{
    auto* list =
        body()->add<List<AffirmRow>>(Column{.gap = Main::GAP, .horizontal = Align::Fill}, showCategoryOf);
    const double width = std::round(Main::STAGE_WIDTH * kCategoryShareOfWidth);
    list->setStyleName(MyTheme::BG_LIST);
    list->setWidth(width);
    list->setRowStyleName(MyTheme::SYMBOL_LIST);
    // With a symbol size of 80 and a gap of 10, a row is asked to be 80 + 4 * 10 = 120 long.
    list->setRowLength(std::round(Main::SIZE_SYMBOL + kCategoryTitleGaps * Main::GAP),
                       RowFit::WholeRowsInView);
    // The width is captured by value because the set-up can run after this method has returned.
    list->setRowSetUp([width](DefaultItemRenderer& tile) { tile.label()->setWidth(width); });
    list->setRecyclesRows(false);
    list->setItems(affirmationCategories(LoadData::affirmations));
    return list;
}

List<AffirmRow>* AffirmationPanel::addTextList()
{
    auto* list = body()->add<List<AffirmRow>>(Column{.horizontal = Align::Fill}, showTextOf);
    list->setStyleName(MyTheme::BG_LIST);
    list->setStretch();
    list->setRowStyleName(MyTheme::GLOBAL_AFF_LIST);
    list->onPicked(this, [this](const AffirmRow& row) { closeWith(newStraightText(row.text)); });
    return list;
}

}  // namespace pictureboard
