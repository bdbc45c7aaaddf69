/*
 * Drives a board with touches and elapsed time, then compares positions, pixels and messages. The
 * first fixture covers new elements, zooming, the background and web symbols. The second lays a
 * menu over an oddly sized stage and follows a snapshot from its start to the taken signal, with
 * refused photos and a full disk on the way.
 */
#include "board/BoardSnapshot.h"
#include "board/WebSymbol.h"
#include "data/Loc.h"
#include "elements/Badge.h"
#include "elements/SimpleTextBox.h"
#include "platform/ImageLoading.h"
#include "support/board/TestBoard.h"
#include "support/platform/FullDisk.h"
#include "support/services/StandInSite.h"

namespace pictureboard {
namespace {

class BoardTest : public testing::Test, public TestBoard {};

TEST_F(BoardTest, ANewElementTurnsOverAsItFadesInAtTheCentre)
{
    Picture* selected = placeBlock({0, 0, 200, 200});
    board->tools().setTarget(selected);
    board->addAnyElement(nullptr);
    const Element* added = board->addElement(selected->clone());
    EXPECT_EQ(board->tools().target(), selected);

    // A negative scaleX shows the element from behind, early in its turn. By 0.4 seconds it rests
    // with its middle at (640, 400).
    advance(0.05);
    EXPECT_LT(added->scaleX(), 0);
    EXPECT_LT(added->alpha(), 0.5);
    advance(0.35);
    EXPECT_EQ(added->bounds(), QRectF(540, 300, 200, 200));
    EXPECT_EQ(added->alpha(), 1);

    board->addAnyElement(selected->clone());
    EXPECT_EQ(board->tools().target(), nullptr);
}

TEST_F(BoardTest, ZoomsAndPansWithinItsEdges)
{
    drag({600, 400}, {700, 400});
    pinch({600, 400, 500, 400}, {700, 400, 800, 400});
    advance(1);
    // The fingers go from 100 to 300 apart, but the zoom stops at 1.6: 1280 * 1.6 = 2048 and 800 *
    // 1.6 = 1280.
    EXPECT_EQ(board->bounds(), QRectF(-512, -320, 2048, 1280));

    for (int pan = 0; pan < 6; ++pan) {
        drag({200, 700}, {1200, 100});
        advance(1);
    }
    // Dragging right and up ends at the board's left and lower edges: x stops at 0 and y at 800 -
    // 1280 = -480.
    EXPECT_EQ(board->position(), QPointF(0, -480));

    pinch({500, 400, 600, 400}, {800, 400, 700, 400});
    advance(1);
    EXPECT_EQ(board->bounds(), QRectF(0, 0, 1280, 800));

    pinch({600, 400, 500, 400}, {700, 400, 800, 400}, 0.05);
    board->zoom().reset();
    advance(1);
    EXPECT_EQ(board->bounds(), QRectF(0, 0, 1280, 800));
}

TEST_F(BoardTest, ShowsAndRemembersTheLastBackgroundChosen)
{
    const auto shown = [&](const QStringList& values) {
        for (const QString& value : values)
            background->setBackground(value);
        settle();
        return screenshot();
    };
    const QImage blue = solidImage(stage().size(), Qt::blue);
    EXPECT_EQ(differingShare(shown({"st_3", "255"}), blue), 0);
    const QImage pattern = shown({"4.jpg", "st_3"});
    EXPECT_GT(differingShare(pattern, blue), 0.9);

    restart();
    EXPECT_EQ(screenshot(), pattern);
    EXPECT_EQ(shown({"st_404"}), pattern);
    // The missing photo fails, and the overtaken 4.jpg does not appear in its stead, so the blue
    // set first remains.
    EXPECT_EQ(differingShare(shown({"255", "4.jpg", "app-storage:/mysymbols/gone.png"}), blue), 0);
}

TEST_F(BoardTest, PlacesAWebSymbolAboveItsDescription)
{
    StandInSite site;
    const QString atlas = site.content.addPicture("/star.png", 100, 0);
    addWebSymbol(*board, {.type = WebSymbolType::OneLayer, .desc = "Luck", .atlas = atlas, .colors = "255"});
    settle();

    EXPECT_EQ(find<Badge>()->position(), QPointF(640, 400 - 4 * Main::GAP));
    EXPECT_EQ(pixel(find<Badge>()->position()), 0x0000FF);
    EXPECT_EQ(find<SimpleTextBox>()->bounds(), QRectF(320, 520, 640, 160));
}

class Snapshot : public testing::Test, public TestBoard {
protected:
    Snapshot()
        : TestBoard({801, 481})
    {
    }

    void take()
    {
        snapshot->start();
        // This start falls into a snapshot already under way and must not bring a second one.
        snapshot->start();
        advance(1.1);
    }

    Quad* menu = stage().add<Quad>(QSizeF(100, 100), 0x00FF00);
    BoardSnapshot* snapshot = new BoardSnapshot(*board, *menu);
    QSignalSpy taken{snapshot, &BoardSnapshot::taken};
};

TEST_F(Snapshot, PicturesTheBoardWithoutMenuOrHandles)
{
    Picture* block = placeBlock({200, 200, 200, 200});
    menu->setVisible(false);
    // Taken with the menu hidden and before the tap that selects the block, so a menu or handles
    // in the photo would show as a difference.
    const QImage expected = screenshot();
    menu->setVisible(true);
    tap(block);
    // One refusal is made good by another try, so a photo arrives and no message shows. The next
    // test refuses twice, which does bring the message.
    device.photoRefusals = 1;
    take();

    ASSERT_EQ(taken.size(), 1);
    ASSERT_EQ(device.addedPhotos.size(), 1);
    EXPECT_EQ(differingShare(device.addedPhotos[0], expected), 0);
    // Half of 801 by 481, rounded down.
    EXPECT_EQ(readImage(taken[0][0].toString())->size(), QSize(400, 240));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_THAT(shownTexts(), testing::IsEmpty());
}

TEST_F(Snapshot, GoesOnWithoutThePhotoLibraryButNotWithoutItsPreview)
{
    {
        const FullDisk full(100);
        take();
    }
    EXPECT_TRUE(findText(loc("FAILED_SAVE") + ' ' + loc("REASON_NO_SPACE")));
    EXPECT_EQ(taken.size(), 0);

    device.photoRefusals = 2;
    take();
    EXPECT_TRUE(findText(loc("CAMERA_ROLL_ERROR")));
    EXPECT_EQ(taken.size(), 1);
}

}  // namespace
}  // namespace pictureboard
