/*
 * Drives the crop screen and the photo picking before it through simulated touches, then checks
 * crop geometry, stage pixels and the saved picture. The Cropping fixture opens a CropPanel on a
 * red 600 × 300 image and reads the file back into saved once completed arrives. Touches are given
 * in stage coordinates, while crop() answers in coordinates of the unturned picture, so the two
 * differ by the corner offset and by any turn. The PhotoRoad tests need no panel and set up a
 * TestScreen of their own.
 */
#include "crop/CropPanel.h"

#include "controls/buttons/ToggleButton.h"
#include "controls/popups/Overlays.h"
#include "controls/popups/ScreenPreloader.h"
#include "controls/popups/Toast.h"
#include "crop/CropMarker.h"
#include "crop/FreeHandView.h"
#include "crop/PhotoRoad.h"
#include "crop/RectangleView.h"
#include "data/Loc.h"
#include "platform/ImageLoading.h"
#include "platform/SqlSession.h"
#include "platform/Storage.h"
#include "support/controls/Finding.h"
#include "support/controls/TestScreen.h"
#include "support/platform/FullDisk.h"

#include <QTemporaryDir>

namespace pictureboard {
namespace {

/// A red photo that shows at 658 × 329, with its corner at (41, 75).
class Cropping : public testing::Test, public TestScreen {
protected:
    Cropping()
        : TestScreen({800, 480})
        , panel(popUps().show<CropPanel>(cropOverlay(), solidImage({600, 300}, Qt::red)))
    {
        QObject::connect(panel, &CropPanel::completed, panel,
                         [this](const QString& url) { saved = *readImage(url); });
        settle();
    }

    // The whole distance comes in a single move, so the panel accepts or refuses it as one step.
    void dragBy(QPointF from, QPointF distance)
    {
        press(from);
        move(from + distance);
        release();
    }

    // The index is the marker's place in findAll: 0 is the top left corner, 1 the top right and 3
    // the bottom right.
    void dragMarker(int index, QPointF distance)
    {
        dragBy(centerOnStage(findAll<CropMarker>()[index]), distance);
    }
    static QRectF crop() { return find<RectangleView>()->crop(); }

    Guard<CropPanel> panel;
    QImage saved;
};

TEST_F(Cropping, TheRectangleMovesOnlyStrictlyInsideThePicture)
{
    dragBy({300, 200}, {5, 5});
    // The step up would leave the picture, so the step of 30 to the right is dropped with it.
    dragMarker(0, {30, -5});
    EXPECT_EQ(crop(), QRectF(0, 0, 658, 329));

    dragMarker(0, {100, 50});
    dragMarker(3, {-58, -29});
    dragBy({300, 200}, {-99, 10});
    // The rectangle now starts at x = 1. One more pixel would put it on the edge, which is no
    // longer strictly inside, so it stays.
    dragBy({300, 200}, {-1, 0});
    EXPECT_EQ(crop(), QRectF(1, 60, 500, 250));

    // The top right marker goes from (501, 60) to (301, 320), below the bottom edge at 310. Top
    // and bottom swap, which leaves y from 310 to 320.
    dragMarker(1, {-200, 260});
    EXPECT_EQ(crop(), QRectF(1, 310, 300, 10)) << "crossed markers";
    tap(findIcon("btn_save"));
    // Saving takes two thirds and drops the fraction: 300 gives 200, and 10 gives 6.
    EXPECT_EQ(saved.size(), QSize(200, 6));
    EXPECT_EQ(panel, nullptr);
}

TEST_F(Cropping, DimsWhatIsLeftOutAlsoWhenTurnedAndAfterALostContext)
{
    dragMarker(0, {300, 20});
    tap(findIcon("btn_undo"));
    loseContext();
    // After the clockwise turn the picture's left side is on top, so the part left of x = 300 is
    // dimmed above the middle and the kept part shows below it.
    EXPECT_EQ(pixel({370, 300}), 0xFF0000U);
    EXPECT_THAT(pixel({370, 100}), IsNearColor(0x5C0E0E, 2));

    // Up on the stage is now left in the picture. The move is refused, because the rectangle still
    // ends at the picture's edges, 658 and 329.
    dragBy({370, 300}, {0, -10});
    EXPECT_EQ(crop().left(), 300) << "it still touches the bottom edge";
}

TEST_F(Cropping, AnOutlineGoesOnOverSeveralTouchesUntilTheModeChanges)
{
    dragMarker(0, {100, 50});
    tap(find<ToggleButton>());
    dragBy({100, 100}, {200, 0});
    // Two touches have four positions, but a step of 3 pixels is too short to add a point, so the
    // outline has three.
    dragBy({300, 300}, {-3, 0});
    EXPECT_EQ(find<FreeHandView>()->outline().size(), 3);

    tap(find<ToggleButton>());
    EXPECT_EQ(crop().topLeft(), QPointF(100, 50));
    EXPECT_EQ(findIcon("btn_delete"), nullptr);

    // Switching modes has dropped the earlier outline, so this save has nothing to cut and must
    // add no row.
    tap(find<ToggleButton>());
    tap(findIcon("btn_save"));
    EXPECT_TRUE(popUps().all().empty()) << "an empty cut ends the screen";
    EXPECT_TRUE(queryUserDatabase("SELECT * FROM usersymbols").isEmpty());
}

TEST_F(Cropping, TheRectangleAndItsMarkersKeepTheirPlacesAcrossSwitchesBothWays)
{
    const auto markers = [] {
        std::vector<QPointF> places;
        for (const CropMarker* marker : findAll<CropMarker>())
            places.push_back(centerOnStage(marker));
        return places;
    };
    const auto expectKept = [&](const QRectF& rect, const std::vector<QPointF>& places) {
        EXPECT_EQ(crop(), rect);
        EXPECT_EQ(markers(), places);
        EXPECT_EQ(find<FreeHandView>(), nullptr);
    };

    // From the rectangle to the outline and back.
    dragMarker(0, {100, 50});
    const QRectF dragged = crop();
    ASSERT_EQ(dragged, QRectF(100, 50, 558, 279));
    const std::vector<QPointF> placed = markers();
    tap(find<ToggleButton>());
    EXPECT_TRUE(findAll<CropMarker>().empty());
    dragBy({100, 100}, {200, 0});
    tap(find<ToggleButton>());
    expectKept(dragged, placed);
    // What shows is that rectangle: the corner that the marker left is dimmed, its inside is not.
    EXPECT_THAT(pixel({60, 90}), IsNearColor(0x5C0E0E, 2));
    EXPECT_EQ(pixel({300, 300}), 0xFF0000U);

    // From the outline, turned while it is drawn, to the rectangle and back to the outline.
    tap(find<ToggleButton>());
    tap(findIcon("btn_undo"));
    tap(find<ToggleButton>());
    EXPECT_EQ(crop(), dragged);
    // Markers are measured on the stage and therefore move with the turn, while crop() stays the
    // same in picture coordinates.
    const std::vector<QPointF> turned = markers();
    EXPECT_NE(turned, placed) << "they turn with the picture";
    tap(find<ToggleButton>());
    EXPECT_TRUE(find<FreeHandView>()->outline().isEmpty()) << "a new outline begins";
    tap(find<ToggleButton>());
    expectKept(dragged, turned);
}

TEST_F(Cropping, AFailedWriteKeepsTheScreenOpen)
{
    {
        // The save has to run while the disk counts as full, so the tap belongs inside this scope.
        const FullDisk full(16);
        tap(findIcon("btn_save"));
    }
    ASSERT_NE(find<Toast>(), nullptr);
    EXPECT_EQ(find<Toast>()->text(), loc("FAILED_PICTURE") + ' ' + loc("REASON_NO_SPACE"));
    EXPECT_EQ(find<ScreenPreloader>(), nullptr);
    advance(5);

    {
        // BEGIN IMMEDIATE takes SQLite's write lock. The picture file can be written but its row
        // cannot, so the file has to be removed again.
        SqlSession other(*localPath("app-storage:/en/db/user.db"));
        ASSERT_TRUE(other.execute("BEGIN IMMEDIATE"));
        tap(findIcon("btn_save"));
        ASSERT_TRUE(other.execute("COMMIT"));
    }
    ASSERT_NE(find<Toast>(), nullptr);
    EXPECT_EQ(find<Toast>()->text(), loc("FAILED_PICTURE") + ' ' + loc("REASON_BUSY"));
    EXPECT_TRUE(filesIn("app-storage:/mysymbols").isEmpty()) << "a picture that is not listed is not kept";
    EXPECT_TRUE(saved.isNull());
    EXPECT_NE(panel, nullptr);
    advance(5);

    tap(findIcon("btn_save"));
    // The failed attempts leave the panel usable: the whole 658 × 329 picture is now saved at two
    // thirds.
    EXPECT_EQ(saved.size(), QSize(438, 219));
}

TEST(PhotoRoad, ALargePhotoIsReadBehindTheBusyScreenWhoseDismissalMayAbandonIt)
{
    TestScreen screen;
    const QTemporaryDir folder;
    screen.device.photoToPick = folder.filePath("large.jpg");
    ASSERT_TRUE(solidImage({6000, 4000}, Qt::red).save(*screen.device.photoToPick));

    for (const OnDismiss onDismiss : {OnDismiss::KeepReading, OnDismiss::Abandon}) {
        // The callback writes to this local by reference, so settle() must let the reading end
        // within the same round. An abandoned reading leaves the invalid default size.
        QSize read;
        choosePhoto(&screen.stage(), onDismiss, [&](const QImage& photo) { read = photo.size(); });
        ASSERT_NE(find<ScreenPreloader>(), nullptr);
        find<ScreenPreloader>()->dispose();
        screen.settle();
        EXPECT_EQ(read, onDismiss == OnDismiss::KeepReading ? QSize(1280, 853) : QSize());
    }
}

TEST(PhotoRoad, TheDevicesPhotoDialogIsAsLargeAsTheStageShowsInItsWindow)
{
    TestScreen screen;
    const auto lookIn = [&](QSize window) {
        screen.resizeWindow(window);
        choosePhoto(&screen.stage(), OnDismiss::Abandon, [](const QImage&) {});
        return *screen.device.pickerLook;
    };
    const PickerLook unturned = lookIn({1280, 800});
    // A window of 800 × 1280 shows the 1280 wide stage at 800 / 1280 = 0.625.
    for (const auto& [window, scale] :
         {std::pair(QSize(640, 400), 0.5), std::pair(QSize(800, 1280), 0.625)}) {
        const PickerLook look = lookIn(window);
        EXPECT_NEAR(look.rowHeight, unturned.rowHeight * scale, 1) << window.width();
        EXPECT_NEAR(look.fontSize, unturned.fontSize * scale, 1) << window.width();
    }
}

}  // namespace
}  // namespace pictureboard
