/*
 * Shows a colour at once, or an image over the colour when its loading ends. Both the constructor
 * and setBackground() go through show(), but only the latter saves the value.
 */
#include "board/BoardBackground.h"

#include "data/Main.h"
#include "data/records/BackgroundValue.h"
#include "display/assets/TextureLoading.h"

namespace pictureboard {

BoardBackground::BoardBackground()
    : m_backQ(add<Quad>(Main::stageSize(), kBlack))
{
    show(Main::BG);
}

void BoardBackground::setBackground(const QString& value)
{
    show(value);
    Main::saveOpt(Option::Background, value);
}

void BoardBackground::show(const QString& value)
{
    // A load still under way belongs to the former value. Its context goes first, even for a
    // colour, so that a late image cannot cover the newer choice.
    if (m_load)
        m_load->dispose();
    const BackgroundType type = backgroundType(value);
    if (type == BackgroundType::Color) {
        // The quad keeps this colour beneath later images, where color() still reports it.
        m_backQ->setColor(backgroundColor(value));
        return replaceBack(nullptr);
    }

    m_load = new Disposable(this);
    loadTexture(backgroundAddress(value), m_load, [this, type](const Result<Texture>& texture) {
        if (type != BackgroundType::Tile)
            replaceBack(texture ? std::make_unique<Image>(*texture) : nullptr);
        else if (texture)
            replaceBack(std::make_unique<TiledImage>(*texture));
    });
}

void BoardBackground::replaceBack(std::unique_ptr<Image> back)
{
    if (m_back)
        m_back->dispose();
    if (!back)
        return;
    back->setSize(m_backQ->size());
    back->setBlendMode(BlendMode::None);
    m_back = addChild(std::move(back));
}

}  // namespace pictureboard
