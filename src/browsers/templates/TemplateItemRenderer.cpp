/*
 * Sets up the captions, shade and corner icon of the two template tiles, leaving their behaviour
 * to TwoTapTile.
 */
#include "browsers/templates/TemplateItemRenderer.h"

#include "data/Main.h"
#include "display/assets/AssetStore.h"

namespace pictureboard {
namespace {

constexpr double kShade = 0.5;
constexpr Rgb kTitleColor = 0xFFFF00;

// Both captions share font, size and alignment; only colour and weight set the title apart.
TextFormat captionFormat(Rgb color, bool bold)
{
    return {.font = "Verdana",
            .size = Main::SMALL_VERY_FONT_SIZE,
            .color = color,
            .bold = bold,
            .alignment = Qt::AlignHCenter | Qt::AlignTop};
}

}  // namespace

TemplateItemRenderer::TemplateItemRenderer(const Texture& cornerIcon)
    : TwoTapTile({.shade = kShade, .cornerIcon = cornerIcon})
{
    // The style sheet would otherwise overwrite the formats.
    titleLabel()->applyStyle();
    descLabel()->applyStyle();
    titleLabel()->setFormat(captionFormat(kTitleColor, true));
    descLabel()->setFormat(captionFormat(kWhite, false));
}

// Differs from the built-in tile only in the corner icon; TemplatePanel connects the corner tap to
// the deletion.
UserTemplateItemRenderer::UserTemplateItemRenderer()
    : TemplateItemRenderer(assets().texture("btn_delete"))
{
}

}  // namespace pictureboard
