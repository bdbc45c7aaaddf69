/*
 * Owns the OpenGL context, the programs and the streaming buffer that drawing shares, and
 * registers itself so that currentGpu() can find it. makeCurrent() comes first in a frame: it
 * reopens a lost context and releases names that were left behind. Programs are built on first use
 * from one common vertex stage and a fragment preamble with the shader's own source after it.
 * Buffers and vertex layouts are then set on whatever is bound.
 */
#include "display/gpu/Gpu.h"

#include "platform/ImageLoading.h"
#include "platform/Process.h"

#include <QOpenGLShaderProgram>

namespace pictureboard {
namespace {

// These are the attribute slots: buildProgram() binds the shader's names to them and
// describeVertices() fills them, so one layout call suits every program built here.
enum VertexAttribute : GLuint { PositionAttribute, ColorAttribute, UvAttribute };

constexpr auto kVertexShader = R"(
    attribute vec2 position;
    attribute vec4 vertexColor;
    attribute vec2 vertexUv;
    uniform mat4 projection;
    varying vec4 color;
    varying vec2 uv;
    void main()
    {
        color = vertexColor;
        uv = vertexUv;
        gl_Position = projection * vec4(position, 0.0, 1.0);
    })";

// Each fragment source is appended to this. texel() maps 0 to 1 onto the region, given as origin
// and size: with (0.25, 0.5, 0.5, 0.25), the point (1, 1) reads at (0.75, 0.75). Clamping keeps
// coordinates outside 0 to 1 from reaching beyond the region.
constexpr auto kFragmentPreamble = R"(
    #ifdef GL_ES
    precision highp float;
    #endif
    varying vec4 color;
    varying vec2 uv;
    uniform float alpha;
    uniform sampler2D page;
    uniform vec4 region;
    vec4 texel(vec2 at) { return texture2D(page, region.xy + clamp(at, 0.0, 1.0) * region.zw); }
)";

Gpu* theGpu = nullptr;

/// Holds back Qt's warnings while it lives: Qt reports a failed build on many lines, and the failure says it
/// in one. It swaps the process's message handler, so there is one at a time.
class HeldWarnings {
public:
    HeldWarnings()
    {
        // Not qFatal(): the handler that would print it is the one in question.
        if (former)
            endWithError("Qt's warnings are held back twice at once");
        former = qInstallMessageHandler(pass);
    }
    ~HeldWarnings() { qInstallMessageHandler(std::exchange(former, nullptr)); }
    Q_DISABLE_COPY_MOVE(HeldWarnings)

private:
    static void pass(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Warnings are dropped, and other messages go on to the handler that was installed before.
        if (type != QtWarningMsg && former)
            former(type, context, message);
    }

    /// The handler that was installed before, while one is held.
    static inline QtMessageHandler former = nullptr;
};

}  // namespace

Gpu& currentGpu()
{
    if (!theGpu)
        qFatal("currentGpu() is used while there is no Gpu");
    return *theGpu;
}

Gpu::Gpu()
{
    if (theGpu)
        qFatal("A second Gpu is made while one lives");
    theGpu = this;
    m_offscreen.setFormat(surfaceFormat());
}

Gpu::~Gpu()
{
    close();
    theGpu = nullptr;
}

QSurfaceFormat Gpu::surfaceFormat()
{
    QSurfaceFormat format;
    // With reset notification on, isValid() tells when the context has been lost, which
    // makeCurrent() relies on.
    format.setOption(QSurfaceFormat::ResetNotification);
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    return format;
}

Result<> Gpu::open()
{
    // The old context goes first, and the new one is stored only after both checks have passed. A
    // failure therefore leaves isOpen() false.
    close();
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(surfaceFormat());
    if (!context->create())
        return Failure{"OpenGL is not available"};
    m_offscreen.create();
    if (!context->makeCurrent(&m_offscreen) ||
        !context->functions()->hasOpenGLFeature(QOpenGLFunctions::Framebuffers))
        return Failure{"OpenGL 2 is not available"};
    m_context = std::move(context);

    GLint largestSide = 0;
    gl().glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide);
    // Takes the smaller of the driver's limit and the one in force, so opening a context does not
    // raise it.
    setLargestImageSide(std::min(largestSide, largestImageSide()));
    return {};
}

void Gpu::close()
{
    // Pages and programs belong to the context, so they are let go before it. The stream buffer
    // needs no step here: its GlObject turns false with the context.
    m_pages = {};
    m_programs.clear();
    m_context.reset();
}

bool Gpu::makeCurrent(QSurface* surface)
{
    // The context is reopened only if there is none or it is no longer valid. If a valid one
    // cannot be made current on this surface, the result is false and the context is kept.
    const bool current = (m_context && m_context->makeCurrent(surface)) ||
                         ((!m_context || !m_context->isValid()) && open() && m_context->makeCurrent(surface));
    if (current)
        GlObject::releaseLeftovers();
    return current;
}

void Gpu::leaveSurface(const QSurface* surface)
{
    // Moving to the offscreen surface keeps the context current, so OpenGL calls still work after
    // the surface has gone. If another surface is in use, nothing changes.
    if (m_context && m_context->surface() == surface)
        m_context->makeCurrent(&m_offscreen);
}

RenderTarget Gpu::windowTarget(QSize size) const
{
    // Qt may give the default framebuffer a name other than 0, and the name can change between
    // frames, so it is asked for each time.
    return {m_context->defaultFramebufferObject(), size, true};
}

void Gpu::fillBuffer(GLenum binding, std::span<const std::byte> bytes, GLenum usage)
{
    gl().glBufferData(binding, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void Gpu::describeVertices(const VertexLayout& layout)
{
    const auto describe = [&](VertexAttribute attribute, GLint count, GLenum type, size_t offset) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset into a buffer as a pointer.
        const auto* start = reinterpret_cast<const void*>(offset);
        gl().glEnableVertexAttribArray(attribute);
        // Types other than float are normalised: a colour byte of 255 reaches the shader as 1.0.
        // Float colours pass unchanged.
        gl().glVertexAttribPointer(attribute, count, type, type != GL_FLOAT,
                                   static_cast<GLsizei>(layout.stride), start);
    };
    describe(PositionAttribute, 2, GL_FLOAT, 0);
    describe(ColorAttribute, 4, layout.colorType, layout.colorOffset);
    describe(UvAttribute, 2, GL_FLOAT, layout.uvOffset);
}

Result<> buildProgram(QOpenGLShaderProgram& program, const Shader& shader)
{
    // Lives until the function returns, so compiling and linking are both covered. The driver's
    // log travels in the Failure instead.
    const HeldWarnings held;
    program.setObjectName(shader.name);
    const bool built = program.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) &&
                       program.addShaderFromSourceCode(QOpenGLShader::Fragment,
                                                       QByteArray(kFragmentPreamble) + shader.source);
    // Attribute slots take effect at the next link, so they must be bound before link() is called.
    program.bindAttributeLocation("position", PositionAttribute);
    program.bindAttributeLocation("vertexColor", ColorAttribute);
    program.bindAttributeLocation("vertexUv", UvAttribute);
    if (built && program.link())
        return {};
    // simplified() turns line breaks into spaces, which keeps the failure on one line.
    const QString log = program.log().simplified();
    return Failure{QString("Cannot build the OpenGL program \"%1\": %2").arg(shader.name, log)};
}

QOpenGLShaderProgram& Gpu::program(const Shader& shader)
{
    // The key is the shader's address, not its content: two equal Shader objects get two programs,
    // and a Shader must stay where it is while its program is in use. The lookup adds an empty
    // entry, which the branch below fills.
    auto& program = m_programs[&shader];
    if (!program) {
        program = std::make_unique<QOpenGLShaderProgram>();
        // The programs are the program's own, so a driver that cannot build one cannot draw the screens.
        if (const auto built = buildProgram(*program, shader); !built)
            endWithError(built.failure().message);
    }
    return *program;
}

void Gpu::checkErrors([[maybe_unused]] const Shader& drawnWith)
{
#ifndef NDEBUG
    // glGetError() also clears the error it returns. An error raised by calls before the draw
    // surfaces here too, under this program's name.
    const GLenum error = gl().glGetError();
    if (error != GL_NO_ERROR)
        qFatal("OpenGL error 0x%04X by a draw with the program \"%s\" or before it", error, drawnWith.name);
#endif
}

}  // namespace pictureboard
