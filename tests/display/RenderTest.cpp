/*
 * Draws small scenes on a 400 by 300 stage with a white background and checks what comes out,
 * along with a few tests of plain colour and coverage arithmetic that need no stage. Scenes are
 * mostly built with addAt and read back by expectPixels, or compared whole through differingShare.
 * The GPU and its statistics are shared state, so a test that counts draw calls zeroes them just
 * before the drawing it measures. Held bytes, decoded pictures and memory releases are judged
 * against a reading taken earlier in the same test. Several tests call loseContext halfway and
 * expect the same picture again.
 */
#include "display/Colors.h"
#include "display/QuadBatch.h"
#include "display/Snapshot.h"
#include "display/assets/TextureAtlas.h"
#include "display/assets/TextureLoading.h"
#include "display/filters/ColorMatrixFilter.h"
#include "display/filters/ShadowFilter.h"
#include "display/gpu/Coverage.h"
#include "display/gpu/Painter.h"
#include "display/gpu/RenderTexture.h"
#include "display/particles/ParticleSystem.h"
#include "display/shapes/Frame.h"
#include "display/shapes/GradientBitmapMask.h"
#include "display/shapes/Ring.h"
#include "display/text/TextField.h"
#include "platform/ImageLoading.h"
#include "platform/Process.h"
#include "platform/Storage.h"
#include "support/display/TestStage.h"

#include <QBuffer>
#include <QPainter>

namespace pictureboard {
namespace {

constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kGreen = 0x00FF00;
constexpr Rgb kBlue = 0x0000FF;

// The circle stops 4 pixels short of each side, so the picture has a transparent margin as well as
// transparent corners. With a side of 200 the disc spans 4 to 196, and a pixel such as (10, 10)
// shows whatever lies behind it.
QImage disc(int side, Rgb color)
{
    QImage image = solidImage({side, side}, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(color));
    painter.drawEllipse(image.rect().adjusted(4, 4, -4, -4));
    return image;
}

/// Blue inside a red border of 4 pixels.
QImage bordered(int side)
{
    QImage image = solidImage({side, side}, toQColor(kRed));
    // The unnamed painter is destroyed at the end of this statement, so painting has finished
    // before the image is returned.
    QPainter(&image).fillRect(image.rect().adjusted(4, 4, -4, -4), toQColor(kBlue));
    return image;
}

class Render : public testing::Test, public TestStage {
protected:
    Render()
        : TestStage({400, 300})
    {
    }

    // The stage creates the object and the caller gets a plain pointer to adjust it further. The
    // position is set after construction, so the arguments never include it. The pointer must not
    // be used once the stage's children are disposed of.
    template <typename T, typename... Arguments>
    T* addAt(QPointF position, Arguments&&... arguments)
    {
        T* object = stage().add<T>(std::forward<Arguments>(arguments)...);
        object->setPosition(position);
        return object;
    }

    void expectPixels(std::initializer_list<std::pair<QPoint, Rgb>> expected, int tolerance = 2)
    {
        // One frame serves all the points, so a call tests a single state of the stage. A test
        // that changes something needs another call to see it.
        const QImage shot = screenshot();
        for (const auto& [point, color] : expected)
            EXPECT_THAT(shot.pixel(point), IsNearColor(color, tolerance))
                << "at " << point.x() << ", " << point.y();
    }
};

TEST(Colors, LightenMovesTowardsBlackOrWhite)
{
    // A factor of 0.5 leaves the colour alone. Below that it is scaled towards black: 0.2 keeps
    // two fifths, so 128 becomes 51, and 64 becomes 25 with the fraction dropped. At 0.75 each
    // channel is halfway to white, 128 giving 192. Factors beyond 1 end at white, and a NaN must
    // give black instead of an arbitrary colour.
    const std::pair<double, Rgb> cases[] = {{0, kBlack},     {0.2, 0x33190C},  {0.25, 0x402010},
                                            {0.5, 0x804020}, {0.75, 0xC0A090}, {1, kWhite},
                                            {7, kWhite},     {NAN, kBlack}};
    for (const auto& [factor, expected] : cases)
        EXPECT_EQ(lighten(0x804020, factor), expected) << factor;
}

TEST_F(Render, AlphaTintAndClipReachTheChildren)
{
    auto* group = addAt<Container>({100, 100});
    group->setAlpha(0.5);
    group->setClipRect(QRectF(0, 0, 150, 50));
    group->add<Quad>(QSizeF(100, 100), kBlack, 0.5);
    auto* image = group->add<Image>(Texture(solidImage({100, 100}, Qt::white)));
    image->setX(100);
    image->setColor(kBlue);

    // The alphas multiply: 0.5 times 0.5 leaves black at a quarter, so white drops to 191, or
    // 0xBF. The white picture tinted blue has only the group's half. The clip is in the group's
    // coordinates and ends before x 250 and y 150 on the stage, so (249, 149) is the last pixel
    // inside it.
    expectPixels(
        {{{100, 100}, 0xBFBFBF}, {{249, 149}, 0x8080FF}, {{250, 149}, kWhite}, {{249, 150}, kWhite}});
}

TEST_F(Render, BlendModesCombineAsNamed)
{
    // The expected values are premultiplied. The layer is red at a quarter, (64, 0, 0) with alpha
    // 64, over opaque blue. Normal keeps three quarters of the blue, 191, and adds the red; None
    // replaces the blue; Add sums and stops at 255; Erase keeps 191 of blue and alpha but no red;
    // MaskInverted keeps only the quarter of the blue that the layer covers.
    const std::pair<BlendMode, QRgb> cases[] = {{BlendMode::Normal, 0xFF4000BF},
                                                {BlendMode::None, 0x40400000},
                                                {BlendMode::Add, 0xFF4000FF},
                                                {BlendMode::Erase, 0xBF0000BF},
                                                {BlendMode::MaskInverted, 0x40000040}};
    for (const auto& [mode, premultiplied] : cases) {
        Container group;
        group.add<Quad>(QSizeF(8, 8), kBlue);
        auto* inner = group.add<Container>();
        // The mode sits on the container and not on the quad, so the test also shows that a blend
        // mode reaches the children.
        inner->setBlendMode(mode);
        inner->add<Quad>(QSizeF(8, 8), kRed, 0.25);

        const QRgb result = copyInOwnSpace(group, true).pixel(4, 4);
        EXPECT_THAT(result, IsNearColor(premultiplied, 1)) << static_cast<int>(mode);
        // Alpha needs a check of its own, because the colour matcher is also used with colours
        // that carry no alpha and cannot be relied on to compare it.
        EXPECT_NEAR(qAlpha(result), qAlpha(premultiplied), 1) << static_cast<int>(mode);
    }
}

TEST_F(Render, NineSlicesKeepTheirBorderAndTilesRepeat)
{
    // At a scale of 2 the red border of 4 pixels becomes 8, whatever size is set. It covers 0.3 to
    // 8.3, so x 6 is red and 10 is blue, and it returns from 192.3 to 200.3. The fractional
    // position checks that the edges still fall on the right pixels: the middle of pixel 200 lies
    // outside.
    addAt<NineSliceImage>({0.3, 0.3}, Texture(bordered(16)), QRectF(6, 6, 4, 4), 2)->setSize({200, 100});
    // Tiles of 20 do not divide 50 by 30, so the last column and row are cut. Pixel (40, 160)
    // begins the third tile and is red, while (49, 179) is 9 pixels into a tile both ways and
    // still blue, with no border closing the cut edge.
    addAt<TiledImage>({0, 150}, Texture(bordered(20)))->setSize({50, 30});

    expectPixels(
        {{{6, 50}, kRed}, {{10, 50}, kBlue}, {{189, 89}, kBlue}, {{199, 99}, kRed}, {{200, 99}, kWhite}});
    expectPixels({{{30, 160}, kBlue}, {{40, 160}, kRed}, {{49, 179}, kBlue}, {{50, 179}, kWhite}});
}

TEST_F(Render, SkippingTransparentMarginsLosesNoPixel)
{
    QImage ragged = disc(200, kRed);
    // Each stray pixel lies where only transparency would be expected: on the left edge, in the
    // upper right corner outside the circle, and on the bottom edge. Trimming that is too eager
    // would lose one of them.
    for (const QPoint stray : {QPoint(0, 100), QPoint(185, 15), QPoint(30, 199)})
        ragged.setPixel(stray, 0xFF000000);
    Image image{Texture(ragged)};
    image.setPosition({7, 9});
    // Position and rotation must have no effect, since the snapshot is taken in the picture's own
    // space.
    image.setRotation(1);

    EXPECT_EQ(differingShare(copyInOwnSpace(image, true), ragged, 1), 0);
}

TEST_F(Render, ManyTexturesShareOneDrawCallAndHiddenLayersCostNone)
{
    addAt<Ring>({0, 0});
    // This opaque picture is larger than the stage, so the ring below it cannot be seen and must
    // not cost a call. The 40 discs above it each have a texture of their own, half of them inside
    // the batch, and the text is one more source of pixels.
    addAt<Image>({0, 0}, Texture(solidImage({800, 600}, Qt::gray)));
    auto* batch = addAt<QuadBatch>({0, 0});
    for (int index = 0; index < 20; ++index) {
        addAt<Image>({index * 10.0, 0}, Texture(disc(40 + index, kRed)));
        batch->addImage(Image(Texture(disc(30, kBlue))));
    }
    addAt<TextField>({0, 100}, QSizeF(200, 50), "Text too");

    currentGpu().statistics() = {};
    screenshot();
    EXPECT_EQ(currentGpu().statistics().drawCalls, 2);
}

/// Sends what was drawn before it to the GPU, so that nothing drawn later can hide it.
class Flush : public DisplayObject {
public:
    QRectF boundsUnder(const QTransform&) const override { return {}; }
    void render(Painter& painter) override { painter.flush(); }
};

TEST(Coverage, OnlyTilesWhollyUnderAPolygonAreHidden)
{
    constexpr int kTile = Coverage::kTile;
    const QPolygonF square(QRectF(16, 16, 64, 64));
    // Transforms apply to a point in reverse order of these calls: the centre moves to the origin,
    // the square turns, and the centre moves back. The diamond then reaches about 45 from (48, 48)
    // along each axis.
    const QPolygonF turned = QTransform().translate(48, 48).rotate(45).translate(-48, -48).map(square);
    const QRect everywhere(0, 0, 400, 300);
    struct Case {
        QPolygonF hidden;
        QRect clip;
        QRect asked;
        QRect shown;
    };
    // The answer is the rectangle around what still shows of the area asked about. The square
    // hides 16 to 80, so of x 10 to 40 only the 6 columns before 16 remain. A clip ending at y 40
    // leaves rows 40 to 70 of an area starting at 20. These numbers work because 16, 40 and 80 lie
    // on tile edges. For the diamond, the showing corners of the area 16 to 80 stretch the answer
    // to all of it.
    const Case cases[] = {
        {square, everywhere, QRect(20, 20, 50, 50), {}},
        {square, everywhere, QRect(10, 30, 30, 10), QRect(10, 30, 6, 10)},
        {square, everywhere, QRect(16, 16, 65, 64), QRect(80, 16, 1, 64)},
        {square, QRect(0, 0, 400, 40), QRect(20, 20, 50, 50), QRect(20, 40, 50, 30)},
        // Of a diamond, the tiles along its edges still show.
        {turned, everywhere, QRect(44, 44, 8, 8), {}},
        {turned, everywhere, QRect(16, 16, 64, 64), QRect(16, 16, 64, 64)},
        {turned, everywhere, QRect(48 - kTile, 0, 2 * kTile, 2 * kTile),
         QRect(48 - kTile, 0, 2 * kTile, 2 * kTile)},
    };
    for (const auto& [hidden, clip, asked, shown] : cases) {
        Coverage coverage({400, 300});
        coverage.hide(hidden, clip);
        EXPECT_EQ(coverage.showing(asked), shown) << asked.x() << ", " << asked.y();
    }
}

TEST_F(Render, ASharedPageGrowsUnderWhatWaitsToBeDrawnAndHoldsAllThatALargestPageHolds)
{
    // With their borders, sixteen of these fill the largest page in four rows of four.
    constexpr int kCount = 16;
    constexpr QSize kLargest(2048, 2048);
    constexpr double kTile = 10;
    std::vector<Texture> pictures;
    std::vector<Rgb> colors;
    for (int index = 0; index < kCount; ++index) {
        // Each picture gets a colour of its own, so a tile taken from the wrong place on the page
        // is noticed. Index 3 gives (48, 207, 255), and index 15 still stays in range with 240 and
        // 15. The mask drops the alpha that qRgb sets.
        colors.push_back(qRgb(index * 16, 255 - index * 16, index % 2 * 255) & kWhite);
        pictures.emplace_back(solidImage({502, 502}, toQColor(colors.back())));
    }
    // Takes a 10 pixel piece from inside each picture and places it at ten times its index. The
    // strip thus shows one column per picture, and expectTiles reads the middle of each: x 5 for
    // index 0, 155 for index 15.
    const auto drawTiles = [&](Painter& painter, int from, int to) {
        for (int index = from; index < to; ++index)
            painter.drawTexturePart(pictures[index], {100, 200, kTile, kTile},
                                    {index * kTile, 0, kTile, kTile});
    };
    const auto expectTiles = [&](const QImage& shot, int from, int to) {
        for (int index = from; index < to; ++index)
            EXPECT_THAT(shot.pixel(qRound((index + 0.5) * kTile), 5), IsNearColor(colors[index], 1)) << index;
    };
    const QSize strip(qRound(kCount * kTile), qRound(kTile));

    RenderTexture first(strip);
    first.draw([&](Painter& painter) { drawTiles(painter, 0, 2); });
    const std::vector<QSize> small = currentGpu().pages().sizes();
    ASSERT_EQ(small.size(), 1U);
    // Two pictures must not claim a page of the largest size at once; a quarter of its area, such
    // as 1024 by 1024, is the most allowed.
    EXPECT_LE(small[0].width() * small[0].height(), kLargest.width() * kLargest.height() / 4);
    expectTiles(first.toImage(), 0, 2);

    // The page grows while the first tiles wait, and again while a painter nested in this one draws.
    RenderTexture outer(strip);
    RenderTexture inner(strip);
    outer.draw([&](Painter& painter) {
        drawTiles(painter, 0, 8);
        // The nested painter starts in the middle of the outer one's work, while eight outer tiles
        // may still be waiting. Both results are read afterwards: the outer strip must hold all
        // sixteen tiles, and the inner one is checked only from 8 on, because nothing was drawn to
        // its left half.
        inner.draw([&](Painter& nested) { drawTiles(nested, 8, kCount); });
        drawTiles(painter, 8, kCount);
    });
    expectTiles(outer.toImage(), 0, kCount);
    expectTiles(inner.toImage(), 8, kCount);
    // Exactly one page of the largest size is expected, so growth replaces a page instead of
    // adding a second. That is also what lets all sixteen pictures share the single draw call
    // counted next.
    EXPECT_EQ(currentGpu().pages().sizes(), std::vector{kLargest});

    currentGpu().statistics() = {};
    expectTiles(drawToImage(strip, [&](Painter& painter) { drawTiles(painter, 0, kCount); }), 0, kCount);
    EXPECT_EQ(currentGpu().statistics().drawCalls, 1);

    loseContext();
    expectTiles(drawToImage(strip, [&](Painter& painter) { drawTiles(painter, 0, 2); }), 0, 2);
    // Only two of the sixteen pictures are drawn after the loss, so the page is back at its first
    // size. Pictures return to it when they are drawn, not all together.
    EXPECT_EQ(currentGpu().pages().sizes(), small);
}

TEST_F(Render, WhatAnOpaquePictureHidesCostsNothingAndThePictureStaysTheSame)
{
    // Under two photos, one upright and one turned, lies what a board holds: a picture with transparent
    // parts, a faded one, one clipped and one that erases. Only where asked, also what must still be drawn: a
    // photo that shows in part, and what lies under a faded picture or one that adds.
    const auto photo = [](QSize size, Rgb color) {
        QImage image = solidImage(size, toQColor(color));
        QPainter(&image).fillRect(0, 0, size.width() / 4, size.height(), toQColor(kBlue));
        return Texture(image);
    };
    // Builds the layer below the photos. The clipped picture matters: unclipped it would reach y
    // 180, past the bottom of the upright photo at 152, so it counts as hidden only if its clip is
    // taken into account.
    const auto lower = [&](bool showing) {
        addAt<Image>({110, 60}, Texture(disc(60, kGreen)));
        addAt<Image>({150, 90}, Texture(disc(50, kRed)))->setAlpha(0.5);
        auto* clipped = addAt<Container>({100, 100});
        clipped->setClipRect(QRectF(0, 0, 40, 30));
        clipped->add<Image>(photo({80, 80}, 0x808000));
        addAt<Quad>({120, 110}, QSizeF(30, 30), kBlack)->setBlendMode(BlendMode::Erase);
        addAt<Image>({240, 100}, Texture(disc(30, kGreen)))->setRotation(0.5);
        if (showing) {
            addAt<Image>({60, 40}, photo({90, 90}, 0x00C0C0))->setRotation(0.2);
            addAt<Quad>({296, 196}, QSizeF(24, 24), kRed);
            addAt<Quad>({296, 46}, QSizeF(16, 16), kGreen);
        }
    };
    const auto upper = [&] {
        addAt<Image>({96, 48}, photo({128, 104}, 0xC0C000));
        auto* turned = addAt<Image>({200, 80}, photo({120, 120}, 0xC000C0));
        turned->setPivot({60, 60});
        turned->setRotation(0.3);
        addAt<Image>({280, 180}, photo({64, 64}, kBlue))->setAlpha(0.75);
        addAt<Quad>({288, 40}, QSizeF(32, 32), kBlue)->setBlendMode(BlendMode::Add);
    };
    const auto drawCalls = [&] {
        currentGpu().statistics() = {};
        screenshot();
        return currentGpu().statistics().drawCalls;
    };
    // Pointers from earlier calls of the two builders are dead after this, which is why each
    // builder adds everything anew.
    const auto restart = [&] {
        stage().disposeChildren();
        settle();
    };

    upper();
    const int alone = drawCalls();
    restart();
    lower(false);
    upper();
    // What lies below must not raise the count above that of the photos alone.
    EXPECT_EQ(drawCalls(), alone);

    restart();
    lower(true);
    upper();
    const QImage shot = screenshot();
    restart();
    lower(true);
    // The flush between the layers sends the lower one to the GPU before the photos are known, so
    // nothing of it can be skipped. That frame is the reference for the shot taken without it, and
    // the two must match exactly.
    stage().add<Flush>();
    upper();
    EXPECT_EQ(differingShare(shot, screenshot()), 0);
}

TEST_F(Render, APictureShownSmallIsAveragedNotSampled)
{
    QImage stripes = solidImage({256, 256}, Qt::white);
    for (int x = 0; x < 256; x += 8)
        QPainter(&stripes).fillRect(x, 0, 2, 256, Qt::black);
    // One shown pixel covers 8 pixels of the source, a full period of 2 black and 6 white columns.
    // Their mean is three quarters of 255, about 191 or 0xBF. Reading a single source pixel would
    // give black or white instead.
    addAt<Image>({0, 0}, Texture(stripes))->setScale(0.125);

    expectPixels({{{16, 16}, 0xBFBFBF}}, 3);
}

TEST_F(Render, AFrameKeepsItsThicknessWhenScaled)
{
    // The frame starts as a 1 by 1 object and is then stretched to 200 by 50. A border scaled
    // along with it would fill the whole area, whereas here only columns 10 and 209 and rows 10
    // and 59 may be coloured.
    auto* frame = addAt<Frame>({10, 10}, QSizeF(1, 1), kRed, 1);
    frame->setWidth(200);
    frame->setHeight(50);
    frame->setAlpha(0.5);

    const Rgb border = 0xFF8080;
    expectPixels({{{10, 30}, border}, {{11, 30}, kWhite}, {{209, 30}, border}, {{208, 30}, kWhite}});
    expectPixels({{{99, 10}, border}, {{99, 11}, kWhite}, {{99, 59}, border}, {{99, 58}, kWhite}});
}

TEST_F(Render, ARingsSectorsDarkenTowardsTheRim)
{
    auto* ring = addAt<Ring>({200, 150}, 2, 140);

    // Points near the centre show the full sector colour, and those near the rim two fifths of it:
    // 255 falls to 102 (0x66) and 128 to 51 (0x33).
    expectPixels({{{201, 150}, 0x008000}, {{338, 150}, 0x003300}, {{198, 150}, kRed}, {{61, 150}, 0x660000}},
                 3);
    // The pairs fit a budget of 62 triangles shared equally among the sectors, with at least one
    // each. Eight sectors get 7 apiece, so 56, and a hundred get one apiece and go over the
    // budget.
    for (const auto& [sectors, triangles] :
         {std::pair(1, 62), {2, 62}, {4, 60}, {8, 56}, {12, 60}, {100, 100}}) {
        ring->setNumSectors(sectors);
        EXPECT_EQ(ring->geometry().indices.size(), 3U * triangles) << sectors;
    }
}

TEST_F(Render, AGradientMaskFillsTheShapeWhateverItsAlpha)
{
    auto* mask = addAt<GradientBitmapMask>({0, 0}, Texture(disc(200, kWhite)));
    // The colours are spread evenly across the 200 pixels, so x 100 is pure green and x 50 is
    // halfway between red and green. The alpha of 0.5 set next must not lighten them.
    mask->setColors(std::array{kRed, kGreen, kBlue});
    mask->setAlpha(0.5);
    // The texture supplies only the shape: its red must not appear. Going down, y 50 is a quarter
    // of the way to blue, 0x40, and y 150 three quarters, 0xBF.
    addAt<GradientBitmapMask>({200, 0}, Texture(disc(200, kRed)), Qt::Vertical)
        ->setColors(std::array{kBlack, kBlue});

    expectPixels({{{50, 100}, 0x808000}, {{100, 20}, kGreen}, {{150, 100}, 0x008080}, {{10, 10}, kWhite}}, 3);
    expectPixels({{{300, 50}, 0x000040}, {{260, 150}, 0x0000BF}});
}

TEST_F(Render, AShadowFallsToTheLowerRightHoweverItsObjectTurns)
{
    auto* quad = addAt<Quad>({200, 150}, QSizeF(50, 50), kRed);
    quad->centerPivot();
    // The negative scale mirrors the quad, and neither that nor the doubling may affect the
    // shadow. It lies 28 times cos 45°, about 20 pixels, right and down, and so ends near 270.
    // Doubled, it would reach (280, 210).
    quad->setScale(-2, 2);
    quad->setFilter(
        std::make_unique<ShadowFilter>(Shadow{.distance = 28, .angle = kPi / 4, .alpha = 0.75, .blur = 2}));

    // The scaled quad is a square turned about its centre by quarter turns, so it covers the same
    // pixels each time and one set of expectations holds. At (260, 210) black at 0.75 leaves 64,
    // or 0x40, of the white.
    for (const double rotation : {0.0, kPi / 2, kPi}) {
        quad->setRotation(rotation);
        expectPixels(
            {{{200, 150}, kRed}, {{260, 210}, 0x404040}, {{280, 210}, kWhite}, {{145, 150}, kWhite}});
    }
}

TEST_F(Render, AGlowIsCachedUntilItsContentChanges)
{
    auto* group = addAt<Container>({100, 100});
    auto* quad = group->add<Quad>(QSizeF(100, 100), kRed);
    group->setFilter(std::make_unique<ShadowFilter>(Shadow{.color = kBlue, .blur = 20, .resolution = 0.65}));
    expectPixels({{{98, 150}, 0x8C8CFF}, {{201, 150}, 0x8C8CFF}, {{150, 98}, 0x8C8CFF}}, 12);
    expectPixels({{{50, 150}, kWhite}, {{100, 100}, kRed}});

    currentGpu().statistics() = {};
    group->setX(120);
    screenshot();
    // Moving the group leaves its content alone, so the filtered picture is reused and drawn in
    // one call. Recolouring the quad inside must then discard that picture, or the old red would
    // still show.
    EXPECT_EQ(currentGpu().statistics().drawCalls, 1);

    quad->setColor(kGreen);
    expectPixels({{{150, 150}, kGreen}});
}

TEST_F(Render, ColourAdjustmentsChangeWhatTheyName)
{
    // The start colour is (192, 128, 64). Removing saturation gives 140, a weighted mean, where
    // the plain one is 128. Contrast works around 128: at 0.5 the distances grow by half, so 192
    // becomes 224 and 64 becomes 32. Brightness 0.2 adds 51 to each channel.
    const std::pair<ColorAdjustment, Rgb> cases[] = {{{}, 0xC08040},
                                                     {{.saturation = -1}, 0x8C8C8C},
                                                     {{.contrast = -1}, 0x808080},
                                                     {{.contrast = 0.5}, 0xE08020},
                                                     {{.brightness = 0.2}, 0xF3B373},
                                                     {{.hue = 2.0 / 3}, 0x37B777}};
    auto* quad = addAt<Quad>({0, 0}, QSizeF(50, 50), 0xC08040);
    for (const auto& [adjustment, expected] : cases) {
        quad->setFilter(std::make_unique<ColorMatrixFilter>(adjustment));
        expectPixels({{{25, 25}, expected}, {{50, 25}, kWhite}});
    }
}

TEST_F(Render, ASnapshotInRootSpaceStartsAtTheBoundsOrTheRootsOrigin)
{
    auto* popUp = stage().add<Container>();
    popUp->add<Quad>(QSizeF(400, 300), kGreen);
    auto* image = popUp->add<Image>(Texture(bordered(40)));
    image->setAlpha(0.5);

    image->setPosition({100, 60});
    // Neither the green quad behind the picture nor the picture's own alpha of 0.5 may show in the
    // copy.
    EXPECT_EQ(differingShare(copyAsBitmapData(*image), bordered(40)), 0);
    // Shifted by -80, the top moves from 60 to -20, above the root's origin, where the copy
    // begins. Row 19 therefore shows row 39 of the picture, its red bottom border.
    EXPECT_EQ(copyAsBitmapData(*image, -80).pixel(20, 19), 0xFF000000 | kRed);

    image->setPosition({-10, 0});
    const QImage cut = copyAsBitmapData(*image);
    // The size stays that of the whole picture although 10 columns are lost at the left. Column 0
    // shows column 10 of the picture, and from column 30 on nothing is left to show, so those
    // pixels stay transparent.
    EXPECT_EQ(cut.size(), QSize(40, 40));
    EXPECT_EQ(cut.pixel(0, 20), 0xFF000000 | kBlue);
    EXPECT_EQ(cut.pixel(30, 20), 0U);
}

TEST_F(Render, ASnapshotInOwnSpaceIsCutOffAtTheStagesSize)
{
    Image wide{Texture(disc(500, kRed))};
    const QImage shot = copyInOwnSpace(wide);

    EXPECT_EQ(shot.size(), QSize(500, 500));
    // Without the second argument, the transparent corner comes out as opaque black. Beyond the
    // stage's width of 400 pixels are not drawn at all and stay 0, though the image keeps its full
    // 500.
    EXPECT_EQ(shot.pixel(0, 0), 0xFF000000);
    EXPECT_EQ(shot.pixel(399, 250), 0xFF000000 | kRed);
    EXPECT_EQ(shot.pixel(400, 250), 0U);
    Container empty;
    EXPECT_TRUE(copyInOwnSpace(empty).isNull());
}

TEST_F(Render, ParticlesFlyUntilTheyAreStopped)
{
    const auto settings = parseParticleSettings(R"(<particles count="50"><life value="1"/><speed value="100"/>
        <angle value="90"/><startSize value="10"/><endSize value="10"/>
        <startColor r="1" a="1"/><endColor r="1" a="1"/></particles>)");
    auto* sparks = addAt<ParticleSystem>({200, 50}, settings.value(), Texture(solidImage({8, 8}, Qt::white)));
    sparks->start();
    // Three seconds are three lifetimes, enough for births and deaths to balance at about 50. In
    // its one second a particle travels 100 pixels down from y 50, and with half its size of 10
    // reaches about 155, so y 160 stays white.
    advance(3);
    EXPECT_NEAR(sparks->numParticles(), 50, 2);
    expectPixels({{{200, 140}, kRed}, {{200, 160}, kWhite}, {{200, 40}, kWhite}});

    sparks->stop();
    expectPixels({{{200, 140}, kWhite}});
    EXPECT_FALSE(frameClock().isAnimating());
}

TEST_F(Render, APictureMadeBeforeOpenGlToldItsLimitShowsWholeAtItsSize)
{
    const Texture picture(bordered(200));
    const int limit = largestImageSide();
    setLargestImageSide(100);
    // The first drawing happens while the limit is 100, which is when the picture is reduced. The
    // limit is global, so it is put back before anything else is drawn. The picture keeps its
    // nominal 200 and is enlarged from 100, hence the wide colour tolerance below.
    RenderTexture({8, 8}).draw([&](Painter& painter) { painter.drawTexture(picture, {0, 0, 200, 200}); });
    setLargestImageSide(limit);

    EXPECT_EQ(picture.image().width(), 100);
    EXPECT_EQ(addAt<Image>({100, 50}, picture)->width(), 200);
    expectPixels({{{101, 51}, kRed}, {{200, 150}, kBlue}, {{298, 248}, kRed}}, 40);
}

TEST_F(Render, APictureFromAFileAndItsHalfKeepNoPixelsAndAreReadFromItAgainAfterTheContextIsLost)
{
    const QString address = "assets/symbols/1x/01/01_00.png";
    const auto pixels = readImage(address);
    ASSERT_TRUE(pixels);
    // Read after decoding, so the pixels that the test itself keeps for comparison cannot be
    // mistaken for growth.
    const qint64 held = heldPixelBytes();
    const Texture picture = Texture::fromFile(*pixels, address);
    addAt<Image>({10, 10}, picture);
    // At 0.3 and 0.2 the picture is shown at less than half its size, so both the whole and its
    // half are in use and must be restored.
    addAt<Image>({200, 10}, picture)->setScale(0.3);
    addAt<Image>({300, 10}, picture)->setScale(0.2);
    const QImage before = screenshot();
    EXPECT_EQ(heldPixelBytes(), held);

    loseContext();

    EXPECT_EQ(differingShare(screenshot(), before, 1), 0);
    EXPECT_EQ(heldPixelBytes(), held);
    EXPECT_EQ(picture.image(), *pixels);
}

TEST_F(Render, APictureShownSmallerThanItsHalfShowsOnWhileItsFileIsReadAgainAndOnceItHasGone)
{
    const QString address = storageAddress("small/red.png");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    solidImage({200, 200}, kRed).save(&buffer, "PNG");
    ASSERT_TRUE(writeFile(address, png));
    auto* image = addAt<Image>({10, 10}, Texture::fromFile(*readImage(address), address));
    // This frame shows the picture at full size and must come before the file is removed, so that
    // the whole is on the GPU when the half is first needed.
    screenshot();

    // The frame does not wait for the file: the whole stands in for its half.
    ASSERT_TRUE(removeFile(address));
    image->setScale(0.3);
    expectPixels({{{40, 40}, kRed}});
    advance(0.5);
    expectPixels({{{40, 40}, kRed}});
}

TEST_F(Render, TheRegionsOfAnAtlasKeepNoPixelsAndTheAtlasIsReadOnceForAllOfThemAfterTheContextIsLost)
{
    const qint64 held = heldPixelBytes();
    const auto atlas = TextureAtlas::read("assets/icons/1x/controls.png", "assets/icons/1x/controls.xml");
    ASSERT_TRUE(atlas);
    ASSERT_GT(atlas->regions().size(), 40);
    for (int index = 0; const auto& region : atlas->regions()) {
        const QPoint cell(index % 10, index / 10);
        auto* image = addAt<Image>({cell.x() * 40.0, cell.y() * 35.0}, region.texture);
        // Alternate regions are shown below half size and at full size, so both versions of the
        // atlas are needed after the loss, yet a single decoding must serve them all.
        image->setScale(index++ % 2 == 0 ? 0.4 : 1);
    }
    const QImage before = screenshot();
    EXPECT_EQ(heldPixelBytes(), held);

    const int decoded = decodedPictures();
    loseContext();

    EXPECT_EQ(differingShare(screenshot(), before, 1), 0);
    EXPECT_EQ(decodedPictures(), decoded + 1);
    EXPECT_EQ(heldPixelBytes(), held);
}

TEST_F(Render, WhatTheWorkersFreedGoesBackToTheSystemOnceABurstOfPicturesIsOnTheGpu)
{
    constexpr int kPictures = 12;
    std::vector<Texture> textures;
    for (int index = 0; index < kPictures; ++index) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        solidImage({100, 100}, QColor::fromHsv(index * 30, 200, 200)).save(&buffer, "PNG");
        const QString address = storageAddress(QString("burst/%1.png").arg(index));
        ASSERT_TRUE(writeFile(address, bytes));
        // Loading finishes later, so the callback appends textures in order of arrival. It refers
        // to the local vector, which the test keeps alive by waiting for all twelve.
        loadTexture(address, &stage(), [&](const Result<Texture>& texture) { textures.push_back(*texture); });
    }
    ASSERT_TRUE(advanceUntil([&] { return std::ssize(textures) == kPictures; }, 10));
    const int released = freedMemoryReleases();
    for (int index = 0; const Texture& texture : textures)
        addAt<Image>({index++ * 30.0, 0}, texture);
    screenshot();
    advance(0.5);
    // A picture shown at less than half its size gives the GPU new work half a second after the
    // burst, so memory must not be released yet. Only after a further quiet 1.5 seconds is one
    // release expected, not one per picture.
    addAt<Image>({0, 150}, textures.front())->setScale(0.3);
    screenshot();
    EXPECT_EQ(freedMemoryReleases(), released) << "not while pictures still come";

    advance(1.5);
    EXPECT_EQ(freedMemoryReleases(), released + 1);
}

TEST_F(Render, APictureFromAFileThatGrowsIsReadFromItAgainAndShowsSharp)
{
    const QString address = "assets/symbols/1x/01/01_00.png";
    const auto pixels = readImage(address);
    ASSERT_TRUE(pixels);
    auto* image = addAt<Image>({10, 10}, Texture::fromFile(*pixels, address));
    image->setScale(0.3);
    screenshot();

    image->setScale(1);
    screenshot();  // Its half stands in while its file is read.
    const QImage grown = screenshot();
    // The reference is made from pixels in memory and shown at the same place and scale, so an
    // enlarged half left on the stage would differ from it.
    image->setTexture(Texture(*pixels));
    EXPECT_EQ(differingShare(screenshot(), grown, 1), 0);
}

TEST_F(Render, EverythingComesBackAfterTheContextIsLost)
{
    addAt<Image>({0, 0}, Texture(bordered(900)))->setRotation(0.1);
    addAt<Ring>({100, 100}, 6, 80);
    addAt<Frame>({5, 5}, QSizeF(300, 200), kGreen, 3);
    addAt<GradientBitmapMask>({200, 0}, Texture(disc(100, kWhite)))->setColors(std::array{kRed, kGreen});
    addAt<TextField>({20, 220}, QSizeF(300, 60), "Still here", TextFormat{.size = 40, .color = kWhite});
    addAt<Image>({280, 150}, Texture(disc(100, kGreen)))
        ->setFilter(std::make_unique<ShadowFilter>(Shadow{.blur = 9}));
    RenderTexture canvas({8, 8});
    const auto paintCanvas = [&](Rgb color) {
        canvas.draw([&](Painter& painter) { painter.fillRect({0, 0, 8, 8}, color); });
        return canvas.toImage().pixel(4, 4) & kWhite;
    };
    EXPECT_EQ(paintCanvas(kRed), kRed);
    const QImage before = screenshot();

    loseContext();

    EXPECT_EQ(differingShare(screenshot(), before, 1), 0);
    // A different colour is painted after the loss, so a canvas that merely kept its earlier red
    // could not pass.
    EXPECT_EQ(paintCanvas(kBlue), kBlue);
}

}  // namespace
}  // namespace pictureboard
