#pragma once

#include <QOpenGLContext>
#include <QPointer>

namespace pictureboard {

/// Owns the name of a texture, buffer or framebuffer. It turns false when its context is lost, which is how
/// every owner learns that it has to upload again.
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

private:
    Kind m_kind;
    GLuint m_name = 0;
    QPointer<QOpenGLContext> m_context;
};

}  // namespace pictureboard
