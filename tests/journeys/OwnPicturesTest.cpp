/*
 * Follows pictures that the user makes, drawings and photo cuts, from the screen that makes them
 * to the board, the stored files and back. OwnPictures is fixture and Journey at once, so its
 * tests call pick, tap and pixel directly. A photo is offered by setting device.photoToPick before
 * the button that asks for it is tapped. Results are checked on the elements of the board, in the
 * files under mysymbols, and in colours read off the screen.
 */
#include "app/menus/MainMenu.h"
#include "board/BoardBackground.h"
#include "board/templates/SaveDB.h"
#include "board/templates/TemplateLoader.h"
#include "browsers/own/UserSymbolPanel.h"
#include "controls/buttons/ToggleButton.h"
#include "controls/popups/ScreenPreloader.h"
#include "controls/popups/Toast.h"
#include "crop/CropMarker.h"
#include "data/LoadData.h"
#include "data/stores/OwnSymbols.h"
#include "elements/Picture.h"
#include "platform/ImageLoading.h"
#include "platform/Storage.h"
#include "support/app/Journey.h"
#include "support/data/LoadedData.h"
#include "support/platform/Waiting.h"

#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

namespace pictureboard {
namespace {

class OwnPictures : public testing::Test, public Journey {
protected:
    /// Stored lying on its side, as a camera does: upright it is 600 × 900, red above blue.
    void offerPortraitPhoto()
    {
        QImage lying = solidImage({900, 600}, Qt::blue);
        QPainter(&lying).fillRect(0, 0, 450, 600, Qt::red);
        device.photoToPick = photos.filePath("portrait.jpg");
        QImageWriter writer(*device.photoToPick);
        // The transformation is stored beside the pixels, which stay 900 × 600 with red on the
        // left. Only a reader that applies the quarter turn gets red on top.
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        ASSERT_TRUE(writer.write(lying));
    }

    Picture& onlyPicture()
    {
        // Counts every element and not just pictures, so anything else left on the board fails
        // here too.
        EXPECT_EQ(board().sceneElements().size(), 1U);
        return *board().childrenOfType<Picture>().at(0);
    }

    static QStringList ownFiles() { return filesIn(storageAddress("mysymbols")); }

    QTemporaryDir photos;
};

TEST_F(OwnPictures, ADrawingStaysWhereItWasDrawnAndReopensWithItsBoard)
{
    pick(MenuCommand::Drawing);
    EXPECT_FALSE(page().menu().isVisible());
    drag({200, 300}, {500, 300});
    const Rgb paint = pixel({350, 300});
    tapIcon("btn_pattern");
    waitForSlide();
    tapText(loc("SAVE"));
    waitForSlide();
    drag({300, 500}, {600, 550});
    const QImage strokes = screenshot();
    tapIcon("btn_save");

    EXPECT_TRUE(page().menu().isVisible());
    EXPECT_THAT(pixel({350, 300}), IsNearColor(paint, 1));
    EXPECT_FALSE(onlyPicture().isLegalForWheel() || onlyPicture().isLegalForAnimation());
    const QRectF drawn = onlyPicture().bounds();
    // The strokes run from x 200 to 600 and y 300 to 550. The rectangle ends at 629 and 588, which
    // leaves room for the width of the lines but not for a picture the size of the stage.
    EXPECT_TRUE(QRectF(199, 278, 430, 310).contains(drawn));
    const QImage finished = screenshot();
    // Only the drawing's own area is compared, because the menu is back and the rest of the screen
    // has changed. Fewer than one pixel in a thousand may differ.
    const QRect area = drawn.toAlignedRect();
    EXPECT_LT(differingShare(finished.copy(area), strokes.copy(area), 8), 0.001) << "as it was drawn";

    // The save reports through a callback, so it has to settle before the restart. After that the
    // board can get its drawing only from the stored template.
    SaveDB{.title = "Sketch"}.start(board(), &board(), [](const Result<QString>& uid) { EXPECT_TRUE(uid); });
    settle();
    restart();
    (new TemplateLoader(board(), page().background()))->open(sampleOf(LoadData::userTemplates.at(0)));
    advance(2);
    EXPECT_LT(length(onlyPicture().position() - drawn.center()), 1);
    EXPECT_THAT(pixel({350, 300}), IsNearColor(paint, 8));
    EXPECT_LT(differingShare(screenshot(), finished, 8), 0.001) << "stamps and all";
}

TEST(Strokes, AStrokeReadsNoFileEvenInALineThatTheLineDialogShowed)
{
    Journey app({.size = {2560, 1600}});
    ASSERT_EQ(Main::APP_SCALE, 2)
        << "where the line dialog shows the very pictures that lines are painted with";
    app.pick(MenuCommand::Drawing);
    app.tapIcon("btn_draw");
    app.waitForSlide();
    app.screenshot();  // The dialog draws the line textures, which then need not keep their pixels.
    app.tapIcon("tex_3");
    app.waitForSlide();
    app.tapText(loc("SAVE"));
    app.waitForSlide();

    // Counted once the dialog has closed, so that a rise can come only from the two strokes.
    const int decoded = decodedPictures();
    app.drag({200, 300}, {500, 300});
    app.drag({200, 400}, {500, 400});
    EXPECT_EQ(decodedPictures(), decoded);
}

TEST_F(OwnPictures, LeavingTheDrawingScreenEmptyOrByTheBackKeyOnlyBringsTheMenuBack)
{
    pick(MenuCommand::Drawing);
    // Saving without a stroke must add no element; the check for an empty board at the end covers
    // this way out as well as the next.
    tapIcon("btn_save");

    pick(MenuCommand::Drawing);
    drag({200, 300}, {500, 300});
    tapIcon("btn_pattern");
    waitForSlide();
    // The first back closes the settings that btn_pattern opened, the second leaves the drawing
    // screen and drops the stroke.
    back();
    back();
    EXPECT_EQ(topPopUp(), nullptr);
    EXPECT_TRUE(page().menu().isVisible());
    EXPECT_TRUE(board().sceneElements().empty());
}

TEST_F(OwnPictures, TheDrawingScreenHidesTheSelectionUntilItIsLeft)
{
    for (const QPointF place : {QPointF(500, 200), {500, 500}})
        board().placeElement(std::make_unique<Picture>(Texture(solidImage({150, 150}, Qt::red))), place);
    // Holds both pictures, which reach from 425 to 575 across and from 125 to 575 down, with a
    // margin for the handles around them.
    const QRect around(200, 100, 700, 650);
    const QImage bare = screenshot().copy(around);
    tap({500, 500});
    settle();
    const QImage selected = screenshot().copy(around);
    ASSERT_GT(differingShare(selected, bare), 0.01) << "handles and a guide";

    pick(MenuCommand::Drawing);
    // No pixel may count as different: a handle that shows through fails here, and a selection
    // that comes back changed fails below.
    EXPECT_EQ(differingShare(screenshot().copy(around), bare), 0);
    back();
    EXPECT_EQ(differingShare(screenshot().copy(around), selected), 0);
}

TEST_F(OwnPictures, APortraitPhotoIsCutByRectangleTurnedAndPutOnTheBoard)
{
    offerPortraitPhoto();
    pick(MenuCommand::OwnSymbols);
    tapText(loc("FROM_CR"));
    // Two colours one above the other appear only if the turn stored with the photo was applied on
    // loading.
    EXPECT_THAT(pixel({600, 200}), IsNearColor(0xFF0000, 4));
    EXPECT_THAT(pixel({600, 600}), IsNearColor(0x0000FF, 4));

    const QPointF marker = centerOnStage(find<CropMarker>());
    drag(marker, marker - QPointF(131, 47));
    tapIcon("btn_undo");
    tapIcon("btn_save");
    waitForSlide();

    EXPECT_EQ(topPopUp(), nullptr);
    // The cut is 200 × 400 when upright and takes in both colours. A clockwise turn makes it 400 ×
    // 200 and brings the red top to the right, hence blue at x 500 and red at x 780 below.
    EXPECT_EQ(onlyPicture().texture().size(), QSize(400, 200));
    EXPECT_THAT(ownFiles(), testing::ElementsAre(onlyPicture().texName()));
    EXPECT_THAT(pixel({500, 400}), IsNearColor(0x0000FF, 4));
    EXPECT_THAT(pixel({780, 400}), IsNearColor(0xFF0000, 4));
}

TEST_F(OwnPictures, AFeatheredCutBecomesTheBackgroundAndAnOwnSymbol)
{
    offerPortraitPhoto();
    pick(MenuCommand::Background);
    tapText(loc("SELECT_BG"));
    // The toggle changes from the rectangle to a shape whose corners are tapped, here a triangle.
    tap(find<ToggleButton>());
    for (const QPointF corner : {QPointF(450, 120), {750, 120}, {600, 360}})
        tap(corner);
    tapIcon("btn_save");

    EXPECT_TRUE(board().sceneElements().empty());
    EXPECT_THAT(ownFiles(), testing::ElementsAre(Main::BG));
    EXPECT_THAT(pixel({640, 300}), IsNearColor(0xFF0000, 4));
    // A point away from the middle is black, so the background keeps the outline of the cut
    // instead of being filled by the photo.
    EXPECT_THAT(pixel({300, 700}), IsNearColor(kBlack, 4));

    pick(MenuCommand::OwnSymbols);
    tap(find<UserSymbolRenderer>());
    // The symbol carries the very name that Main::BG holds: one stored file serves as background
    // and as own symbol.
    EXPECT_EQ(onlyPicture().texName(), Main::BG);
}

TEST_F(OwnPictures, ABrokenPhotoEndsTheBusyScreenWithAToastThatSaysSo)
{
    device.photoToPick = photos.filePath("broken.jpg");
    // The two bytes that open a JPEG and then no image data, so the file looks like a photo until
    // it is decoded.
    ASSERT_TRUE(writePath(*device.photoToPick, "\xFF\xD8 and nothing more"));

    for (const auto& [command, button] : {std::pair(MenuCommand::Background, loc("SELECT_BG")),
                                          std::pair(MenuCommand::OwnSymbols, loc("FROM_CR"))}) {
        pick(command);
        tapText(button);
        EXPECT_EQ(topPopUp<ScreenPreloader>(), nullptr);
        tapText(loc("PHOTO_UNREADABLE"));
    }
    // The own symbols screen, opened last, has to survive the failure; only the busy screen goes.
    EXPECT_NE(topPopUp<UserSymbolPanel>(), nullptr);
}

TEST_F(OwnPictures, TheNewestSymbolComesFirstAndItsIconDeletesIt)
{
    QStringList urls;
    for (const QColor color : {Qt::red, Qt::green})
        addOwnSymbol(solidImage({60, 90}, color), &board(),
                     [&](const Result<QString>& url) { urls << *url; });
    pick(MenuCommand::OwnSymbols);
    const auto tiles = findAll<UserSymbolRenderer>();
    ASSERT_EQ(tiles.size(), 2U);
    // The leftmost tile is picked by its x, so the test does not lean on the order in which
    // findAll returns them. The newest symbol is the green one, urls[1].
    auto* first = std::ranges::min(tiles, {}, &DisplayObject::x);
    EXPECT_EQ(first->icon()->source(), urls[1]);

    // As when the strip gives the tile another symbol: the icon comes a little after the picture.
    const Image* deleteIcon = first->childrenOfType<Image>().back();
    first->setSource({});
    first->setSource(urls[1]);
    settle();
    EXPECT_TRUE(first->icon()->texture());
    // The picture is there while the icon still hides, so a test that wants to delete has to let
    // 0.1 seconds pass first.
    EXPECT_FALSE(deleteIcon->isVisible());
    advance(0.1);
    ASSERT_TRUE(deleteIcon->isVisible());
    tap(deleteIcon);
    EXPECT_THAT(ownFiles(), testing::ElementsAre(urls[0]));
    ASSERT_EQ(findAll<UserSymbolRenderer>().size(), 1U);
    // Looked up again, since the tile held in first may have gone with its symbol.
    tap(find<UserSymbolRenderer>());
    EXPECT_EQ(onlyPicture().texName(), urls[0]);
}

TEST_F(OwnPictures, ASymbolThatCannotBeDeletedStaysAndSaysSo)
{
    // With the image bound in front, await can supply the remaining arguments of addOwnSymbol and
    // wait for its result.
    ASSERT_TRUE(await<QString>(std::bind_front(addOwnSymbol, solidImage({60, 90}, Qt::red))));
    // SQLite undoes a statement that hits RAISE(ABORT) and reports an error, so the row stays and
    // the failure comes from the database itself.
    queryUserDatabase(
        "CREATE TRIGGER kept BEFORE DELETE ON usersymbols BEGIN SELECT RAISE(ABORT, 'kept'); END");
    pick(MenuCommand::OwnSymbols);
    settle();
    advance(0.1);
    tap(find<UserSymbolRenderer>()->childrenOfType<Image>().back());
    settle();

    EXPECT_EQ(findAll<UserSymbolRenderer>().size(), 1U);
    ASSERT_NE(find<Toast>(), nullptr);
    // Only the start is compared, which leaves the toast free to add a reason after it.
    EXPECT_TRUE(find<Toast>()->text().startsWith(loc("FAILED_DELETE")));
}

}  // namespace
}  // namespace pictureboard
