/*
 * Opens the web panels and wires each pick to the board, the template loader or the crop step. The
 * receiver of a pick is also the context of its connection, so no pick arrives once that object is
 * destroyed. The daily symbol's panel leads on to the general web browser when more is requested.
 */
#include "app/commands/Online.h"

#include "board/Board.h"
#include "board/WebSymbol.h"
#include "board/templates/TemplateLoader.h"
#include "browsers/web/NewSymbolPanel.h"
#include "browsers/web/SearchPanel.h"
#include "browsers/web/WebTemplatePanel.h"
#include "crop/PhotoRoad.h"
#include "kit/panels/PopUps.h"

namespace pictureboard {

void browseWebContent(Board& board, TemplateLoader& loader)
{
    auto* panel = popUps().showModal<WebTemplatePanel>();
    Disposable::connect(panel, &WebTemplatePanel::symbolPicked, &board,
                        [&board](const WebSymbolSample& sample) { addWebSymbol(board, sample); });
    Disposable::connect(panel, &WebTemplatePanel::templatePicked, &loader,
                        [&loader](const WebTemplateSample& sample) { loader.open(sample); });
}

void searchWebImages(Board& board)
{
    Disposable::connect(popUps().showModal<SearchPanel>(), &SearchPanel::chosen, &board,
                        [&board](const QImage& picture) { cropOntoBoard(picture, board); });
}

void offerDailySymbol(Board& board, TemplateLoader& loader)
{
    fetchDailySymbolIfDue(&board, [&board, &loader](const DailySymbol& daily) {
        auto* panel = popUps().showModal<NewSymbolPanel>(daily);
        // The symbol is captured by value, since `daily` is a reference whose object may be gone
        // by the time the user accepts.
        Disposable::connect(panel, &NewSymbolPanel::accepted, &board,
                            [&board, symbol = daily.symbol] { addWebSymbol(board, symbol); });
        Disposable::connect(panel, &NewSymbolPanel::moreRequested, &board,
                            [&board, &loader] { browseWebContent(board, loader); });
    });
}

}  // namespace pictureboard
