/*
 * Builds a column once, in the constructor, with a random tip's picture and text, the progress bar
 * and a caption. After that only the bar changes, through setProgress().
 */
#include "app/start/Preloader.h"

#include "data/Loc.h"
#include "data/Main.h"
#include "display/assets/TextureAtlas.h"
#include "display/time/Random.h"
#include "kit/ImageLoader.h"
#include "kit/Label.h"
#include "kit/ranges/ProgressBar.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr int kTipCount = 11;

}  // namespace

Preloader::Preloader(const TextureAtlas& tipPictures)
    : LayoutGroup(Column{.gap = Main::GAP, .horizontal = Align::Center, .vertical = Align::Center})
{
    setSize(Main::stageSize());
    // One index picks both the picture and the words, so that they belong together: 4 takes the
    // texture _4 and the text ARR4. A higher kTipCount needs both for each new index.
    const int tip = randomIndex(kTipCount);
    // The atlas of the stage's scale holds the tips at the size at which they show.
    add<ImageLoader>(tipPictures.texture(QString("_%1").arg(tip)));
    addText(loc(QString("ARR%1").arg(tip)));
    m_progress = add<ProgressBar>();
    m_progress->setWidth(0.5 * Main::STAGE_WIDTH);
    addText(loc("PREP_GRAPH"));
}

void Preloader::setProgress(double ratio)
{
    m_progress->setValue(ratio);
}

void Preloader::addText(const QString& text)
{
    add<Label>(text, MyTheme::MIDDLE_LABEL)->setWidth(0.8 * Main::STAGE_WIDTH);
}

}  // namespace pictureboard
