// Renders the screenshots that the tutorial shows: render-screenshots content/tutorial/screens

#include "board/templates/TemplateLoader.h"
#include "browsers/catalogue/SymbolPanel.h"
#include "controls/dialogs/Notificator.h"
#include "data/LoadData.h"
#include "support/app/Journey.h"

#include <QDir>
#include <QGuiApplication>

using namespace pictureboard;

namespace {

constexpr int kQuality = 85;
bool showBoard(Journey& app, const QString& uid)
{
    const auto row = std::ranges::find(LoadData::builtinTemplates, uid, &BuiltinTemplateRow::uid);
    if (row == LoadData::builtinTemplates.end())
        return false;
    (new TemplateLoader(app.board(), app.page().background()))->open(sampleOf(*row));
    app.advance(2);
    return true;
}

void showBrowser(Journey& app)
{
    app.pick(MenuCommand::Symbols);
    if (const auto* hint = app.topPopUp<Notificator>())
        app.tap(hint);
    const auto* panel = app.topPopUp<SymbolPanel>();
    app.tap(panel->categoryList().rowAt(2));
    app.advance(2);
}

/// A few strokes over the board.
void showDrawing(Journey& app)
{
    app.pick(MenuCommand::Drawing);
    const QSizeF stage = Main::stageSize();
    for (int stroke = 0; stroke < 3; ++stroke) {
        const double y = (0.35 + 0.15 * stroke) * stage.height();
        app.drag({0.25 * stage.width(), y}, {0.7 * stage.width(), y - 0.1 * stage.height()}, 0.5);
    }
    app.advance(1);
}

}  // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QDir folder(QGuiApplication::arguments().value(1, "."));
    Journey app;
    if (!folder.mkpath(".") || !showBoard(app, "dreams") ||
        !app.screenshot().save(folder.filePath("scr1.jpg"), nullptr, kQuality))
        return EXIT_FAILURE;
    showBrowser(app);
    if (!app.screenshot().save(folder.filePath("scr2.jpg"), nullptr, kQuality))
        return EXIT_FAILURE;
    app.back();
    if (!showBoard(app, "travel"))
        return EXIT_FAILURE;
    showDrawing(app);
    return app.screenshot().save(folder.filePath("scr3.png")) ? EXIT_SUCCESS : EXIT_FAILURE;
}
