#pragma once

#include <QImage>
#include <QPolygonF>

#include <functional>
#include <memory>

namespace pictureboard {

class PageSlot;

/// A shared handle to a picture that can be drawn. The picture reaches the GPU when it is first drawn, and
/// again after the context was lost. A null texture draws nothing.
class Texture {
    struct Data;

public:
    /// Finds a texture again for as long as somebody else holds it.
    using Weak = std::weak_ptr<Data>;
    /// Gives the pixels of a picture again, on any thread: null where they cannot be had any more.
    using Reread = std::function<QImage()>;

    Texture() = default;
    /// A picture too large for the GPU is scaled down. `origin` tells where it came from, for messages: the
    /// address of a file, followed by the name of a region cut from it.
    explicit Texture(const QImage& image, const QString& origin = {});
    explicit Texture(const Weak& weak);
    /// A picture read from a file of the application or storage folder. Once it is on the GPU its pixels are
    /// not kept: they are read from the file again where they are needed, as after the context was lost.
    static Texture fromFile(const QImage& image, const QString& address);
    /// The same for a picture whose pixels `reread` gives again, such as a region of a file.
    static Texture rereadable(const QImage& image, Reread reread, const QString& origin = {});
    /// Whether an address names a file of the application or storage folder, which can be read again.
    static bool isRereadable(const QString& address);

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Texture&) const = default;
    Weak weak() const { return m_data; }

    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }
    /// The pixels, read again from the file where they are not kept. Null for a render texture.
    QImage image() const;
    /// Keeps the pixels from now on, for those who read them often.
    void holdPixels() const;
    /// Empty for a picture that the program drew.
    QString origin() const;

private:
    friend class Painter;
    friend class RenderTexture;

    /// A texture without pixels of its own, to be drawn into.
    static Texture blank(QSize size);

    bool isOpaque() const;
    /// Whether it has pixels, held or in its file, as all but a render texture do.
    bool hasPixels() const;
    PageSlot& slot() const;
    /// The convex outline, as fractions of the size, beyond which nothing would show.
    const QPolygonF& outline() const;
    /// The copy that looks best at this many pixels to a texel: halved until no texels are skipped.
    const Texture& reducedFor(double pixelsPerTexel) const;
    bool isUploaded() const;
    /// Reads the pixels from the file on a worker, and asks for a frame when they have come.
    void readAgainLater() const;

    std::shared_ptr<Data> m_data;
};

/// How many textures exist, for finding leaks.
int liveTextures();
/// How many bytes of pixels textures keep in main memory, for finding copies of what the GPU holds.
qint64 heldPixelBytes();

}  // namespace pictureboard
