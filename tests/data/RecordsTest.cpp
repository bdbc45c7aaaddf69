/*
 * Checks the small rules that turn stored values into meanings and addresses: symbol sources,
 * background values, copies of pictures at other sizes, template scaling and passwords. Most are
 * tables of input and expected result, and the interesting rows sit on both sides of a limit. The
 * picture copies are chosen among the shipped files, and addresses can also depend on the shared
 * APP_SCALE.
 */
#include "data/Main.h"
#include "data/Password.h"
#include "data/PictureScale.h"
#include "data/records/BackgroundValue.h"
#include "data/records/SymbolType.h"
#include "data/records/TemplateRows.h"
#include "platform/Storage.h"
#include "support/data/MainForTests.h"
#include "support/platform/Waiting.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

TEST(SymbolType, FollowsFromTheSource)
{
    using enum SymbolType;
    // The number after the underscore decides: 06 is still read from the application, 07 from the
    // storage. A part that is no number counts as the application's.
    const std::tuple<QString, SymbolType, QString> cases[]{
        {"04_06", LocalApp, "assets/symbols/1x/04/04_06.png"},
        {"04_xx", LocalApp, "assets/symbols/1x/04/04_xx.png"},
        {"04_07", LocalStorage, "app-storage:/assets/symbols/1x/04/04_07.png"},
        {"assets/a.png", LocalStorage, "assets/a.png"},
        {"app-storage:/mysymbols/a.png", LocalUser, "app-storage:/mysymbols/a.png"},
        {"https://example.org/a.png", Web, "https://example.org/a.png"},
    };
    for (const auto& [source, type, address] : cases) {
        EXPECT_EQ(symbolTypeOf(source), type) << source.toStdString();
        EXPECT_EQ(symbolAddress(source), address) << source.toStdString();
    }
}

TEST(BackgroundValue, IsToldByItsForm)
{
    using enum BackgroundType;
    // Length separates a supplied picture from a photo: six digits before .jpg are a picture,
    // seven a photo. What fits no form is a colour.
    const std::tuple<QString, BackgroundType, QString> cases[]{
        {"st_12", Tile, "assets/patterns/st_12.jpg"},
        {"st_123456789", Tile, "assets/patterns/st_123456789.jpg"},
        {"123456.jpg", Picture, "en/bg/123456.jpg"},
        {"1234567.jpg", Photo, "1234567.jpg"},
        {"16777215", Color, ""},
        {"", Color, ""},
    };
    for (const auto& [value, type, address] : cases) {
        EXPECT_EQ(backgroundType(value), type) << value.toStdString();
        EXPECT_EQ(backgroundAddress(value), address) << value.toStdString();
    }
    EXPECT_EQ(backgroundThumbnail("st_12", {}), "assets/patterns/t/st_12.jpg");
    EXPECT_EQ(backgroundThumbnail("9.jpg", {}), "en/bg/t/9.jpg");
    EXPECT_EQ(backgroundColor(colorBackground(0x12AB34)), 0x12AB34);
    EXPECT_EQ(backgroundColor("-1"), kWhite);
    EXPECT_EQ(backgroundColor("null"), kBlack);
    // An address that leads out of the known folders must not become a local path.
    for (const char* hostile : {"st_/../../../../x", "../../jpg", "file:///home/me/a.jpg"})
        EXPECT_EQ(localPath(backgroundAddress(hostile)), std::nullopt) << hostile;
}

TEST(PictureScale, PutsTheCopyForScaleTwoInAFolderBesideTheOne)
{
    const std::tuple<QString, int, QString> cases[]{
        {"en/info/1.jpg", 1, "en/info/1.jpg"},
        {"en/info/1.jpg", 2, "en/info/2x/1.jpg"},
        {"assets/start/atlas.xml", 2, "assets/start/2x/atlas.xml"},
        {"splash.jpg", 2, "2x/splash.jpg"},
    };
    for (const auto& [address, scale, copy] : cases)
        EXPECT_EQ(atScale(address, scale), copy) << address.toStdString();

    // APP_SCALE is shared with the other tests in the process, so the old value is put back below.
    const int scaleBefore = std::exchange(MainForTests::metrics().APP_SCALE, 2);
    EXPECT_EQ(backgroundAddress("st_12"), "assets/patterns/2x/st_12.jpg");
    MainForTests::metrics().APP_SCALE = scaleBefore;
}

TEST(PictureScale, TheCopyIsTheFirstThatShowsAtTheSizeWithoutBeingEnlarged)
{
    // A side of 0 is left out of the comparison, so {0, 900} is decided by the height alone.
    // Without a valid size the plain address is kept.
    const std::tuple<QString, QSizeF, QString> cases[]{
        {"en/info/1.jpg", {1024, 768}, "en/info/1.jpg"},
        {"en/info/1.jpg", {1200, 900}, "en/info/2x/1.jpg"},
        {"en/info/1.jpg", {0, 900}, "en/info/2x/1.jpg"},
        {"en/info/1.jpg", {}, "en/info/1.jpg"},
        {"assets/start/splash.jpg", {1280, 800}, "assets/start/splash.jpg"},
        {"assets/start/splash.jpg", {2560, 800}, "assets/start/2x/splash.jpg"},
        {"assets/start/splash.jpg", {800, 1280}, "assets/start/2x/splash.jpg"},
        {"assets/start/splash.jpg", {1600, 2560}, "assets/start/upright/splash.jpg"},
        {"en/bg/9.jpg", {2560, 1600}, "en/bg/9.jpg"},
        {"en/bg/9.jpg", {1600, 2560}, "en/bg/upright/9.jpg"},
        {"en/bg/t/9.jpg", {0, 551}, "en/bg/t/2x/9.jpg"},
        {"en/bg/t/9.jpg", {0, 1150}, "en/bg/t/4x/9.jpg"},
        {"assets/patterns/t/st_1.jpg", {0, 1150}, "assets/patterns/t/4x/st_1.jpg"},
        // None is large enough: the one that comes nearest.
        {"en/templates/dreams.jpg", {0, 1152}, "en/templates/2x/dreams.jpg"},
        {"en/nothing.jpg", {10, 10}, "en/nothing.jpg"},
    };
    for (const auto& [address, shown, copy] : cases)
        EXPECT_EQ(sharpCopy(address, shown), copy)
            << address.toStdString() << ' ' << shown.width() << 'x' << shown.height();
    EXPECT_EQ(backgroundThumbnail("st_12", {0, 551}), "assets/patterns/t/2x/st_12.jpg");
}

TEST(TemplateRows, ASizeThatNoScreenHasGivesTheFactorOne)
{
    EXPECT_EQ(stageFactor(1536, 1024), 1.5);
    // These sides give a quotient that is negative, absurdly large or small, or no number at all,
    // and scaling a template by it would make it unusable.
    for (const double side : {0.0, -800.0, 1e-300, 1e300, qQNaN()})
        EXPECT_EQ(stageFactor(1536, side), 1) << side;
}

TEST(Password, MatchesDigestsAndOldClearTexts)
{
    const auto matches = [](const QString& typed, const QString& stored) {
        // The check answers through a callback, and await waits for that answer.
        return *await<bool>(
            [&](QObject* context, auto done) { checkPassword(typed, stored, context, done); });
    };
    const QString digest = *digestPassword("ключ");
    EXPECT_TRUE(digest.startsWith("$argon2id$"));
    // Each digest has its own random salt, so equal passwords give different digests and only
    // checkPassword can compare them.
    EXPECT_NE(digest, *digestPassword("ключ"));
    EXPECT_TRUE(matches("ключ", digest));
    EXPECT_FALSE(matches("Ключ", digest));
    // Typing the stored digest itself does not open anything.
    EXPECT_FALSE(matches(digest, digest));
    EXPECT_TRUE(matches("0123456789", "0123456789"));
    EXPECT_FALSE(matches("abc", "abcd"));
    // Equality is not enough for a stored clear text: ten digits match themselves, but this text
    // does not.
    EXPECT_FALSE(matches("not a digest", "not a digest"));
}

}  // namespace
}  // namespace pictureboard
