#include "support/app/Scenes.h"

#include "board/templates/TemplateLoader.h"
#include "browsers/catalogue/SymbolPanel.h"
#include "controls/dialogs/Notificator.h"
#include "data/LoadData.h"

namespace pictureboard {
namespace {

constexpr double kSettleSeconds = 2;  ///< Long enough for pictures to arrive and motions to end.

}  // namespace

bool showBuiltinTemplate(Journey& app, const QString& uid)
{
    const auto row = std::ranges::find(LoadData::builtinTemplates, uid, &BuiltinTemplateRow::uid);
    if (row == LoadData::builtinTemplates.end())
        return false;
    (new TemplateLoader(app.board(), app.page().background()))->open(sampleOf(*row));
    app.advance(kSettleSeconds);
    return true;
}

bool showSymbolCategory(Journey& app, int row)
{
    app.pick(MenuCommand::Symbols);
    if (const auto* hint = app.topPopUp<Notificator>())
        app.tap(hint);
    const auto* panel = app.topPopUp<SymbolPanel>();
    if (!panel)
        return false;
    app.tap(panel->categoryList().rowAt(row));
    app.advance(kSettleSeconds);
    return true;
}

}  // namespace pictureboard
