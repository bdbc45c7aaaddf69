/*
 * Cuts the controls' skins out of one texture atlas, chosen by the app's asset scale. read() loads
 * the picture with its list of regions and keeps the scale, and the skin() calls look their
 * regions up through texture(), which reports unknown names. Grids are written once, for scale 1:
 * skin() multiplies them by the kept scale and textureScale() divides by it, so a skin keeps its
 * size on screen whichever atlas is loaded.
 */
#include "theme/SkinAtlas.h"

#include "data/Main.h"
#include "theme/Metrics.h"

namespace pictureboard {
namespace {

constexpr QRectF DEFAULT_SCALE9_GRID(5, 5, 22, 22);
constexpr QRectF BUTTON_SCALE9_GRID(5, 5, 50, 50);
constexpr QRectF BUTTON_SELECTED_SCALE9_GRID(8, 8, 44, 44);
// Starts at the top edge, so no strip above it keeps its height; the 26 columns to its left keep
// their width.
constexpr QRectF kSwitchTrackGrid(26, 0, 50, 62);
// Where the stretching part starts along the thumb, and how long it is: it runs from 5 to 19.
constexpr double SCROLL_BAR_THUMB_REGION1 = 5;
constexpr double SCROLL_BAR_THUMB_REGION2 = 14;
constexpr double kScrollBarThickness = 6;

/// The part of each sliced region that stretches, in pixels of the smaller atlas.
const QHash<QString, QRectF> kGrids{
    {"background-skin", DEFAULT_SCALE9_GRID},
    {"background-inset-skin", DEFAULT_SCALE9_GRID},
    {"background-disabled-skin", DEFAULT_SCALE9_GRID},
    {"background-focused-skin", DEFAULT_SCALE9_GRID},
    {"background-popup-skin", DEFAULT_SCALE9_GRID},
    {"button-up-skin", BUTTON_SCALE9_GRID},
    {"button-down-skin", BUTTON_SCALE9_GRID},
    {"button-disabled-skin", BUTTON_SCALE9_GRID},
    {"slider-down-skin", BUTTON_SCALE9_GRID},
    {"button-selected-disabled-skin", BUTTON_SELECTED_SCALE9_GRID},
    {"horizontal-scroll-bar-thumb-skin",
     {SCROLL_BAR_THUMB_REGION1, 0, SCROLL_BAR_THUMB_REGION2, kScrollBarThickness}},
    {"vertical-scroll-bar-thumb-skin",
     {0, SCROLL_BAR_THUMB_REGION1, kScrollBarThickness, SCROLL_BAR_THUMB_REGION2}},
    {"switch_on_track", kSwitchTrackGrid},
    {"switch_off_track", kSwitchTrackGrid},
    {"divider", {0, 0, 1, 10}},
};

}  // namespace

Result<SkinAtlas> SkinAtlas::read()
{
    const QString stem = Main::APP_SCALE == 1 ? "assets/theme/skins" : "assets/theme/skins@2x";
    const auto atlas = TextureAtlas::read(stem + ".png", stem + ".xml");
    if (!atlas)
        return atlas.failure();

    SkinAtlas skins;
    skins.m_atlas = *atlas;
    skins.m_resolution = Main::APP_SCALE;
    return skins;
}

Texture SkinAtlas::texture(const QString& region) const
{
    // An unknown region only logs a warning; the empty texture is still returned, and skin()
    // builds a skin from it.
    const Texture texture = m_atlas.texture(region);
    if (!texture)
        qWarning("The theme has no region named %s", qUtf8Printable(region));
    return texture;
}

double SkinAtlas::textureScale() const
{
    // If scaled(1) is 1.5, the scale 2 atlas gives 0.75: a region 64 pixels wide shows 48 wide, as
    // its 32 pixel counterpart does at 1.5.
    return scaled(1) / m_resolution;
}

Skin SkinAtlas::skin(const QString& region) const
{
    const auto grid = kGrids.find(region);
    if (grid == kGrids.end())
        return Skin::picture(texture(region), textureScale());
    // At scale 2 the grid (5, 5, 22, 22) becomes (10, 10, 44, 44), the same part of the larger
    // picture.
    const QRectF pixels(grid->topLeft() * m_resolution, grid->size() * m_resolution);
    return Skin::nineSlice(texture(region), pixels, textureScale());
}

Skin SkinAtlas::skin(const QString& region, double width, double height) const
{
    return skin(region).sized(scaled(width, height));
}

}  // namespace pictureboard
