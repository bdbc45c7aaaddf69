/*
 * Builds an application folder inside the temporary home and runs LoadData on it. The constructor
 * writes a few symbol files and, through edit(), the same two databases for each edition. A test
 * may then change them with further edits before it calls start(), which can be repeated on the
 * same home.
 */
#include "support/data/SmallApplication.h"

#include "data/LoadData.h"
#include "data/Main.h"
#include "platform/Storage.h"
#include "support/data/MainForTests.h"
#include "support/platform/Waiting.h"

#include <QDir>

#include <gtest/gtest.h>

namespace pictureboard {

namespace {

// The row order matters, because uid is the rowid: '01_00' gets 1, '02_00' gets 10 and '01_09'
// gets 11. The category is the second character of the file, so '02_00' falls into category 2,
// 'Group 2'. No value may contain a semicolon, since edit() splits the script there.
constexpr auto kCatalogue = R"(
    CREATE TABLE symbols (uid, name, paid, file, desc, category_id, category, isbadge, textures, colors, gradients);
    INSERT INTO symbols (file) VALUES ('01_00'), ('01_01'), ('01_02'), ('01_03'), ('01_04'), ('01_05'),
        ('01_06'), ('01_07'), ('01_08'), ('02_00'), ('01_09');
    UPDATE symbols SET uid = rowid, category_id = substr(file, 2, 1), category = 'Group ' || substr(file, 2, 1);
    CREATE TABLE affirm (id, category_id, category, text);
    INSERT INTO affirm VALUES (1, 1, 'Health', 'I am well');
    CREATE TABLE templates (id, name, desc, image, uid, date, bgimage, pass);
    INSERT INTO templates VALUES (1, 'Love', '', '/t/1.jpg', 'love', '', '2.jpg', '1');
    CREATE TABLE love (type, source);
    INSERT INTO love VALUES ('Picture', '01_00'))";

// The one options row sets three columns and leaves the others null. The three tables after it
// start empty.
constexpr auto kUserDatabase = R"(
    CREATE TABLE options (id, bg, pass, crop, cat_symbol, cat_aff, line_mode, line, line_pattern, multitouch,
        gardline, music, anim_speed, left_line, right_line, mode_line, size_line, size_1_pat, size_2_pat,
        size_3_pat, rotate_pat, change_size_pat, search_limit, search_times, starts, user);
    INSERT INTO options (id, bg, starts) VALUES ('1', '3.jpg', '00000000');
    CREATE TABLE myaffirm (id INTEGER PRIMARY KEY, text);
    CREATE TABLE usersymbols (id INTEGER PRIMARY KEY, source);
    CREATE TABLE usertemplates (id INTEGER PRIMARY KEY, name, desc, image, uid, date, bgimage, bgcolor, width,
        height, pass))";

}  // namespace

SmallApplication::SmallApplication()
{
    setApplicationFolder(home.path() + "/application");
    // The content is a plain word, so these files exist but cannot be decoded as images.
    for (const QString file : {"01_06.png", "01_07.png", "01_08_a.xml"})
        EXPECT_TRUE(writePath(*localPath("assets/symbols/1x/01/" + file), "picture"));
    for (const QString& locale : Main::EDITIONS) {
        edit(locale + "/db/symbol.db", kCatalogue);
        edit(locale + "/db/user.db", kUserDatabase);
    }
}

SmallApplication::~SmallApplication()
{
    Main::reset();
}

Result<> SmallApplication::start(const QString& version, const QString& locale)
{
    Main::reset();
    MainForTests::edition().LOCALE = locale;
    return await([&](QObject* context, auto done) { LoadData::start(version, context, done); });
}

void SmallApplication::edit(const QString& address, const QString& script)
{
    // Work still under way could be using the same database, so it has to end first.
    waitForPendingWork();
    const QString path = *localPath(address);
    // SQLite makes a missing file but not a missing folder.
    QFileInfo(path).dir().mkpath(".");
    SqlSession session(path);
    EXPECT_TRUE(session.transaction([&] {
        // A statement that fails is reported, and those after it still run.
        for (const QString& sql : script.split(';'))
            EXPECT_TRUE(session.execute(sql)) << sql.toStdString();
        return Result<>();
    }));
}

}  // namespace pictureboard
