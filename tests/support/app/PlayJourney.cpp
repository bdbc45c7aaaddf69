/*
 * Fills the board with a row of pictures, a red drawing and a text, then keeps a screenshot of the
 * settled screen. isBackAtTheBoard() compares a new screenshot with that one, so a test can do
 * what it likes in between. The picture must therefore be taken last, when nothing moves any more.
 */
#include "support/app/PlayJourney.h"

#include "elements/SimpleTextBox.h"

namespace pictureboard {

PlayJourney::PlayJourney(int symbolCount, const Launch& launch)
    : Journey(launch)
{
    const QSizeF size = launch.size;
    const auto place = [&](std::unique_ptr<Element> element, double x, double y) {
        return board().placeElement(std::move(element), {x * size.width(), y * size.height()});
    };
    for (int index = 0; index < symbolCount; ++index) {
        // Index 2 gives "03_01", at 0.44 of the width and turned by 0.2.
        auto symbol = std::make_unique<Picture>(QString("%1_01").arg(index + 1, 2, 10, QChar('0')));
        // The pointer is taken before the move, which leaves the unique_ptr null.
        symbols.push_back(symbol.get());
        place(std::move(symbol), 0.3 + 0.07 * index, 0.4)->setRotation(0.1 * index);
    }

    auto stroke = std::make_unique<Picture>(Texture(solidImage({300, 20}, Qt::red)));
    drawing = stroke.get();
    board().setChildIndex(place(std::move(stroke), 0.35, 0.4), 3);

    const TextFormat format{.font = "lobster", .size = Main::BIG_FONT_SIZE, .color = 0xE0206A};
    place(std::make_unique<SimpleTextBox>(loc("M33"), format, size / 2), 0.5, 0.7);
    settle();
    m_boardAtStart = screenshot();
}

testing::AssertionResult PlayJourney::isBackAtTheBoard()
{
    if (topPopUp())
        return testing::AssertionFailure() << "a pop-up is left";
    if (frameClock().isAnimating())
        return testing::AssertionFailure() << "something still moves";
    if (soundCount() > 0)
        return testing::AssertionFailure() << "something still sounds";
    // No tolerance: any share above zero fails, however small.
    if (const double share = differingShare(screenshot(), m_boardAtStart); share > 0)
        return testing::AssertionFailure() << share << " of the screen has changed";
    return testing::AssertionSuccess();
}

}  // namespace pictureboard
