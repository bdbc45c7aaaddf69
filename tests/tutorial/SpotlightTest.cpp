/*
 * Tests a veil with a hole cut by a mask, and the pool of textures that masked drawing borrows
 * from. The fixture puts a veil over a white stage, and the tests move or swap the mask and read
 * pixels from screenshots. The pool's counters tell whether textures are reused. The shared pool
 * outlives a single test, so its made count is compared with an earlier reading, while the last
 * test has a pool of its own.
 */
#include "display/Image.h"
#include "display/gpu/Gpu.h"
#include "support/display/TestStage.h"
#include "tutorial/MaskedSprite.h"
#include "tutorial/RenderTexturePool.h"

#include <QPainter>

namespace pictureboard {
namespace {

constexpr QSize kStage(400, 300);
// Per channel, 0.3 of 255 is 76.5, which rounds to 77, or 0x4D.
constexpr Rgb kVeiled = 0x4D4D4D;  ///< White under black at 0.7.

/// An opaque red disc on a transparent square, whose edge fades over a few pixels.
QImage disc(int side)
{
    QImage image = solidImage({side, side}, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    painter.drawEllipse(image.rect());
    return image;
}

/// A veil over a white stage, and a hidden disc of 100 pixels to cut holes with.
class Spotlight : public testing::Test, public TestStage {
protected:
    Spotlight()
        : TestStage(kStage)
    {
        veil->add<Quad>(QSizeF(kStage), kBlack, 0.7);
        spot->setVisible(false);
        // With the pivot in the middle, the position is the disc's centre and scaling keeps it
        // there. At (100, 150) the disc spans y from 100 to 200.
        spot->centerPivot();
        spot->setPosition({100, 150});
    }

    // QImage::pixel() includes alpha, which is masked off so that the result compares with a plain
    // colour.
    Rgb at(QPoint point) { return screenshot().pixel(point) & kWhite; }

    // The order of these two matters: the veil is added after the spot. Both exist before the
    // constructor's body uses them.
    Image* spot = stage().add<Image>(Texture(disc(100)));
    MaskedSprite* veil = stage().add<MaskedSprite>();
};

TEST_F(Spotlight, TheVeilHasAClearHoleOfTheMasksShapeWhereverTheMaskGoes)
{
    EXPECT_THAT(at({100, 150}), IsNearColor(kVeiled, 2));

    veil->setMask(spot);
    EXPECT_THAT(at({100, 150}), IsNearColor(kWhite, 1)) << "the hole shows the stage, not the red mask";
    // The disc's top edge is at y = 100, so these two points lie 3 pixels inside and outside it,
    // clear of the soft edge.
    EXPECT_THAT(at({100, 103}), IsNearColor(kWhite, 2));
    EXPECT_THAT(at({100, 97}), IsNearColor(kVeiled, 2));
    EXPECT_THAT(at({300, 150}), IsNearColor(kVeiled, 2));

    // The mask is hidden, so its moves ask for no frame by themselves.
    spot->setPosition({300, 150});
    // At half scale the radius is 25, so the hole now starts at y = 125 and the point at y = 120
    // is veiled.
    spot->setScale(0.5);
    advance(0.1);
    EXPECT_TRUE(stage().needsFrame());
    EXPECT_THAT(at({100, 150}), IsNearColor(kVeiled, 2));
    EXPECT_THAT(at({300, 150}), IsNearColor(kWhite, 1));
    EXPECT_THAT(at({300, 120}), IsNearColor(kVeiled, 2));

    veil->setMask(nullptr);
    EXPECT_THAT(at({300, 150}), IsNearColor(kVeiled, 2));
}

TEST_F(Spotlight, ATransparentMaskOrOneOffTheStageLeavesTheVeilWhole)
{
    const QImage veiled = screenshot();
    auto* clear = stage().add<Image>(Texture(solidImage({100, 100}, Qt::transparent)));
    clear->setVisible(false);
    // The disc reaches only to (-50, -50), wholly off the stage.
    spot->setPosition({-100, -100});
    for (DisplayObject* mask : {static_cast<DisplayObject*>(clear), static_cast<DisplayObject*>(spot)}) {
        veil->setMask(mask);
        EXPECT_LT(differingShare(screenshot(), veiled, 2), 0.001);
    }
}

TEST_F(Spotlight, MaskedFramesBorrowTwoTexturesAndMakeThemOnlyForANewStageSize)
{
    const RenderTexturePool& pool = RenderTexturePool::instance();
    veil->setMask(spot);
    stage().setSize({401, 301});
    settle();
    const int made = pool.madeCount();
    screenshot();
    EXPECT_LE(pool.madeCount() - made, 2);
    EXPECT_EQ(pool.freeCount(), 2);

    // A screenshot makes a texture of its own.
    const auto allocationsOfFrames = [&] {
        currentGpu().statistics() = {};
        for (int frame = 0; frame < 3; ++frame) {
            spot->setX(spot->x() + 10);
            screenshot();
        }
        return currentGpu().statistics().allocations;
    };
    // Both runs include the screenshots' own textures, so equal counts mean that masking added no
    // allocation.
    const int masked = allocationsOfFrames();
    veil->setMask(nullptr);
    EXPECT_EQ(masked, allocationsOfFrames());
    EXPECT_EQ(pool.madeCount(), made + 2);
    veil->setMask(spot);

    stage().setSize(kStage);
    screenshot();
    // Two more for the new size, yet still two free: those of the old size were not kept.
    EXPECT_EQ(pool.madeCount(), made + 4);
    EXPECT_EQ(pool.freeCount(), 2);
}

TEST(RenderTexturePool, LendsTheLastReturnedTextureAndTakesItBackAfterAFailure)
{
    const TestWindow window(kStage);
    RenderTexturePool pool;
    RenderTexture* first = nullptr;
    pool.getTemporal(kStage, [&](RenderTexture& outer) {
        first = &outer;
        pool.getTemporal(kStage, [&](RenderTexture& inner) { EXPECT_NE(&inner, &outer); });
    });
    // The inner texture goes back first and the outer one last, so the next loan of this size must
    // be `first`.
    EXPECT_EQ(pool.madeCount(), 2);

    EXPECT_THROW(pool.getTemporal(kStage,
                                  [&](RenderTexture& texture) {
                                      EXPECT_EQ(&texture, first);
                                      throw std::runtime_error("drawing failed");
                                  }),
                 std::runtime_error);
    EXPECT_EQ(pool.freeCount(), 2);

    pool.getTemporal({200, 100}, [](RenderTexture& texture) { EXPECT_EQ(texture.size(), QSize(200, 100)); });
    EXPECT_EQ(pool.madeCount(), 3);
    // Three were made but two are free, so the texture of the new size took the place of an old
    // one.
    EXPECT_EQ(pool.freeCount(), 2);
}

}  // namespace
}  // namespace pictureboard
