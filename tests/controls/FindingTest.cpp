/*
 * Tests the finder of cut texts itself, on a horizontal strip of tiles whose measures decide
 * whether a text is really cut. Four tiles of 200 make 800 in a strip 500 wide, so some are always
 * partly out of sight, which must not count as cutting. A text counts as cut when its tile or the
 * strip's height leaves it too little room.
 */
#include "display/assets/AssetStore.h"
#include "kit/lists/List.h"
#include "support/controls/TestScreen.h"

namespace pictureboard {
namespace {

constexpr double kStripHeight = 120;
constexpr double kTileWidth = 200;

/// A strip of tiles with a picture above two texts, which fill its height or are as high as they need.
List<QString>* addStrip(TestScreen& screen, double pictureSide, Align tiles)
{
    auto* strip = screen.stage().add<List<QString>>(Row{.vertical = tiles},
                                                    [](DefaultItemRenderer& tile, const QString& text) {
                                                        tile.setText(text);
                                                        tile.setDetail(text);
                                                    });
    strip->setSize({2.5 * kTileWidth, kStripHeight});
    strip->setPosition({100, 100});
    strip->setRowLength(kTileWidth);
    // The icon has to be given to the tile before its size can be set. `pictureSide` is captured
    // by value, since the strip may call this after addStrip has returned.
    strip->setRowSetUp([=](DefaultItemRenderer& tile) {
        tile.setIconPosition(Qt::TopEdge);
        tile.setIcon(assets().texture("btn_cancel"));
        tile.icon()->setSize({pictureSide, pictureSide});
    });
    strip->setItems({"First", "Second", "Third", "Fourth"});
    screen.settle();
    return strip;
}

TEST(CutTexts, ATextIsCutWhereItsRowOrItsStripCutsItButNotWhereTheStripScrollsItAway)
{
    struct Case {
        const char* what;
        double pictureSide;
        Align tiles;
        double scrolled;
        bool cut;
    };
    const Case cases[] = {
        {"whole tiles, the third scrolled half away", 40, Align::Fill, 0, false},
        {"whole tiles scrolled half a tile on", 40, Align::Fill, kTileWidth / 2, false},
        {"whole tiles at the top of their strip", 40, Align::Start, 0, false},
        {"a picture that leaves its texts no room", 110, Align::Fill, 0, true},
        {"tiles taller than their strip", 110, Align::Start, 0, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TestScreen screen;
        auto* strip = addStrip(screen, test.pictureSide, test.tiles);
        strip->scrollTo(test.scrolled);
        screen.settle();
        EXPECT_EQ(!cutTexts(QRectF({0, 0}, screen.stage().size())).isEmpty(), test.cut)
            << cutTexts(QRectF({0, 0}, screen.stage().size())).join(" | ").toStdString();
    }
}

}  // namespace
}  // namespace pictureboard
