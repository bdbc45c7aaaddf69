/*
 * Creates OpenGL names on demand and deletes them in the context they came from. ensure() ties a
 * name to the current context through a QPointer, which turns null when that context is destroyed.
 * A destructor that runs under another context puts the name on a shared list, which
 * releaseLeftovers() works off for the context then current.
 */
#include "display/gpu/GlObject.h"

#include <QOpenGLFunctions>

#include <array>
#include <vector>

namespace pictureboard {
namespace {

struct Calls {
    void (QOpenGLFunctions::*generate)(GLsizei, GLuint*);
    void (QOpenGLFunctions::*destroy)(GLsizei, const GLuint*);
};

const Calls& callsFor(GlObject::Kind kind)
{
    // The entries are indexed by Kind, so they must stay in the order of its enumerators: texture,
    // buffer, framebuffer.
    static constexpr std::array calls{
        Calls{&QOpenGLFunctions::glGenTextures, &QOpenGLFunctions::glDeleteTextures},
        Calls{&QOpenGLFunctions::glGenBuffers, &QOpenGLFunctions::glDeleteBuffers},
        Calls{&QOpenGLFunctions::glGenFramebuffers, &QOpenGLFunctions::glDeleteFramebuffers},
    };
    return calls[static_cast<size_t>(kind)];
}

/// A name whose owner went while another context, or none, was current.
struct Leftover {
    QPointer<QOpenGLContext> context;
    GlObject::Kind kind;
    GLuint name;
};

std::vector<Leftover>& leftovers()
{
    static std::vector<Leftover> names;
    return names;
}

void destroy(QOpenGLContext& context, GlObject::Kind kind, GLuint name)
{
    std::invoke(callsFor(kind).destroy, context.functions(), 1, &name);
}

}  // namespace

GlObject::GlObject(Kind kind)
    : m_kind(kind)
{
}

GlObject::~GlObject()
{
    if (!m_context)
        return;  // The name went with its context.
    if (m_context == QOpenGLContext::currentContext())
        destroy(*m_context, m_kind, m_name);
    else
        leftovers().push_back({m_context, m_kind, m_name});
}

void GlObject::releaseLeftovers()
{
    QOpenGLContext* current = QOpenGLContext::currentContext();
    std::erase_if(leftovers(), [current](const Leftover& leftover) {
        // Entries of another living context stay. Those of the current one are deleted and
        // removed, and those whose context is gone are just removed.
        if (leftover.context && leftover.context != current)
            return false;
        if (leftover.context)
            destroy(*current, leftover.kind, leftover.name);
        return true;
    });
}

bool GlObject::ensure()
{
    if (m_context)
        return false;
    // A context must be current here, as it is used at once. After a loss this replaces the old
    // name with a new one.
    m_context = QOpenGLContext::currentContext();
    std::invoke(callsFor(m_kind).generate, m_context->functions(), 1, &m_name);
    return true;
}

}  // namespace pictureboard
