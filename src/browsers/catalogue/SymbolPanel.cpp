#include "browsers/catalogue/SymbolPanel.h"

#include "browsers/catalogue/CatalogueQueries.h"
#include "data/LoadData.h"
#include "data/Loc.h"
#include "elements/Badge.h"
#include "elements/Picture.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr double kTileWidthInSymbols = 1.8;

void showSymbol(DefaultItemRenderer& tile, const SymbolItem& symbol)
{
    tile.icon()->setSource(symbol.file);
    tile.setText(symbol.title);
    tile.setDetail(symbol.desc);
}

std::unique_ptr<Element> newElement(const SymbolItem& symbol)
{
    if (symbol.isBadge) {
        return std::make_unique<Badge>(BadgeSource{.textures = symbol.textures,
                                                   .colors = symbol.colors,
                                                   .gradients = symbol.gradients,
                                                   .file = symbol.file});
    }
    auto picture = std::make_unique<Picture>(symbol.names);
    picture->isPaid = symbol.paid;
    return picture;
}

}  // namespace

SymbolPanel::SymbolPanel()
    : CatalogueBrowser(loc("SYMBOLS"), loc("SEARCH_SYMBOLS"))
    , m_categoryList(addStrip(Main::GAP))
    , m_symbolList(addStrip(Main::GAP / 2))
{
    m_categoryList->setItems({LoadData::symbolsCat.cbegin(), LoadData::symbolsCat.cend()});
    connect(m_symbolList, &ListBase::picked, this, &SymbolPanel::pickSymbol);
}

void SymbolPanel::initialize()
{
    browse({.list = m_categoryList,
            .axis = {Qt::Horizontal},
            .option = Option::SymbolCategory,
            .remembered = Main::LAST_SELECTED_CATEGORY,
            .hint = loc("CAT_SYMBOLS"),
            .results = m_symbolList});
    m_symbolList->scrollToItem(Main::LAST_SELECTED_SYMBOL);
}

void SymbolPanel::showCategory(int index)
{
    m_symbolList->setItems(symbolsOfCategory(LoadData::symbols, m_categoryList->item(index).categoryId));
}

bool SymbolPanel::showMatches(const QString& query)
{
    std::vector<SymbolItem> matches = findSymbols(LoadData::symbols, query);
    if (matches.empty())
        return false;
    m_symbolList->setItems(std::move(matches));
    return true;
}

List<SymbolItem>* SymbolPanel::addStrip(double pictureGap)
{
    auto* strip = body()->add<List<SymbolItem>>(Row{.gap = Main::GAP, .vertical = Align::Fill}, showSymbol);
    strip->setStretch();
    strip->setRowStyleName(MyTheme::SYMBOL_LIST);
    strip->setRowLength(std::round(Main::SIZE_SYMBOL * kTileWidthInSymbols), RowFit::WholeRowsInView);
    strip->setRowSetUp([pictureGap](DefaultItemRenderer& tile) {
        tile.setGap(pictureGap);
        // The pictures stand in one line, however many lines their texts take.
        tile.setAlignment(Align::Center, Align::Start);
    });
    return strip;
}

void SymbolPanel::pickSymbol(int index)
{
    Main::rememberSymbol(index);
    closeWith(newElement(m_symbolList->item(index)));
}

}  // namespace pictureboard
