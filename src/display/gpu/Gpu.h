#pragma once

#include "display/gpu/GlObject.h"
#include "display/gpu/Shader.h"
#include "display/gpu/TexturePage.h"
#include "platform/Result.h"

#include <QOffscreenSurface>
#include <QOpenGLFunctions>

#include <map>
#include <span>

class QOpenGLShaderProgram;

namespace pictureboard {

/// Where a painter draws.
struct RenderTarget {
    GLuint framebuffer = 0;
    QSize size;
    bool isWindow = false;  ///< A window counts its rows from the bottom; textures, here, from the top.
};

/// Where the fields of a vertex lie. Its position comes first.
struct VertexLayout {
    size_t stride;
    size_t colorOffset;
    GLenum colorType;
    size_t uvOffset;
};

/// The OpenGL context and what is shared within it. There is one at a time, and while it is open its context
/// is current. Whatever lay in a lost context is uploaded again when it is next drawn.
class Gpu {
public:
    struct Statistics {
        int drawCalls = 0;
        int allocations = 0;  ///< Of texture memory.
    };

    Gpu();
    ~Gpu();
    Q_DISABLE_COPY_MOVE(Gpu)

    static QSurfaceFormat surfaceFormat();

    /// Makes a new context, in place of the present one if there is one.
    Result<> open();
    bool isOpen() const { return m_context != nullptr; }

    /// Makes the context again if it has been lost. False while that is not possible.
    [[nodiscard]] bool makeCurrent(QSurface* surface);
    /// Stops drawing on a surface that is about to go.
    void leaveSurface(const QSurface* surface);
    RenderTarget windowTarget(QSize size) const;
    void swapBuffers(QSurface* surface) { m_context->swapBuffers(surface); }

    QOpenGLFunctions& gl() { return *m_context->functions(); }
    /// The shader's program, built when first asked for. A driver that cannot build it ends the process
    /// with one line on standard error that names the program and gives the driver's log.
    QOpenGLShaderProgram& program(const Shader& shader);
    /// These two work on the buffers that are bound.
    void fillBuffer(GLenum binding, std::span<const std::byte> bytes, GLenum usage);
    void describeVertices(const VertexLayout& layout);
    TexturePages& pages() { return m_pages; }
    /// The buffer through which batches stream.
    GlObject& streamBuffer() { return m_streamBuffer; }
    Statistics& statistics() { return m_statistics; }
    /// Called after every draw. In debug builds it ends the process when OpenGL has reported an error since
    /// the last check; release builds check nothing, so as not to wait for the driver.
    void checkErrors(const Shader& drawnWith);

private:
    void close();

    QOffscreenSurface m_offscreen;
    std::unique_ptr<QOpenGLContext> m_context;
    std::map<const Shader*, std::unique_ptr<QOpenGLShaderProgram>> m_programs;
    TexturePages m_pages;
    GlObject m_streamBuffer{GlObject::Kind::Buffer};
    Statistics m_statistics;
};

Gpu& currentGpu();

/// Compiles and links the shader with the vertex stage that every program shares.
Result<> buildProgram(QOpenGLShaderProgram& program, const Shader& shader);

}  // namespace pictureboard
