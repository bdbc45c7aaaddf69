/*
 * Picks the board's elements that qualify for a mode and hands them to that mode's panel; with
 * none it returns before changing anything. The wheel takes only pictures, while the meditation
 * and the sky game share animatedElements(). The meditation alone hides the menu and the elements
 * that do not qualify, and shows them again when its panel is disposed.
 */
#include "app/commands/PlayModes.h"

#include "board/Board.h"
#include "controls/popups/Overlays.h"
#include "data/Loc.h"
#include "elements/Picture.h"
#include "games/meditation/MeditationPanel.h"
#include "games/sky/CloudGame.h"
#include "games/wheel/WheelGame.h"

namespace pictureboard {

PlayModes::PlayModes(Board& board, DisplayObject& menu)
    : QObject(&board)
    , m_board(board)
    , m_menu(menu)
    , m_animator(board, QRectF(0, 0, Main::STAGE_WIDTH, Main::STAGE_HEIGHT))
{
}

void PlayModes::startWheel()
{
    std::vector<Picture*> pictures = m_board.childrenOfType<Picture>();
    std::erase_if(pictures, std::not_fn(&Element::isLegalForWheel));
    if (pictures.empty())
        return;
    // What the wheel says when it stops on one of them. They keep it; nothing stores it.
    for (Picture* picture : pictures)
        picture->setName(loc("WHEEL_GOOD_SYMBOL"));
    popUps().showModal<WheelGame>(pictures);
}

void PlayModes::startMeditation()
{
    const std::vector<Element*> elements = animatedElements();
    if (elements.empty())
        return;
    m_board.tools().setTarget(nullptr);
    showStillParts(false);
    // The panel is handed this same animator, so the animator gets its elements first.
    m_animator.init({elements.begin(), elements.end()});
    auto* panel = popUps().show<MeditationPanel>(animationOverlay(), m_animator);
    connect(panel, &Disposable::disposing, this, [this] { showStillParts(true); });
}

void PlayModes::startSkyGame()
{
    const std::vector<Element*> elements = animatedElements();
    if (elements.empty())
        return;
    m_board.tools().setTarget(nullptr);
    popUps().show<CloudGame>(PopUpOptions::placed(), elements);
}

std::vector<Element*> PlayModes::animatedElements() const
{
    std::vector<Element*> elements = m_board.sceneElements();
    std::erase_if(elements, std::not_fn(&Element::isLegalForAnimation));
    return elements;
}

void PlayModes::showStillParts(bool shown)
{
    m_menu.setVisible(shown);
    // With `shown` false only the elements that may be animated stay visible: of five with two
    // such, three are hidden. With true the legality no longer matters.
    for (Element* element : m_board.sceneElements())
        element->setVisible(shown || element->isLegalForAnimation());
}

}  // namespace pictureboard
