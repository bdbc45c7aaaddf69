/*
 * Lends render textures and takes them back, so that repeated drawing reuses them. Each texture is
 * owned either by the free list or by the map of lent ones; take() moves it to the map, release()
 * moves it back, and getTemporal() pairs the two around the caller's function.
 */
#include "tutorial/RenderTexturePool.h"

#include "platform/ImageLoading.h"

namespace pictureboard {

RenderTexturePool& RenderTexturePool::instance()
{
    static RenderTexturePool pool;
    return pool;
}

void RenderTexturePool::getTemporal(QSize size, const std::function<void(RenderTexture&)>& use)
{
    RenderTexture& texture = take(size);
    // Its destructor hands the texture back even when `use` throws.
    struct Return {
        RenderTexturePool& pool;
        RenderTexture& texture;
        ~Return() { pool.release(texture); }
    } giveBack{*this, texture};
    use(texture);
}

RenderTexture& RenderTexturePool::take(QSize size)
{
    // The size that a render texture takes for it.
    size = size.expandedTo({1, 1}).boundedTo({largestImageSide(), largestImageSide()});
    if (m_availableInstances.empty())
        m_availableInstances.push_back(make(size));
    std::unique_ptr<RenderTexture> texture = std::move(m_availableInstances.back());
    m_availableInstances.pop_back();
    // Compared with the clamped size: a request for 0×0 would never equal the 1×1 texture made for
    // it and would make a new one on every call. A texture of the wrong size is destroyed here,
    // not kept.
    if (texture->size() != size)
        texture = make(size);
    // Taken before the move empties `texture`. The object keeps its address, so the reference and
    // the map's key stay valid.
    RenderTexture& lent = *texture;
    m_usingInstances.emplace(&lent, std::move(texture));
    return lent;
}

void RenderTexturePool::release(RenderTexture& texture)
{
    const auto entry = m_usingInstances.find(&texture);
    if (entry == m_usingInstances.end())
        return;
    m_availableInstances.push_back(std::move(entry->second));
    m_usingInstances.erase(entry);
}

std::unique_ptr<RenderTexture> RenderTexturePool::make(QSize size)
{
    ++m_made;
    return std::make_unique<RenderTexture>(size);
}

}  // namespace pictureboard
