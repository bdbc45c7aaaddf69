/*
 * Checks how a badge gets from its source description to its files, and how its colours and shades
 * show once those files are loaded. locateBadge() is tested alone, as it only works out addresses.
 * The other tests build badges on a TestScreen and call settle() before they read colours or
 * pixels, since a badge has no valid layers until its picture has arrived.
 */
#include "elements/Badge.h"

#include "data/stores/UserFiles.h"
#include "support/controls/TestScreen.h"

namespace pictureboard {
namespace {

TEST(Badge, FindsItsFilesByItsTypeOrElseByItsPicture)
{
    // Never used by name, but it has to live as long as the cases are run.
    const LoadedData data;
    const QString base = "assets/symbols/1x/12/12_03";
    const QString stored = "app-storage:/" + base;
    const QString web = "https://example.org/a.png";
    const QString layers = "12_03_0, 12_03_1";
    // A type that is given decides: the last multi-layer case ignores its old file and xml and
    // builds both addresses from the texture name. Without a type, the file's address tells app,
    // local and web apart, and several textures or an xml make it multi-layer. An unknown type is
    // kept as it stands.
    const std::pair<BadgeSource, BadgeFiles> cases[] = {
        {{.textures = "12_03", .file = base + ".png"}, {"one-layer-app", false, base + ".png"}},
        {{.textures = "12_03", .file = stored + ".png"}, {"one-layer-local", false, stored + ".png"}},
        {{.textures = web, .file = web}, {"one-layer-web", false, web}},
        {{.textures = web, .file = web, .xml = "x"}, {"multi-layer-web", true, web, "x"}},
        {{.textures = layers, .file = base + ".png"},
         {"multi-layer-app", true, base + "_a.png", base + "_a.xml"}},
        {{.textures = layers, .file = "old", .xml = "old", .type = "multi-layer-local"},
         {"multi-layer-local", true, stored + "_a.png", stored + "_a.xml"}},
        {{.textures = "12_03", .type = "one-layer-app"}, {"one-layer-app", false, base + ".png"}},
        {{.textures = web, .xml = "x", .type = "odd"}, {"odd", true, web, "x"}},
    };
    for (const auto& [source, files] : cases)
        EXPECT_EQ(locateBadge(source), files) << qPrintable(files.type);
}

BadgeSource fourLayers(const QString& colors)
{
    return {.textures = "52_00_0, 52_00_1", .colors = colors, .type = "multi-layer-app"};
}

TEST(Badge, NumbersItsRecolourableLayersAsSlots)
{
    TestScreen screen;
    // Layers marked -1 cannot be recoloured and get no slot. Slot 0 is thus the second layer, with
    // 255, slot 1 the fourth, with 65280, and slot 2 does not exist.
    Badge badge(fourLayers("-1, 255, -1, 65280"));
    Badge sparse(fourLayers("255"));
    // Too early to have an effect: the layers are not there yet, and slot 0 still has its 255
    // after loading.
    badge.setColor(0xFF0000, 0);
    EXPECT_FALSE(badge.isLayerValid(0));
    screen.settle();

    EXPECT_EQ(badge.color(0), 255);
    EXPECT_EQ(badge.color(2), std::nullopt);
    badge.setColor(0xFF0000, 1);
    EXPECT_EQ(badge.source().colors, "-1, 255, -1, 16711680");

    // A layer missing from the list has a slot and counts as black. Setting slot 2 leaves slot 1
    // as an empty entry, so the positions still match.
    EXPECT_EQ(sparse.color(1), kBlack);
    sparse.setColor(7, 2);
    EXPECT_EQ(sparse.source().colors, "255, , 7");

    const auto clone = badge.clone();
    screen.settle();
    EXPECT_EQ(dynamic_cast<Badge&>(*clone).color(1), 0xFF0000);
}

TEST(Badge, ShadesALayerFromLeftToRightAndShowsAColourAdjustment)
{
    TestScreen screen;
    const QString square = newOwnPictureAddress();
    // A white picture shows the layer's colour undimmed.
    ASSERT_TRUE(writeOwnPicture(square, solidImage({200, 200}, Qt::white)));
    const auto place = [&](const QString& gradients, QPointF position) {
        auto* badge = screen.stage().add<Badge>(BadgeSource{square, "8421504", gradients, square});
        badge->setPosition(position);
        return badge;
    };
    // 8421504 is 0x808080. On this grey a gradient value g gives 256 * g: 64, or 0x40, on the left
    // and 192, or 0xC0, on the right. A single value shades nothing.
    place("0.25, 0.75", {100, 100});
    Badge* flat = place("0.25", {400, 100});
    screen.settle();

    EXPECT_THAT(screen.pixel({1, 100}), IsNearColor(0x404040, 2));
    EXPECT_THAT(screen.pixel({198, 100}), IsNearColor(0xC0C0C0, 2));
    EXPECT_EQ(screen.pixel({310, 100}), 0x808080);
    flat->takeEffect({.filterType = FilterType::ColorAdjustment, .filterBrightness = -1});
    EXPECT_EQ(screen.pixel({310, 100}), kBlack);
}

}  // namespace
}  // namespace pictureboard
