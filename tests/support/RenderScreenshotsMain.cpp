// Renders the screenshots that the tutorial shows, in each edition: render-screenshots
// content/tutorial/screens

#include "data/Main.h"
#include "support/app/Scenes.h"
#include "support/data/EditionRendering.h"

#include <QDir>

using namespace pictureboard;

namespace {

// Used for the two JPEG files; the third picture is a PNG.
constexpr int kQuality = 85;

/// A few strokes over the board.
void showDrawing(Journey& app)
{
    app.pick(MenuCommand::Drawing);
    const QSizeF stage = Main::stageSize();
    for (int stroke = 0; stroke < 3; ++stroke) {
        // The strokes start at 0.35, 0.5 and 0.65 of the height, and each rises by a tenth of it.
        const double y = (0.35 + 0.15 * stroke) * stage.height();
        app.drag({0.25 * stage.width(), y}, {0.7 * stage.width(), y - 0.1 * stage.height()}, 0.5);
    }
    app.advance(1);
}

bool renderEdition(const QString& edition, const QDir& folder)
{
    if (!folder.mkpath(edition))
        return false;
    const auto path = [&](const char* name) { return folder.filePath(edition + '/' + name); };
    // One journey takes all three pictures, so the steps depend on their order: back() has to
    // leave the symbols before the next template is opened. The first step that fails ends the
    // edition.
    Journey app({.locale = edition});
    if (!showBuiltinTemplate(app, "dreams") || !app.screenshot().save(path("scr1.jpg"), nullptr, kQuality))
        return false;
    if (!showSymbolCategory(app, 2) || !app.screenshot().save(path("scr2.jpg"), nullptr, kQuality))
        return false;
    app.back();
    if (!showBuiltinTemplate(app, "travel"))
        return false;
    showDrawing(app);
    // With no format named, save() goes by the file's extension.
    return app.screenshot().save(path("scr3.png"));
}

}  // namespace

int main(int argc, char** argv)
{
    return renderEveryEdition(argc, argv, "the screenshots that the tutorial shows", renderEdition);
}
