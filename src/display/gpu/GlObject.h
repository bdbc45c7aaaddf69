#pragma once

#include <QOpenGLContext>
#include <QPointer>

namespace pictureboard {

/// Owns the name of a texture, buffer or framebuffer. It turns false when its context is lost, which is how
/// every owner learns that it has to upload again. A name whose owner goes while its context is not current
/// is kept and released when that context is current again.
class GlObject {
public:
    enum class Kind { Texture, Buffer, Framebuffer };

    explicit GlObject(Kind kind);
    ~GlObject();
    Q_DISABLE_COPY_MOVE(GlObject)

    explicit operator bool() const { return m_context; }
    /// Makes the object in the current context unless it is there already; true when it did.
    bool ensure();
    GLuint name() const { return m_name; }

    /// Releases the names left behind in the current context, and forgets those of contexts that are gone.
    static void releaseLeftovers();

private:
    Kind m_kind;
    GLuint m_name = 0;
    QPointer<QOpenGLContext> m_context;
};

}  // namespace pictureboard
