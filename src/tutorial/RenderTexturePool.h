#pragma once

#include "display/gpu/RenderTexture.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace pictureboard {

/// Render textures of the stage's size, lent for the length of a call. A texture is made only when none is
/// free or the stage has changed its size, so drawing frame after frame makes no GPU memory.
class RenderTexturePool {
public:
    /// The pool of the run, made when it is first used.
    static RenderTexturePool& instance();

    /// Lends the call a texture of that size, which holds what it was last given, and takes it back however
    /// the call ends. A call inside the call gets another texture.
    void getTemporal(QSize size, const std::function<void(RenderTexture&)>& use);

    /// How many textures the pool has made, replacements included.
    int madeCount() const { return m_made; }
    int freeCount() const { return static_cast<int>(m_availableInstances.size()); }

private:
    RenderTexture& take(QSize size);
    void release(RenderTexture& texture);
    std::unique_ptr<RenderTexture> make(QSize size);

    std::vector<std::unique_ptr<RenderTexture>>
        m_availableInstances;  ///< The one put back last is lent first.
    std::map<const RenderTexture*, std::unique_ptr<RenderTexture>> m_usingInstances;
    int m_made = 0;
};

}  // namespace pictureboard
