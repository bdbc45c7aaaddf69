/*
 * Journeys through the frame around the board: the drawer with its menus, the corner buttons, the
 * back key and the question before clearing. They act by taps, drags and pinches at stage
 * positions, then compare what is shown with the state of the board, the drawer and Main. The
 * drawer and the pop-ups slide, so the helpers wait for the movement to end before they look or go
 * on.
 */
#include "app/menus/MainDrawer.h"
#include "app/menus/MainMenu.h"
#include "controls/popups/Toast.h"
#include "display/time/Clock.h"
#include "elements/Picture.h"
#include "elements/SimpleTextBox.h"
#include "support/app/Journey.h"
#include "support/data/MainForTests.h"

namespace pictureboard {
namespace {

constexpr QPointF kMiddle(640, 400);

Element* placePicture(Journey& app)
{
    return app.board().placeElement(std::make_unique<Picture>("01_00"), kMiddle);
}

/// Opens the Act menu, reads it and shuts the drawer again.
QStringList actMenu(Journey& app)
{
    app.openMenu(Menu::Act);
    QStringList texts{loc("NO_ACTION"), loc("M31"), loc("M32"), loc("M33"), loc("M34")};
    // Removing the texts that are not shown keeps the order of the rest, so callers can compare
    // the result with a list in that same order.
    texts.removeIf([](const QString& text) { return !findText(text); });
    app.tap(kMiddle);
    // The next call opens the drawer again, so this one has to have finished closing.
    app.waitForSlide();
    return texts;
}

TEST(Shell, TheActMenuOffersWhatTheBoardAllows)
{
    Journey app;
    EXPECT_EQ(actMenu(app), QStringList(loc("NO_ACTION")));

    // The elements pile up on the board from here on, and the menu grows with them. This picture,
    // made from a bare texture, brings only M31, while the one from placePicture below also brings
    // M32.
    app.board().placeElement(std::make_unique<Picture>(Texture(solidImage({300, 20}, Qt::red))), kMiddle);
    EXPECT_EQ(actMenu(app), QStringList(loc("M31")));

    app.board().placeElement(std::make_unique<SimpleTextBox>("Calm", TextFormat(), QSizeF(200, 100)),
                             kMiddle);
    EXPECT_EQ(actMenu(app), QStringList({loc("M31"), loc("M33"), loc("M34")}));

    placePicture(app);
    EXPECT_EQ(actMenu(app), QStringList({loc("M31"), loc("M32"), loc("M33"), loc("M34")}));

    app.board().removeAllFromScene();
    EXPECT_EQ(actMenu(app), QStringList(loc("NO_ACTION")));
}

TEST(Shell, TheDrawersRowsAreOfOneHeightWithTheirLabelsWhole)
{
    const Launch launches[] = {
        {.size = {800, 480}, .locale = "ru"},
        {.size = {1280, 800}, .locale = "en"},
        {.size = {1920, 1080}, .locale = "ru"},
    };
    for (const Launch& launch : launches) {
        SCOPED_TRACE(qPrintable(QString("%1 %2").arg(launch.locale).arg(launch.size.width())));
        Journey app(launch);
        placePicture(app);
        // The rows of all three menus go into one set, which is new for each launch because the
        // height may differ between screens. One entry at the end means that all heights were
        // equal; an empty set, with no row found, fails too.
        std::set<double> heights;
        for (const Menu menu : {Menu::Open, Menu::Add, Menu::Act}) {
            app.openMenu(menu);
            for (const auto* list : findAll<List<MenuItem>>(&app.drawer())) {
                for (int index = 0; index < list->count(); ++index) {
                    // A list may have no renderer for an index, and such rows are passed over.
                    if (const ItemRenderer* row = list->rendererAt(index))
                        heights.insert(row->height());
                }
            }
            EXPECT_THAT(shrunkTexts(&app.drawer()), testing::IsEmpty());
        }
        EXPECT_EQ(heights.size(), 1U) << testing::PrintToString(heights);
    }
}

TEST(Shell, TheArrowFollowsTheDrawerHoweverItMoves)
{
    Journey app;
    const DrawerButton* button = app.page().menu().drawerButton();
    const auto expectOpen = [&](bool open) {
        app.waitForSlide();
        EXPECT_EQ(app.drawer().isOpen(), open);
        EXPECT_EQ(button->isRotate(), open);
    };

    // The drag begins 5 from the left edge, where it pulls the drawer out without the button.
    app.drag({5, 400}, {380, 400});
    expectOpen(true);
    app.tap(button);
    expectOpen(false);

    // A double tap shuts the drawer before it has opened.
    app.tap(button);
    app.advance(0.05);
    app.tap(button);
    expectOpen(false);
}

TEST(Shell, TheCornerButtonsFollowTheSelectionAndEndTheZoom)
{
    Journey app;
    const MainMenu& menu = app.page().menu();
    const Element* picture = placePicture(app);
    EXPECT_FALSE(menu.optionsButton()->isEnabled());
    app.tap(picture);
    EXPECT_TRUE(menu.optionsButton()->isEnabled());
    // This point is far from the picture in the middle, so the tap takes the selection away.
    app.tap({1200, 750});
    EXPECT_FALSE(menu.optionsButton()->isEnabled());

    // Both fingers start beside the picture, so the pinch zooms the board and not the element.
    // They go from 100 to 300 apart.
    app.pinch({900, 600, 800, 600}, {1000, 600, 1100, 600});
    app.advance(1);
    // Without this the last check would also pass if the board had never been zoomed.
    ASSERT_GT(app.board().scaleX(), 1);
    app.tap(menu.drawerButton());
    EXPECT_TRUE(app.board().transform().isIdentity());
}

TEST(Shell, ACommandEndsTheZoomAlsoWhenTheDrawerWasDraggedOpen)
{
    Journey app;
    app.pinch({900, 600, 800, 600}, {1000, 600, 1100, 600});
    app.advance(1);
    app.drag({5, 400}, {380, 400});
    app.waitForSlide();
    // Dragging the drawer open leaves the zoom as it is, unlike the drawer button in the test
    // above, so it must be the command that ends it.
    ASSERT_GT(app.board().scaleX(), 1);

    // Otherwise a drawing would land beside where it was drawn, and a snapshot show a part of the board.
    app.pick(MenuCommand::Drawing);
    EXPECT_TRUE(app.board().transform().isIdentity());
}

TEST(Shell, ClearingTheBoardNeedsConsent)
{
    Journey app;
    placePicture(app);
    // The template is set directly, so that there is something besides the picture for the
    // clearing to take away.
    MainForTests::run().TEMPLATE = "0123456789AB";

    app.pick(MenuCommand::ClearBoard);
    EXPECT_FALSE(app.drawer().isOpen());
    app.tapText(loc("CANCEL"));
    // Cancelling keeps both the picture and the template; only the second round, answered with OK,
    // removes them.
    EXPECT_EQ(app.board().sceneElements().size(), 1u);
    EXPECT_TRUE(Main::TEMPLATE);

    app.pick(MenuCommand::ClearBoard);
    app.tapText("OK");
    EXPECT_TRUE(app.board().sceneElements().empty());
    EXPECT_FALSE(Main::TEMPLATE);
}

TEST(Shell, TheBackKeyPeelsOffPopUpsAndThenOffersToLeave)
{
    Journey app;
    app.pick(MenuCommand::Background);
    app.tapText(loc("COLOR_BG"));
    showToast("Above the picker", NotifType::Info);
    app.back();
    // The first press leaves a single pop-up and the second none. The background is still the old
    // one, as no colour was tapped.
    EXPECT_EQ(popUps().all().size(), 1u);
    app.back();
    EXPECT_EQ(app.topPopUp(), nullptr);
    EXPECT_EQ(Main::BG, "9.jpg");

    // With no pop-up left, the key asks first: one press is answered with a refusal and the next
    // with consent.
    app.back();
    app.tapText(loc("CANCEL"));
    EXPECT_FALSE(app.device.exited);
    app.back();
    app.tapText("OK");
    EXPECT_TRUE(app.device.exited);
}

TEST(Shell, AStillBoardAsksForNoFrames)
{
    Journey app;
    // Opening and closing a pop-up sets animations going, so the check shows that they also come
    // to an end.
    app.pick(MenuCommand::Options);
    app.tapIcon("btn_cancel");
    app.waitForSlide();
    EXPECT_FALSE(frameClock().isAnimating());
}

}  // namespace
}  // namespace pictureboard
