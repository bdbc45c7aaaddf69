#include "services/OnlineTest.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace pictureboard {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using Outcome = Publisher::Outcome;
using Publishing = OnlineTest;

// The values strain the round trip: fractions, a negative number, markup, a line break, plus and
// percent signs, Cyrillic, an emoji and an empty font name. The depths count up from 0 in list
// order, because open() numbers elements that way and the result is compared whole.
QList<WebElementItem> everyKind()
{
    const EffectSettings adjusted{FilterType::ColorAdjustment, 0x102030, 7, 0.5, -0.25, 0, 0.2};
    return {{{.typesymbol = "local-app",
              .source = "04_00",
              .xpos = 10,
              .ypos = 20,
              .width = 30.5,
              .height = 40,
              .fliphor = true,
              .scalex = 1.5,
              .scaley = 2,
              .rotation = 0.25,
              .depth = 0,
              .effect = adjusted},
             1},
            {{.type = ElementKind::Badge,
              .typesymbol = "one-layer-app",
              .source = "50_01",
              .xpos = 50,
              .depth = 1,
              .fontFamily = "",
              .fontWeight = "16000000, -1"}},
            {{.type = ElementKind::SimpleTextBox,
              .source = " <a & b>\n+ 100% 😀",
              .depth = 2,
              .fontFamily = "gold",
              .fontWeight = "true",
              .fontStyle = "false",
              .fontSize = 24,
              .color = 0xFF0000}},
            {{.type = ElementKind::TextBox,
              .typesymbol = "-12.5",
              .source = "Дуга",
              .depth = 3,
              .fontFamily = "Arial",
              .fontWeight = "false",
              .fontStyle = "true",
              .fontSize = 30}}};
}

TEST_F(Publishing, ABoardComesBackAsItWasMade)
{
    ASSERT_EQ(publish(boardOf(everyKind())), Outcome::Published);
    // No /savesymbol.php is among them, as this board has no picture of the user's own to upload.
    EXPECT_THAT(site.paths(),
                ElementsAre("/checkserver.php", "/savedb.php", "/saveimage.php", "/makepost.php"));

    WebList list;
    list.setMode(WebMode::Template);
    const WebItem entry = (*request(list))->items.value(0);
    EXPECT_EQ(entry.title, "Мечта & co");
    EXPECT_EQ(entry.desc, "1 + 1 = 2");
    // The preview is compared by its bytes, which the site keeps under the path of the entry's
    // address.
    EXPECT_EQ(site.content.files[QUrl(entry.preview).path()], "preview");
    const auto sample = std::get<WebTemplateSample>(entry.sample);
    EXPECT_EQ(sample.bgimage, "st_3");
    EXPECT_EQ(*open(sample), everyKind());
}

TEST_F(Publishing, RecordsHaveTheKeysAndTypesOfTheirKind)
{
    ASSERT_EQ(publish(boardOf(everyKind())), Outcome::Published);
    // With no uploads on this board, request 1 is /savedb.php. Its symbols field is a JSON array
    // sent as text.
    const QString symbols = site.requests[1].formFields()["symbols"];
    QJsonArray records = QJsonDocument::fromJson(symbols.toUtf8()).array();
    // The colour 0x102030 is written in decimal, 1 * 1048576 + 2 * 4096 + 3 * 16 = 1056816, and
    // the four effect values are joined by equals signs. Whole objects are compared, so an added
    // key or a number sent as text fails.
    EXPECT_EQ(records[0], QJsonDocument::fromJson(R"({"type": "Picture", "typeSymbol": "local-app",
        "source": "04_00", "xpos": 10, "ypos": 20, "width": 30.5, "height": 40, "scalex": 1.5, "scaley": 2,
        "rotation": 0.25, "depth": 0, "filtertype": 3, "filtercolor": 1056816, "filtersize": 7,
        "effects": "0.5=-0.25=0=0.2", "template": "0A1B2C3D-4E5", "fliphor": 1, "flipver": 0, "fontFamily": "",
        "fontWeight": "", "fontStyle": "", "fontSize": 0, "color": "", "paid": 1})")
                              .object());

    const QJsonObject badge = records[1].toObject();
    // A key that is absent reads as undefined, for which isNull() is false. This therefore asks
    // for a key that is there and holds null.
    EXPECT_TRUE(badge["fontStyle"].isNull());
    EXPECT_FALSE(badge.contains("fontSize") || badge.contains("fliphor") || badge.contains("paid"));
    const QJsonObject text = records[2].toObject();
    EXPECT_FALSE(text.contains("typeSymbol"));
    // Size and colour of a text go out as strings, unlike the picture's numeric fontSize above.
    // 0xFF0000 is 16711680.
    EXPECT_EQ(text["fontSize"], "24");
    EXPECT_EQ(text["color"], "16711680");
    // An element without effects still sends four values.
    EXPECT_EQ(text["effects"], "0=0=0=0");
}

TEST_F(Publishing, UploadsOwnPicturesAndDrawingsInOrder)
{
    // The picture in the middle needs no upload, so two symbol uploads are expected, the photo
    // before the drawing.
    const Publication board =
        boardOf({ownPicture("local-user", "photo"), everyKind()[0], ownPicture("local-draw", "drawing")});
    ASSERT_EQ(publish(board), Outcome::Published);

    // One pattern for each request: the server check, two symbols, the records, the preview and
    // the post. MatchesRegex has to match the whole query, so nothing may follow the random
    // number.
    const char* queries[] = {R"(rnd=0\.[0-9]+)",
                             R"(imgname=symbols/my[-0-9A-F]{36}\.png&0\.[0-9]+)",
                             R"(imgname=symbols/my[-0-9A-F]{36}\.png&0\.[0-9]+)",
                             R"(rnd=0\.[0-9]+)",
                             R"(imgname=0A1B2C3D-4E5&0\.[0-9]+)",
                             R"(random=0\.[0-9]+)"};
    ASSERT_EQ(site.requests.size(), std::ssize(queries));
    for (int i = 0; const char* query : queries)
        EXPECT_THAT(site.requests[i++].query.toStdString(), MatchesRegex(query));
    EXPECT_EQ(site.requests[1].body, "photo");
    EXPECT_EQ(site.requests[1].contentType, "application/octet-stream");
    // The complete form is compared, so a field that is added or left out fails here.
    EXPECT_EQ(site.requests[5].formFields(), (Fields{{"lang", "en"},
                                                     {"imgpath", site.address() + "/boards/0A1B2C3D-4E5.jpg"},
                                                     {"title", board.title},
                                                     {"desc", board.desc},
                                                     {"comments", "true"},
                                                     {"template", "true"},
                                                     {"pro", "true"},
                                                     {"bgimage", "st_3"},
                                                     {"uid", board.uid},
                                                     {"width", "1280"},
                                                     {"height", "800"}}));

    // The stored source no longer names the local file but its copy on the site, which keeps the
    // file's own name: section() takes what follows the last slash.
    const QString drawing = site.content.elements[board.uid][2]["source"];
    EXPECT_EQ(drawing, site.address() + "/symbols/" + board.elements[2].source.section('/', -1));
    EXPECT_EQ(site.content.files[QUrl(drawing).path()], "drawing");
}

TEST_F(Publishing, ACancelCountsUntilTheElementsHaveBeenSent)
{
    // The number is how many requests get through. A cancel during the check stops after 1 and one
    // during the upload after 2, but one during /savedb.php comes too late, and the preview and
    // the post still follow: 5.
    const std::tuple<QString, Outcome, int> cases[] = {{"/checkserver.php", Outcome::Cancelled, 1},
                                                       {"/savesymbol.php", Outcome::Cancelled, 2},
                                                       {"/savedb.php", Outcome::Published, 5}};
    for (const auto& [during, outcome, requests] : cases) {
        site.requests.clear();
        // The handler stays set in the site until the next pass replaces it, so it keeps a copy of
        // the path. It runs while publish() waits, when publisher is already assigned.
        site.onRequest = [&, path = during](const SiteRequest& request) {
            if (request.path == path)
                publisher->cancel();
        };
        EXPECT_EQ(publish(boardOf({ownPicture("local-user", "photo")})), outcome);
        EXPECT_EQ(site.requests.size(), requests);
    }
}

TEST_F(Publishing, UploadsNothingButOwnPicturesThatExist)
{
    // The file has to exist, so that its refusal below is due to where it lies and not to its
    // absence.
    fileHolding("app-storage:/secret.txt", "secret");
    const std::tuple<QString, Outcome> cases[]{{"app-storage:/mysymbols/gone.png", Outcome::PictureMissing},
                                               {"app-storage:/secret.txt", Outcome::Failed},
                                               {"app-storage:/mysymbols/../secret.txt", Outcome::Failed},
                                               {"/etc/passwd", Outcome::Failed}};
    for (const auto& [source, outcome] : cases) {
        site.requests.clear();
        EXPECT_EQ(publish(boardOf({{{.typesymbol = "local-user", .source = source}}})), outcome);
        // The source is refused after the server check and before anything of the board is sent.
        EXPECT_THAT(site.paths(), ElementsAre("/checkserver.php"));
    }
}

TEST_F(Publishing, ABoardFromAnotherStageIsFittedToThisOne)
{
    // The given fields replace these defaults, as the badge's xpos does below.
    const auto record = [](const Fields& fields) {
        Fields all{{"xpos", "10.9"},  {"ypos", "20.9"}, {"width", "100"},  {"height", "50"},
                   {"scalex", "1.5"}, {"scaley", "3"},  {"rotation", "1"}, {"fontSize", "10.6"}};
        all.insert(fields);
        return all;
    };
    const QList<WebElementItem> board =
        open({record({{"type", "Picture"}, {"source", "04_00"}, {"effects", "0.5=0.1"}}),
              record({{"type", "Picture"}, {"source", "http://a.org/b.png"}, {"typeSymbol", "local-draw"}}),
              record({{"type", "SimpleTextBox"}}), record({{"type", "TextBox"}}),
              record({{"type", "Badge"}, {"source", "http://a.org/b.png"}, {"xpos", "-0.9"}})},
             {640, 200});

    ASSERT_EQ(board.size(), 5);
    // From 640 by 200 to 1280 by 800 the factors are 2 across and 4 down. Positions lose their
    // fraction first: 10.9 becomes 10 and then 20, 20.9 becomes 20 and then 80. The scale of this
    // picture stays as it was.
    EXPECT_EQ(std::tie(board[0].xpos, board[0].ypos, board[0].scalex), std::tuple(20, 80, 1.5));
    // Two of the four values were given; the others keep their defaults.
    EXPECT_EQ(board[0].effect, (EffectSettings{.filterSaturation = 0.5, .filterContrast = 0.1}));
    // This picture grows by 2 in both directions, though the stage is 4 times as high, which keeps
    // its proportions.
    EXPECT_EQ(std::tie(board[1].scalex, board[1].scaley), std::tuple(3, 6));
    // The box follows both factors, 100 * 2 and 50 * 4. Its font loses the fraction after scaling:
    // 10.6 * 4 = 42.4 gives 42.
    EXPECT_EQ(std::tie(board[2].width, board[2].height, board[2].fontSize), std::tuple(200, 200, 42));
    // Here the fraction goes first: 10 * 4 = 40.
    EXPECT_EQ(board[3].fontSize, 40);
    // The xpos of -0.9 cuts to 0, and the badge lands at half the stage's width and four gaps
    // above half its height, without the recorded scale and rotation.
    EXPECT_EQ(std::tie(board[4].xpos, board[4].ypos, board[4].scaley, board[4].rotation),
              std::tuple(640, 400 - 4 * Main::GAP, 1, 0));
}

TEST_F(Publishing, ElementsStackByDepthUpToTheFirstOfAnUnknownKind)
{
    // The depth doubles as the text, so the result shows which record an element came from.
    const auto text = [](const QString& depth) {
        return Fields{{"type", "TextBox"}, {"source", depth}, {"depth", depth}};
    };
    QStringList stack;
    // The unknown kind ends the reading, so the last text is lost although its depth is valid. The
    // others are sorted by depth, even one far beyond an int, and then numbered anew from 0.
    for (const auto& item : open({text("1"), text("1e30"), text("-7"), {{"type", "Video"}}, text("0")}))
        stack.append(QString("%1:%2").arg(item.depth).arg(item.source));
    EXPECT_THAT(stack, ElementsAre("0:-7", "1:1", "2:1e30"));
}

}  // namespace
}  // namespace pictureboard
