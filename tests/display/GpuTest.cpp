/*
 * Provokes OpenGL failures in a real context and checks how they are reported, using death tests
 * where the process must end. The last test follows a texture whose owner dies while no context is
 * current.
 */
#include "display/gpu/Gpu.h"

#include "display/Quad.h"
#include "support/display/TestStage.h"

#include <QOffscreenSurface>
#include <QOpenGLShaderProgram>

namespace pictureboard {
namespace {

using testing::HasSubstr;

// Uses an undeclared name, which the driver's log then repeats.
constexpr Shader kBroken{"Broken", "void main() { gl_FragColor = undeclaredColour; }"};

TEST(Gpu, AProgramThatCannotBeBuiltEndsTheProcessNamingItAndTheDriversLog)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestWindow test({64, 64});
    QOpenGLShaderProgram program;
    const auto built = buildProgram(program, kBroken);
    ASSERT_FALSE(built);
    // The log is folded into one line, so the message has no line break.
    EXPECT_THAT(built.failure().message.toStdString(),
                AllOf(HasSubstr("\"Broken\""), HasSubstr("undeclaredColour"), Not(HasSubstr("\n"))));

    EXPECT_EXIT(test.window.gpu().program(kBroken), testing::ExitedWithCode(EXIT_FAILURE),
                "Cannot build the OpenGL program \"Broken\": .*undeclaredColour");
}

TEST(Gpu, ADrawAfterAnOpenGlErrorEndsADebugBuild)
{
#ifdef NDEBUG
    GTEST_SKIP() << "Release builds do not ask the driver for errors.";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestStage test({64, 64});
    test.stage().add<Quad>(QSizeF(8, 8), kBlack);
    EXPECT_DEATH(
        {
            test.window.gpu().gl().glBindTexture(GL_TEXTURE_2D + 1, 0);
            test.screenshot();
        },
        "OpenGL error 0x0500 by a draw with the program \"color\"");
}

TEST(Gpu, ANameLeftWhileItsContextIsNotCurrentIsReleasedWhenItIsCurrentAgain)
{
    TestWindow test({64, 64});
    Gpu& gpu = test.window.gpu();
    GLuint name = 0;
    {
        GlObject texture(GlObject::Kind::Texture);
        ASSERT_TRUE(texture.ensure());
        name = texture.name();
        // A generated name counts as a texture only after its first binding.
        gpu.gl().glBindTexture(GL_TEXTURE_2D, name);
        ASSERT_TRUE(gpu.gl().glIsTexture(name));
        // The owner is destroyed just after this, when no OpenGL call can delete the name.
        QOpenGLContext::currentContext()->doneCurrent();
    }

    QOffscreenSurface surface;
    surface.setFormat(Gpu::surfaceFormat());
    surface.create();
    // Making the context current, even on another surface, deletes what was left over.
    ASSERT_TRUE(gpu.makeCurrent(&surface));
    EXPECT_FALSE(gpu.gl().glIsTexture(name));
}

}  // namespace
}  // namespace pictureboard
