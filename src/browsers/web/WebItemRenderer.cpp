/*
 * Gives a two-tap tile its web captions, a star in the corner and a loading sign that is shown
 * while there is neither a picture nor a failure.
 */
#include "browsers/web/WebItemRenderer.h"

#include "display/assets/AssetStore.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr double kShade = 0.7;
constexpr double kTitleShare = 0.3;

}  // namespace

WebItemRenderer::WebItemRenderer()
    : TwoTapTile({.shade = kShade, .cornerIcon = assets().texture("btn_star"), .cornerStays = true})
{
    titleLabel()->setStyleName(MyTheme::WEB_TITLE);
    // Title and description divide the height given to them as 0.3 to 0.7.
    titleLabel()->setStretch(kTitleShare);
    descLabel()->setStyleName(MyTheme::WEB_DESC);
    descLabel()->setStretch(1 - kTitleShare);

    // Not the loader's placeholder: this also marks an entry that has no usable address.
    auto* loading = add<ImageLoader>(assets().texture("loading_w"));
    setChildIndex(loading, 0);
    setAnchors(loading, Anchors::center());
    // Depends on the loader's state alone, so one handler serves a new source, a success and a
    // failure.
    const auto showWhileEmpty = [this, loading] {
        loading->setVisible(!icon()->texture() && !icon()->hasFailed());
    };
    connect(icon(), &ImageLoader::sourceChanged, this, showWhileEmpty);
    connect(icon(), &ImageLoader::loaded, this, showWhileEmpty);
    connect(icon(), &ImageLoader::failed, this, showWhileEmpty);
}

}  // namespace pictureboard
