// Renders the screenshots that the tutorial shows: render-screenshots content/tutorial/screens

#include "support/app/Scenes.h"

#include <QDir>
#include <QGuiApplication>

using namespace pictureboard;

namespace {

constexpr int kQuality = 85;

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
    if (!folder.mkpath(".") || !showBuiltinTemplate(app, "dreams") ||
        !app.screenshot().save(folder.filePath("scr1.jpg"), nullptr, kQuality))
        return EXIT_FAILURE;
    if (!showSymbolCategory(app, 2) || !app.screenshot().save(folder.filePath("scr2.jpg"), nullptr, kQuality))
        return EXIT_FAILURE;
    app.back();
    if (!showBuiltinTemplate(app, "travel"))
        return EXIT_FAILURE;
    showDrawing(app);
    return app.screenshot().save(folder.filePath("scr3.png")) ? EXIT_SUCCESS : EXIT_FAILURE;
}
