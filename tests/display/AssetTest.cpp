/*
 * Checks the path of pictures from file to texture: loading folders by name, sharing single
 * textures, cutting atlases and packing rectangles. Loading is asynchronous, so the tests either
 * wrap it in await() or run the pending work themselves to see what arrives when. A callback
 * belongs to a context object and is dropped if that object dies first. Files that a test writes
 * itself go to a temporary home.
 */
#include "display/assets/AssetStore.h"
#include "display/assets/TextureLoading.h"
#include "display/gpu/ShelfPacker.h"
#include "display/time/Random.h"
#include "platform/Background.h"
#include "platform/Storage.h"
#include "support/display/TestStage.h"
#include "support/platform/TemporaryHome.h"
#include "support/platform/Waiting.h"

#include <QBuffer>

namespace pictureboard {
namespace {

constexpr auto kSymbol = "assets/symbols/1x/04/04_00.png";

// Blocks until the load has succeeded or failed, and appends each reported ratio to the caller's
// list.
Result<> loadAssets(const QStringList& folders, std::vector<double>& progress)
{
    return await([&](QObject* context, const Callback<>& done) {
        assets().load(
            folders, context, [&](double ratio) { progress.push_back(ratio); }, done);
    });
}

TEST(AssetStore, HoldsAtlasRegionsPicturesAndParticlesByName)
{
    std::vector<double> progress;
    ASSERT_TRUE(loadAssets({"assets/icons/1x", "assets/particles"}, progress));

    // Progress may pause but never go back, and it ends at exactly 1.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
    EXPECT_TRUE(assets().texture("btn_cancel"));
    EXPECT_TRUE(assets().texture("fireworks"));
    EXPECT_GT(assets().particles("fireworks").count, 0);
    // Names are ordered by number: sorted as plain text, pt_10 would follow pt_1 instead of pt_9.
    EXPECT_EQ(assets().textureNames("pt_").mid(8, 2), QStringList({"pt_9", "pt_10"}));
}

TEST(AssetStore, GivesTheSharperTextureOfANameWhereTheLoadedOneWouldBeEnlarged)
{
    std::vector<double> progress;
    ASSERT_TRUE(loadAssets({"assets/icons/1x"}, progress));
    const Texture loaded = assets().texture("pt_1");
    EXPECT_EQ(assets().texture("pt_1", loaded.size()), loaded);
    // With no sharper folder set, even twice the size gets the loaded texture itself.
    EXPECT_EQ(assets().texture("pt_1", QSizeF(loaded.size()) * 2), loaded) << "without a sharper set";

    assets().setSharperFolder("assets/icons/1x", "assets/icons/2x");
    // An enlargement of 5 percent is tolerated, which saves reading a second file for no visible
    // gain.
    EXPECT_EQ(assets().texture("pt_1", QSizeF(loaded.size()) * 1.05), loaded) << "a little does not show";
    const Texture sharper = assets().texture("pt_1", QSizeF(118, 118));
    EXPECT_EQ(sharper.size(), loaded.size() * 2);
    EXPECT_EQ(assets().texture("pt_1", QSizeF(118, 118)), sharper) << "read once";
    // Both textures answer to the one name, so code that asks by name need not know which of them
    // it holds.
    EXPECT_TRUE(assets().isNamed(sharper, "pt_1"));
    EXPECT_TRUE(assets().isNamed(loaded, "pt_1"));
    EXPECT_FALSE(assets().isNamed(sharper, "pt_2"));
    EXPECT_EQ(assets().texture("btn_cancel", QSizeF(1000, 1000)).size(),
              assets().texture("btn_cancel").size() * 2)
        << "the largest there is";
}

TEST(AssetStore, NamesWhatItCannotRead)
{
    const TemporaryHome home;
    ASSERT_TRUE(writeFile("app-storage:/art/broken.png", "no picture"));
    std::vector<double> progress;

    // The first folder is readable in both rounds: one bad folder fails the whole load, and the
    // message names the folder or file at fault.
    for (const auto& [folder, named] :
         {std::pair("assets/nowhere", "nowhere"), {"app-storage:/art", "broken.png"}}) {
        const auto loaded = loadAssets({"assets/particles", folder}, progress);
        ASSERT_FALSE(loaded);
        EXPECT_TRUE(loaded.failure().message.contains(named)) << qPrintable(loaded.failure().message);
    }
}

TEST(TextureLoading, SharesOneTextureForAsLongAsItIsHeld)
{
    // Held by pointer so that it can be destroyed while its request is still under way.
    auto impatient = std::make_unique<QObject>();
    QObject context;
    std::vector<Texture> textures;
    const auto keep = [&](Result<Texture> texture) { textures.push_back(*texture); };

    loadTexture(kSymbol, impatient.get(), keep);
    loadTexture(kSymbol, &context, keep);
    // The first requester is gone before delivery. Its callback must not run, yet the second
    // request for the same file must still be served.
    impatient.reset();
    waitForPendingWork();
    loadTexture(kSymbol, &context, keep);
    // One texture proves two things: the dropped request never arrived, and the third has not been
    // answered within the call, although its texture is already there.
    EXPECT_EQ(textures.size(), 1U);
    waitForPendingWork();

    ASSERT_EQ(textures.size(), 2U);
    EXPECT_EQ(textures[0], textures[1]);
    // These were the last holders, so the texture must now be forgotten.
    textures.clear();
    EXPECT_FALSE(loadedTexture(kSymbol));
    EXPECT_FALSE(await<Texture>(std::bind_front(loadTexture, "assets/none.png")));
}

TEST(TextureLoading, PicturesThatArriveTogetherAreHandedOverAFramesWorthAtATime)
{
    const TemporaryHome home;
    constexpr int kPictures = 30;
    for (int index = 0; index < kPictures; ++index) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The hues run from 0 to 290, which stays inside the valid range and makes every picture
        // different.
        solidImage({400, 400}, QColor::fromHsv(index * 10, 160, 220)).save(&buffer, "PNG");
        ASSERT_TRUE(writeFile(QString("app-storage:/art/photo%1.png").arg(index), png));
    }
    QObject context;
    std::vector<Texture> textures;
    for (int index = 0; index < kPictures; ++index)
        loadTexture(QString("app-storage:/art/photo%1.png").arg(index), &context,
                    [&](Result<Texture> texture) { textures.push_back(*texture); });

    // All of them are decoded before any is delivered.
    sharedWorkers().finish();
    // One pass of the event loop must deliver something, but fewer than 15 of the 30, so that
    // uploads do not hold up a frame.
    QCoreApplication::processEvents();
    EXPECT_GT(textures.size(), 0U);
    EXPECT_LT(textures.size(), kPictures / 2);
    waitForPendingWork();
    EXPECT_EQ(textures.size(), kPictures);
}

TEST(TextureAtlas, DistrustsItsDescription)
{
    const QImage picture = solidImage({64, 64}, Qt::red);
    const auto atlas = TextureAtlas::cut(picture, R"(<TextureAtlas>
        <SubTexture name="over" x="32" y="-5" width="1e30" height="16"/>
        <SubTexture name="outside" x="99" y="nan" width="8" height="8"/></TextureAtlas>)");
    ASSERT_TRUE(atlas);
    // The region is pulled into the 64 by 64 picture: from x 32 only 32 are left of the huge
    // width. The y of -5 becomes 0 without shortening the height, which stays 16.
    EXPECT_EQ(atlas->texture("over").size(), QSize(32, 16));
    // An x of 99 lies beyond the picture, so nothing is left to cut.
    EXPECT_FALSE(atlas->texture("outside"));

    const QByteArray whole = R"(<SubTexture name="a" width="64" height="64"/>)";
    // A hundred regions, each as large as the picture, are refused altogether.
    EXPECT_FALSE(TextureAtlas::cut(picture, "<a>" + whole.repeated(100) + "</a>"));
    // The missing end tag spoils the whole description, even though the region before it is well
    // formed.
    EXPECT_FALSE(TextureAtlas::cut(picture, "<a>" + whole));
}

TEST(ShelfPacker, NeverOverlapsAndEmptiesAgain)
{
    // A fixed seed makes a failing round repeatable.
    seedRandom(7);
    const QRect area(0, 0, 512, 512);
    ShelfPacker packer(area.size());
    std::vector<QRect> taken;
    for (int round = 0; round < 3000; ++round) {
        if (const auto rect = packer.take({1 + randomIndex(120), 1 + randomIndex(120)})) {
            ASSERT_TRUE(area.contains(*rect));
            ASSERT_TRUE(
                std::ranges::none_of(taken, [&](const QRect& other) { return other.intersects(*rect); }));
            taken.push_back(*rect);
        } else {
            // Frees a random rectangle once the area is full, swapping it to the end so that
            // removing it moves nothing else. The list is not empty here as long as an empty
            // packer has room for sides of at most 120.
            std::swap(taken[randomIndex(static_cast<int>(taken.size()))], taken.back());
            packer.giveBack(taken.back());
            taken.pop_back();
        }
    }
    for (const QRect& rect : taken)
        packer.giveBack(rect);
    // Succeeds only if the freed pieces have joined into one again; leftover shelves would block a
    // rectangle of the full size.
    EXPECT_EQ(packer.take(area.size()), area);
}

}  // namespace
}  // namespace pictureboard
