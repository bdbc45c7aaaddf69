// Renders the pictures of the information screen: scripts/headless build/debug/render-information
// content/information

#include "data/Main.h"
#include "display/text/FontLibrary.h"
#include "support/app/Scenes.h"
#include "support/data/EditionRendering.h"

#include <QDir>
#include <QPainter>

using namespace pictureboard;

namespace {

constexpr int kQuality = 85;
/// The carousel's proportions, at the size at which it shows them at scale 2; the content tool halves them
/// for scale 1.
constexpr QSize kFrame{2048, 1536};
constexpr int kBandHeight = 248;  ///< The caption's, under the screen.
constexpr QSize kScreen{kFrame.width(), kFrame.height() - kBandHeight};
constexpr double kLetterHeight = 0.3;  ///< Of the band's height.
constexpr QColor kBand{0x3b, 0x2f, 0x5c};

/// One picture: how the application is brought to it, and what it says about it.
struct Scene {
    std::function<bool(Journey&)> show;
    QString en;
    QString ru;
};

bool showSymbols(Journey& app)
{
    return showSymbolCategory(app, 1);
}

bool showDrawing(Journey& app)
{
    if (!showBuiltinTemplate(app, "love"))
        return false;
    app.pick(MenuCommand::Drawing);
    const QSizeF stage = Main::stageSize();
    for (int stroke = 0; stroke < 2; ++stroke) {
        const double y = (0.7 + 0.12 * stroke) * stage.height();
        app.drag({0.15 * stage.width(), y}, {0.75 * stage.width(), y - 0.08 * stage.height()}, 0.5);
    }
    app.advance(1);
    return true;
}

bool showSaveDialog(Journey& app)
{
    if (!showBuiltinTemplate(app, "travel"))
        return false;
    app.pick(MenuCommand::Save);
    app.advance(1);
    return true;
}

bool showWheel(Journey& app)
{
    if (!showBuiltinTemplate(app, "wealth"))
        return false;
    app.pick(MenuCommand::Wheel);
    // A flick down the right of the wheel, and the wait until its card tells the outcome.
    const QSizeF stage = Main::stageSize();
    app.drag({0.38 * stage.width(), 0.35 * stage.height()}, {0.38 * stage.width(), 0.65 * stage.height()},
             0.15);
    app.advance(20);
    return true;
}

const std::array<Scene, 5> kScenes{{
    {[](Journey& app) { return showBuiltinTemplate(app, "dreams"); },
     "Put your dreams on a board: symbols, photos, texts and badges",
     "Соберите мечты на одной доске: символы, фото, надписи и значки"},
    {showSymbols, "Symbols and affirmations for every wish, and pictures of your own",
     "Символы и аффирмации на любую мечту, а также ваши собственные картинки"},
    {showDrawing, "Draw over your board with brushes and stamps", "Рисуйте на доске кистями и штампами"},
    {showSaveDialog, "Save your board, protect it with a password, share or publish it",
     "Сохраните доску, защитите её паролем, поделитесь или опубликуйте"},
    {showWheel, "Play with your board: the wheel of fortune, meditation and the sky game",
     "Играйте с доской: колесо фортуны, медитация и игра в небе"},
}};

/// The screen in the carousel's frame, with what it shows written under it.
QImage captioned(const QImage& screenshot, const QString& caption)
{
    QImage picture(kFrame, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawImage(QPoint(), screenshot);
    const QRectF band(0, kScreen.height(), kFrame.width(), kBandHeight);
    painter.fillRect(band, kBand);
    QFont font = fonts().typeface("helvetica", true, false).font;
    font.setPixelSize(int(band.height() * kLetterHeight));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(band.adjusted(band.height() / 3, 0, -band.height() / 3, 0),
                     Qt::AlignCenter | Qt::TextWordWrap, caption);
    return picture;
}

bool renderEdition(const QString& edition, const QDir& folder)
{
    if (!folder.mkpath(edition))
        return false;
    for (int number = 1; const Scene& scene : kScenes) {
        Journey app({.size = kScreen, .locale = edition});
        if (!scene.show(app))
            return false;
        const QString path = folder.filePath(QString("%1/%2.jpg").arg(edition).arg(number++));
        if (!captioned(app.screenshot(), edition == "ru" ? scene.ru : scene.en).save(path, nullptr, kQuality))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    return renderEveryEdition(argc, argv, "the pictures of the information screen", renderEdition);
}
