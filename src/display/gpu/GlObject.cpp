#include "display/gpu/GlObject.h"

#include <QOpenGLFunctions>

#include <array>

namespace pictureboard {
namespace {

struct Calls {
    void (QOpenGLFunctions::*generate)(GLsizei, GLuint*);
    void (QOpenGLFunctions::*destroy)(GLsizei, const GLuint*);
};

const Calls& callsFor(GlObject::Kind kind)
{
    static constexpr std::array calls{
        Calls{&QOpenGLFunctions::glGenTextures, &QOpenGLFunctions::glDeleteTextures},
        Calls{&QOpenGLFunctions::glGenBuffers, &QOpenGLFunctions::glDeleteBuffers},
        Calls{&QOpenGLFunctions::glGenFramebuffers, &QOpenGLFunctions::glDeleteFramebuffers},
    };
    return calls[static_cast<size_t>(kind)];
}

}  // namespace

GlObject::GlObject(Kind kind)
    : m_kind(kind)
{
}

GlObject::~GlObject()
{
    if (m_context && m_context == QOpenGLContext::currentContext())
        std::invoke(callsFor(m_kind).destroy, m_context->functions(), 1, &m_name);
}

bool GlObject::ensure()
{
    if (m_context)
        return false;
    m_context = QOpenGLContext::currentContext();
    std::invoke(callsFor(m_kind).generate, m_context->functions(), 1, &m_name);
    return true;
}

}  // namespace pictureboard
