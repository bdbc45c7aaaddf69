/*
 * Shows a strip of categories and a strip of symbols, and turns a picked symbol into a badge or a
 * picture for the board. addStrip() builds both strips with the same kind of tile, as a category
 * is a SymbolItem too. initialize() hands them to browse(), after which showCategory() and
 * showMatches() refill the symbol strip. A pick is remembered by its position and closes the
 * browser with the new element.
 */
#include "browsers/catalogue/SymbolPanel.h"

#include "browsers/catalogue/CatalogueQueries.h"
#include "data/LoadData.h"
#include "data/Loc.h"
#include "display/text/TextBlock.h"
#include "elements/Badge.h"
#include "elements/Picture.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr double kTileWidthInSymbols = 1.8;

/// What one line of a text of this format takes.
double lineHeightOf(const TextFormat& format)
{
    return TextBlock(QString(), format).size().height();
}

/// The pictures of a strip are of one size: the symbol size, or less where the strip is too low to hold it
/// above a line of each text that its tiles show, as on a wide and low stage.
void fitPictureToStrip(DefaultItemRenderer& tile, double pictureGap, bool showsDetails)
{
    // The gap and the flag are captured by value because this function is kept for later resizes.
    // Without a given height the picture simply has the symbol size.
    const auto fit = [&tile, pictureGap, showsDetails] {
        double side = Main::SIZE_SYMBOL;
        const ListBase& list = *tile.owner();
        if (const std::optional<double> height = list.givenSize().height) {
            const QMarginsF& padding = list.padding();
            double texts = lineHeightOf(tile.label()->format());
            if (showsDetails)
                texts += lineHeightOf(tile.detailLabel()->format());
            // In a strip 200 high, with 10 of padding at the top and the bottom, a gap of 10 and
            // texts of 50, 120 is left: a symbol size of 150 shrinks to 120, one of 100 stays.
            // Where not even the texts fit, the side is 0 rather than negative.
            const double room = *height - padding.top() - padding.bottom() - pictureGap - texts;
            side = std::clamp(std::floor(room), 0.0, side);
        }
        tile.icon()->setSize(QSizeF(side, side));
    };
    // The tile must already have its owner here. The first call of fit covers the present size,
    // the connection each later one.
    Disposable::connect(tile.owner(), &Control::resized, &tile, fit);
    fit();
}

void showSymbol(DefaultItemRenderer& tile, const SymbolItem& symbol)
{
    tile.icon()->setSource(symbol.file);
    tile.setText(symbol.title);
    tile.setDetail(symbol.desc);
}

std::unique_ptr<Element> newElement(const SymbolItem& symbol)
{
    // A badge is made from its textures, colours, gradients and file, any other symbol from its
    // names, with its paid mark carried over.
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
    , m_categoryList(addStrip({.pictureGap = Main::GAP, .showsDetails = false}))
    , m_symbolList(addStrip({.pictureGap = Main::GAP / 2, .showsDetails = true}))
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
    // Has to follow browse(), which fills this strip when a category is remembered; before that
    // there would be no symbols to scroll to.
    m_symbolList->scrollToItem(Main::LAST_SELECTED_SYMBOL);
}

void SymbolPanel::showCategory(int index)
{
    m_symbolList->setItems(symbolsOfCategory(LoadData::symbols, m_categoryList->item(index).categoryId));
}

bool SymbolPanel::showMatches(const QString& query)
{
    // An empty result returns before the strip is touched, so the symbols shown so far stay under
    // the message.
    std::vector<SymbolItem> matches = findSymbols(LoadData::symbols, query);
    if (matches.empty())
        return false;
    m_symbolList->setItems(std::move(matches));
    return true;
}

List<SymbolItem>* SymbolPanel::addStrip(const Strip& kind)
{
    auto* strip = body()->add<List<SymbolItem>>(Row{.gap = Main::GAP, .vertical = Align::Fill}, showSymbol);
    strip->setStretch();
    strip->setRowStyleName(MyTheme::SYMBOL_LIST);
    // A symbol size of 100 asks for tiles 180 wide, which leaves the titles more room than the
    // picture needs.
    strip->setRowLength(std::round(Main::SIZE_SYMBOL * kTileWidthInSymbols), RowFit::WholeRowsInView);
    // Captured by value, since the constructor passes a temporary and the set-up can run after it
    // is gone.
    strip->setRowSetUp([kind](DefaultItemRenderer& tile) {
        tile.setGap(kind.pictureGap);
        // The pictures stand in one line, however many lines their texts take.
        tile.setAlignment(Align::Center, Align::Start);
        fitPictureToStrip(tile, kind.pictureGap, kind.showsDetails);
    });
    return strip;
}

void SymbolPanel::pickSymbol(int index)
{
    Main::rememberSymbol(index);
    closeWith(newElement(m_symbolList->item(index)));
}

}  // namespace pictureboard
