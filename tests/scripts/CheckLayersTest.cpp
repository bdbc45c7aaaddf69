/*
 * Runs the check-layers script on a small source tree in a temporary folder and reads its verdict
 * from standard error. The constructor lays down the layers' declaration and one header that
 * others may include; each test then adds files with write and asks complaints for the result.
 * Since complaints also ties the exit code to the text, a script that fails silently, or complains
 * and still passes, is caught in each test.
 */
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

using testing::HasSubstr;

/// A source folder of three layers: kit, which may use Qt Core and Gui, and data, which links a library, over
/// platform, which may use Core, the library that it links and, as the one folder that speaks to the system,
/// the system's headers.
class CheckLayers : public testing::Test {
protected:
    CheckLayers()
    {
        // The first word is the folder, what follows up to QT is what it links, and the rest are
        // its Qt modules.
        write("CMakeLists.txt", "pictureboard_library(platform PkgConfig::pulse QT Core)\n"
                                "pictureboard_library(kit platform QT Core Gui)\n"
                                "pictureboard_library(data platform PkgConfig::sodium QT Core)\n");
        write("platform/Fine.h", "#pragma once\n");
    }

    void write(const QString& path, const QByteArray& text)
    {
        QDir(folder.path()).mkpath(QFileInfo(path).path());
        // Opening for writing drops the former text, so a test can reuse a path. The file is
        // closed when write returns, before the script can read it.
        QFile file(folder.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    /// What the check says when it fails; empty when it passes.
    std::string complaints()
    {
        QProcess check;
        check.start(PICTUREBOARD_SOURCE "/scripts/check-layers", {folder.path()});
        // Fails if the script cannot be started or takes longer than Qt's default of 30 seconds.
        EXPECT_TRUE(check.waitForFinished());
        const std::string said = check.readAllStandardError().toStdString();
        EXPECT_EQ(check.exitCode(), said.empty() ? 0 : 1) << said;
        return said;
    }

    QTemporaryDir folder;
};

TEST_F(CheckLayers, FindsAHeaderOutsideTheLayerInEveryFormThatTheCompilerReads)
{
    // A preprocessor reads each of these as an include. In the last, a backslash at the line's end
    // joins the lines first, so "#inc" and "lude" become "#include".
    const std::pair<const char*, const char*> forms[]{
        {"plain", "#include <QSqlQuery>\n"},
        {"by its module's path", "#include <QtOpenGL/QOpenGLFunctions>\n"},
        {"by its file's name", "#include <qsqlquery.h>\n"},
        {"indented", "  #include <QSqlQuery>\n"},
        {"with a space after the #", "# include <QSqlQuery>\n"},
        {"with tabs", "\t#\tinclude\t<QSqlQuery>\n"},
        {"with no space before the header", "#include<QSqlQuery>\n"},
        {"as the next of its name", "#include_next <QSqlQuery>\n"},
        {"after a comment", "/* first */ #include <QSqlQuery>\n"},
        {"after a comment of several lines", "/* first\n   then */ #include <QSqlQuery>\n"},
        {"continued on the next line", "#inc\\\nlude <QSqlQuery>\n"},
    };
    for (const auto& [form, text] : forms) {
        SCOPED_TRACE(form);
        write("kit/Form.cpp", text);
        EXPECT_THAT(complaints(), HasSubstr("kit/Form.cpp"));
    }
}

TEST_F(CheckLayers, HoldsTheFolderThatMayIncludeTheSystemToItsQtModulesAndItsLinks)
{
    // Being allowed the system's headers must not open the door to the rest. The script can tell
    // sodium.h from a system header because data declares that library as its link.
    const std::pair<const char*, const char*> includes[]{
        {"#include <QtOpenGL/QOpenGLFunctions>\n", "from Qt OpenGL, which platform may not use"},
        {"#include <qsqlquery.h>\n", "from Qt Sql, which platform may not use"},
        {"#include <kit/Form.h>\n", "from a folder that platform does not link"},
        {"#include \"platform/../kit/Form.h\"\n", "from a path that climbs"},
        {"#include \"Fine.h\"\n", "from a path that does not begin with a folder"},
        {"#include HEADER\n", "which names no header"},
        {"#include <sodium.h>\n", "from the library sodium, which platform does not link"},
        {"#include <sodium/core.h>\n", "from the library sodium, which platform does not link"},
    };
    for (const auto& [include, fault] : includes) {
        SCOPED_TRACE(include);
        write("platform/Form.cpp", include);
        EXPECT_THAT(complaints(), HasSubstr(fault));
    }
}

TEST_F(CheckLayers, PassesWhatTheLayerMayIncludeAndWhatOnlyLooksLikeAnInclude)
{
    write("platform/System.cpp",
          "#include <unistd.h>\n#include <pulse/simple.h>\n#include <QtCore/QString>\n");
    // The same header is a fault in platform; it passes here because data links the library.
    write("data/Library.cpp", "#include <sodium.h>\n");
    // The lines with QSqlQuery stand in a raw string, a block comment and a line comment, so none
    // is an include. The apostrophe in 1'000 and the quoted quotation mark must not be taken for
    // the start of a longer literal.
    write("kit/Form.cpp", R"-(#include "kit/Form.h"
  #  include <QString>
#include<QtGui/QImage>
#include <qstring.h>
#include "platform/Fine.h" // a "comment"
#include <vector>
const auto source = R"(
#include <QSqlQuery>
)";
/* Once
#include <QSqlQuery>
*/
// #include <QSqlQuery>
int thousand = 1'000; char quote = '"';
)-");
    EXPECT_EQ(complaints(), "");
}

}  // namespace
}  // namespace pictureboard
