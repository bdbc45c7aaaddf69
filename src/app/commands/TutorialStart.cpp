/*
 * Runs the tutorial on top of the given screen and tidies up after it. Keeping awake is switched
 * on before the tutorial is added and off in the handler of its `closed` signal, which also
 * disposes of the tutorial. After a first run the handler goes on to animate the drawer button and
 * to place a text and a picture on the board.
 */
#include "app/commands/TutorialStart.h"

#include "board/Board.h"
#include "controls/buttons/DrawerButton.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "elements/Picture.h"
#include "elements/SimpleTextBox.h"
#include "platform/device/Device.h"
#include "tutorial/Tutorial.h"

namespace pictureboard {
namespace {

constexpr QSizeF kWelcomeBox{0.7, 0.4};  ///< Of the stage.
constexpr QPointF kWelcomePlace{0.5, 0.3};
constexpr QPointF kPicturePlace{0.5, 0.7};
constexpr auto kWelcomeSymbol = "04/04_00.png";

// Turns fractions into stage coordinates: on a stage of 1000 by 600, (0.5, 0.3) becomes (500,
// 180).
QPointF onStage(QPointF fractions)
{
    return {fractions.x() * Main::STAGE_WIDTH, fractions.y() * Main::STAGE_HEIGHT};
}

void addWelcome(Board& board)
{
    const QSizeF box(kWelcomeBox.width() * Main::STAGE_WIDTH, kWelcomeBox.height() * Main::STAGE_HEIGHT);
    const TextFormat format{.font = "beast", .size = Main::BIG_FONT_SIZE, .color = kWhite};
    auto text = std::make_unique<SimpleTextBox>(loc("TUT0"), format, box);
    text->setBodySize(box);
    text->setName("simpletext");
    board.placeElement(std::move(text), onStage(kWelcomePlace));

    // The scale chooses the folder: with an APP_SCALE of 2 the address is
    // assets/symbols/2x/04/04_00.png.
    const QString address = QString("assets/symbols/%1x/%2").arg(Main::APP_SCALE).arg(kWelcomeSymbol);
    auto picture = std::make_unique<Picture>(address);
    picture->setName(address);
    board.placeElement(std::move(picture), onStage(kPicturePlace));
}

}  // namespace

void startTutorial(Container& screen, Board& board, DrawerButton& drawerButton, bool first)
{
    device().setKeepAwake(true);
    auto* tutorial = screen.add<Tutorial>(first);
    Disposable::connect(tutorial, &Tutorial::closed, &board,
                        [&board, &drawerButton, tutorial](bool wasFirst) {
                            device().setKeepAwake(false);
                            tutorial->dispose();
                            if (!wasFirst)
                                return;
                            drawerButton.startButtonAnimation();
                            addWelcome(board);
                        });
}

}  // namespace pictureboard
