#include "services/OnlineTest.h"
#include "services/site/DailySymbol.h"
#include "services/site/Vote.h"
#include "support/data/MainForTests.h"

namespace pictureboard {
namespace {

using Fault = StandInSite::Fault;
using Outcome = Publisher::Outcome;
using HostileSite = OnlineTest;

// The order is that of a publish; the test of its steps compares the beginning of this list with
// the requests made.
const QStringList kChain{"/checkserver.php", "/savesymbol.php", "/savedb.php", "/saveimage.php",
                         "/makepost.php"};

// Each would reach a file of the user's or uses a scheme that is not accepted: storage addresses
// in either case, absolute paths, climbs written plainly or encoded, climbs behind a name like the
// catalogue's, and http without a host.
const QStringList kLocalPaths{"app-storage:/mysymbols/my.png",
                              "app-storage:/db/user.db",
                              "APP-STORAGE:/mysymbols/my.png",
                              "file:///etc/passwd",
                              "/etc/passwd",
                              "../../secret.png",
                              "assets/../../secret.png",
                              "assets/%2e%2e/secret.png",
                              "04_00/../../../../mysymbols/my",
                              "st_/../../secret",
                              "http:/etc/passwd",
                              "ftp://example.org/a.png"};

// Every test of this fixture runs once with each of the three faults listed below.
class FailingSite : public OnlineTest, public testing::WithParamInterface<Fault> {};

INSTANTIATE_TEST_SUITE_P(Faults, FailingSite,
                         testing::Values(Fault::ErrorStatus, Fault::CutOff, Fault::Endless));

TEST_P(FailingSite, EndsAPublishAtThatStep)
{
    for (int step = 1; const QString& path : kChain) {
        // Clears the former round's fault, which would otherwise end the chain before it reached
        // this path.
        site.behave();
        site.requests.clear();
        site.misbehave(path, GetParam());
        EXPECT_EQ(publish(boardOf({ownPicture("local-user", "photo")})), Outcome::Failed);
        // A fault at the third path, for example, must leave exactly the first three requests:
        // nothing is skipped, repeated or sent afterwards.
        EXPECT_EQ(site.paths(), kChain.first(step++));
    }
}

TEST_P(FailingSite, IsNeverTakenForAnAnswer)
{
    for (const auto* path :
         {"/getusersymbols.php", "/getsymbols.php", "/getnewsymbol.php", "/wp-admin/admin-ajax.php"})
        site.misbehave(path, GetParam());

    WebList list;
    // value() throws when no answer came at all, so this asks for an answer that is a failure, not
    // for silence.
    EXPECT_FALSE(request(list).value());
    EXPECT_FALSE(open(WebTemplateSample{.uid = "uid", .stage = {800, 480}}));
    fetchDailySymbolIfDue(&context, [](const auto&) { ADD_FAILURE(); });
    sendVote({.id = "1", .nonce = "nonce1"}, 5, "Nice", &context, [] { ADD_FAILURE(); });
    waitForPendingWork();
    // A failed fetch must not be stored as a visit.
    EXPECT_EQ(storedNumber(Main::LAST_VISIT), 0);
    EXPECT_TRUE(site.content.reviews.isEmpty());
}

TEST_F(HostileSite, ThatNeverAnswersIsLeftWithTheOwner)
{
    site.misbehave("/checkserver.php", Fault::Silent);
    auto* dialog = new Disposable(&context);
    QObject::connect(new Publisher(boardOf({}), dialog), &Publisher::finished, [] { ADD_FAILURE(); });
    // The request has to be out before the dialog goes, so that the publisher is dropped while it
    // waits for the answer.
    waitUntil([&] { return !site.requests.isEmpty(); });
    dialog->dispose();
    waitForPendingWork();
}

TEST_F(HostileSite, WhoseRepliesCannotBeReadChangesNothing)
{
    // The entity b stands for a twice, so it would expand to eight letters here and double with
    // each further level. Even this small one counts as unreadable.
    const QByteArray bomb =
        R"(<!DOCTYPE d [<!ENTITY a "aaaa"><!ENTITY b "&a;&a;">]><d><pages>&b;</pages></d>)";
    // In turn: nothing, another format, a tag left open, nested entities, a reply cut short, bytes
    // that are not UTF-8, and 100,000 open elements, which could exhaust the stack of a reader
    // that calls itself for each level.
    for (const QByteArray& body : {QByteArray(), QByteArray("[1]"), QByteArray("<html><br></html>"), bomb,
                                   QByteArray("<d><item><type>TextBox</type></item>"),
                                   QByteArray(9999, '\xFF'), QByteArray("<a>").repeated(100'000)}) {
        for (const auto* path :
             {"/getusersymbols.php", "/getsymbols.php", "/getnewsymbol.php", "/saveimage.php"})
            site.answerWith(path, body);
        WebList list;
        const auto page = request(list);
        ASSERT_TRUE(page.has_value()) << "the browser's wait ends";
        ASSERT_FALSE(*page);
        EXPECT_EQ(page->failure().cause, FailureCause::Unreadable);
        // A template that arrives but cannot be read opens as an empty board, while one that fails
        // to arrive is a failure.
        EXPECT_TRUE(open(WebTemplateSample{.uid = "uid", .stage = {800, 480}})->isEmpty());
        fetchDailySymbolIfDue(&context, [](const auto&) { ADD_FAILURE(); });
        EXPECT_EQ(publish(boardOf({})), Outcome::Failed);
    }
    // The third would change the host if it were joined to the site's address, since what stands
    // before an @ is read as a user name. All four must end the publish after its first request.
    for (const auto* body : {"status=busy&url=/a/", "status=ok", "status=ok&url=@evil.example/", "<html>"}) {
        site.requests.clear();
        site.answerWith("/checkserver.php", body);
        EXPECT_EQ(publish(boardOf({})), Outcome::Failed);
        EXPECT_EQ(site.requests.size(), 1);
    }
}

TEST_F(HostileSite, CannotAddToAQuery)
{
    // The folder decodes to "/a&evil=1#/". It has to come back whole within one field: unescaped,
    // the & would start another field and the # would cut off the rest.
    site.answerWith("/checkserver.php", "status=ok&url=/a%26evil%3D1%23/");
    EXPECT_EQ(publish(boardOf({ownPicture("local-user", "photo")})), Outcome::Published);
    EXPECT_TRUE(site.requests[1].queryFields()["imgname"].startsWith("a&evil=1#/my"));

    // The id tries to bring its own rate of 1; it must remain part of a field's name and leave the
    // user's 5 alone.
    sendVote({.id = "1&rate=1", .nonce = "#"}, 5, "", &context, [] {});
    waitForPendingWork();
    EXPECT_EQ(site.requests.last().queryFields().value("postratings_1&rate=1_nonce"), "#");
    EXPECT_EQ(site.requests.last().queryFields().value("rate"), "5");
}

TEST_F(HostileSite, CannotNameTheUsersFiles)
{
    for (const QString& path : kLocalPaths) {
        SCOPED_TRACE(path.toStdString());
        // The first three records use the path as their source and are dropped. The fourth has a
        // picture from the web and uses it as a font, so it stays but loses the font's name.
        const auto board =
            open({{{"type", "Picture"}, {"typeSymbol", "local-user"}, {"source", path}},
                  {{"type", "Badge"}, {"typeSymbol", "one-layer-local"}, {"source", path}},
                  {{"type", "Badge"}, {"typeSymbol", "one-layer-web"}, {"source", path}},
                  {{"type", "Badge"}, {"source", "http://a.org/a.png"}, {"fontFamily", path}}});
        ASSERT_EQ(board.size(), 1);
        EXPECT_EQ(board[0].fontFamily, "");

        // The path stands in every field that names a file. With all of them emptied, the symbol
        // has nothing to show and becomes Unusable.
        const XmlFields entry{{"type", "multi_layer"},
                              {"preview", path},
                              {"imgpath", path},
                              {"xmlpath", path},
                              {"bgimage", path}};
        const WebSymbolSample symbol = readWebSymbol(entry);
        EXPECT_EQ(symbol.type, WebSymbolType::Unusable);
        // Joining the texts lets one comparison show that all of them are empty.
        EXPECT_EQ(symbol.atlas + symbol.xml + readWebItem(WebMode::Symbol, entry).preview, "");
        const WebItem item = readWebItem(WebMode::Template, entry);
        EXPECT_EQ(item.preview + std::get<WebTemplateSample>(item.sample).bgimage, "");
    }
    // Starting with http does not help an address that climbs when the record calls its symbol
    // local.
    const QString climbing = "http://a.org/../../../../../mysymbols/my";
    EXPECT_TRUE(
        open({{{"type", "Badge"}, {"typeSymbol", "one-layer-local"}, {"source", climbing}}}).isEmpty());
}

TEST_F(HostileSite, MayNameTheCatalogueTheAssetsAndTheWeb)
{
    // The refusals must not go too far: these sources come through unchanged. If one were dropped,
    // value(0) would give an empty element and the comparison would fail without reading past the
    // list's end.
    for (const QString source :
         {"12_11", "assets/symbols/2x/04/04_00.png", "en/bg/9.jpg", "https://a.org/b c.png"})
        EXPECT_EQ(open({{{"type", "Picture"}, {"source", source}}}).value(0).source, source);
    const Fields badge{
        {"type", "Badge"}, {"typeSymbol", "multi-layer-local"}, {"source", "52_07_0, 52_07_1"}};
    EXPECT_EQ(open({badge}).size(), 1);
}

TEST_F(HostileSite, CannotMakeAnElementEnormous)
{
    // Too large for a float, infinite, not a number, and an integer beyond 64 bits.
    for (const QString number : {"1e300", "-1e300", "inf", "nan", "99999999999999999999"}) {
        Fields record{{"type", "TextBox"}, {"source", QString(100'000, 'x')}};
        for (const auto* field : {"xpos", "ypos", "width", "height", "scalex", "scaley", "rotation", "depth",
                                  "fontSize", "color", "filtertype", "filtersize", "effects", "typeSymbol"})
            record[field] = number;
        const WebElementItem text = open({record}, {200, 200}).value(0);
        // Bounding the element once more changes nothing, so it already lies within the limits.
        EXPECT_EQ(ElementRow(text), bounded(text));
        EXPECT_LE(std::abs(text.typesymbol.toDouble()), 1e5);
        EXPECT_EQ(text.depth, 0);
        EXPECT_EQ(text.source.size(), 4000);
    }
    EXPECT_EQ(open(QList<Fields>(5000, {{"type", "Picture"}, {"source", "04_00"}})).size(), 1000);
    // There is a limit for the text of a whole board as well: of 500 texts with 4,000 letters
    // each, at most 19 remain, or 76,000 letters.
    EXPECT_LT(open(QList<Fields>(500, {{"type", "TextBox"}, {"source", QString(4000, 'x')}})).size(), 20);
}

TEST_F(HostileSite, CannotMakeAnElementInvisibleOrOutOfReach)
{
    const QSizeF board = Main::stageSize();
    // 1e309 exceeds a double and becomes infinite, 9223372036854775808 is one more than the
    // largest signed 64-bit integer, and 1e-300 is positive but as good as nothing.
    for (const QString number : {"1e309", "-1e309", "9223372036854775808", "-0", "0", "nan", "1e-300"}) {
        SCOPED_TRACE(number.toStdString());
        QList<Fields> records;
        for (const char* type : {"Picture", "SimpleTextBox", "TextBox"}) {
            Fields& record = records.emplace_back(Fields{{"type", type}, {"source", "04_00"}});
            for (const auto* field : {"xpos", "ypos", "width", "height", "scalex", "scaley", "fontSize"})
                record[field] = number;
        }
        // Here the size is ordinary and only the scale is extreme, so the scale's limits are
        // tested on their own.
        records.append({{"type", "Picture"},
                        {"source", "04_00"},
                        {"width", "100"},
                        {"height", "100"},
                        {"scalex", number},
                        {"scaley", number}});
        for (const WebElementItem& element : open(records, board)) {
            SCOPED_TRACE(toText(element.type).toStdString());
            EXPECT_TRUE(QRectF(QPointF(0, 0), board).contains(QPointF(element.xpos, element.ypos)));
            EXPECT_GT(element.scalex, 0);
            EXPECT_GT(element.scaley, 0);
            const bool isStraight = element.type == ElementKind::SimpleTextBox;
            // For a SimpleTextBox the scaled size has to fit the board; for the other kinds the
            // width and height are compared as they stand.
            const QSizeF box = QSizeF(element.width, element.height) *
                               (isStraight ? std::max(element.scalex, element.scaley) : 1);
            EXPECT_LE(box.width(), board.width());
            EXPECT_LE(box.height(), board.height());
            if (element.type != ElementKind::Picture) {
                EXPECT_GE(element.fontSize, 0.5 * Main::SMALL_FONT_SIZE);
                EXPECT_LE(element.fontSize, 0.5 * board.height());
            }
            if (element.width >= 1) {
                // Only the tool's handles keep an element from being smaller than this.
                const bool isAtOwnSize = std::max(element.scalex, element.scaley) >= 1;
                // An element shown below its own size must keep at least half of the smallest
                // side; the 1e-9 allows for rounding.
                EXPECT_TRUE(isAtOwnSize ||
                            std::min(box.width(), box.height()) >= minimumSide(board) / 2 - 1e-9);
            } else {
                // Below a width of 1 there is no size to judge by, so the scale itself is held
                // between 0.1 and 10.
                EXPECT_GE(element.scalex, 0.1);
                EXPECT_LE(element.scalex, 10);
            }
        }
    }

    // What the tool makes comes as it was made, also an element smaller at its own size than the tool's
    // smallest side.
    const Fields made{{"type", "Picture"}, {"source", "04_00"}, {"xpos", "400"},
                      {"ypos", "300"},     {"width", "40"},     {"height", "30"},
                      {"scalex", "1"},     {"scaley", "1"},     {"rotation", "0.5"}};
    Fields shrunk = made;
    // Inserting replaces the values of the same keys. This picture is shown at 200 × 0.25 = 50 by
    // 150 × 0.25 = 37.5, while the first is 40 by 30 at its own size.
    shrunk.insert({{"width", "200"}, {"height", "150"}, {"scalex", "0.25"}, {"scaley", "0.25"}});
    Fields text = made;
    text.insert({{"type", "SimpleTextBox"}, {"width", "300"}, {"height", "200"}, {"fontSize", "24"}});
    const QList<WebElementItem> opened = open({made, shrunk, text}, board);
    ASSERT_EQ(opened.size(), 3);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const QList<Fields> sent{made, shrunk, text};
        // Exact comparison is intended: values within the limits must not be altered, not even by
        // rounding.
        EXPECT_EQ(opened[index].width, sent[index]["width"].toDouble());
        EXPECT_EQ(opened[index].height, sent[index]["height"].toDouble());
        EXPECT_EQ(opened[index].scalex, sent[index]["scalex"].toDouble());
        EXPECT_EQ(opened[index].rotation, 0.5);
    }
    EXPECT_EQ(opened[2].fontSize, 24);
}

TEST_F(HostileSite, CannotMakeAListEnormous)
{
    const QByteArray board = "<board><rating>1e9</rating><width>1e-9</width><height>1e99</height></board>";
    // Page numbers stop at 9999 and the 5,000 boards at 100. Within a board the rating comes down
    // to 5, the width goes up to 200 and the height down to 16,384.
    site.answerWith("/getboards.php",
                    "<d><page>1e20</page><pages>1e20</pages>" + board.repeated(5000) + "</d>");
    WebList list;
    list.setMode(WebMode::Template);
    const WebPage page = **request(list);
    EXPECT_EQ(std::tuple(page.page, page.pages, page.items.size()), std::tuple(9999, 9999, 100));
    EXPECT_EQ(page.items[0].rating, 5);
    EXPECT_EQ(std::get<WebTemplateSample>(page.items[0].sample).stage, QSizeF(200, 16'384));
}

TEST_F(HostileSite, NamesThePageThatTheReplyNamed)
{
    // A page beyond the last is kept as the site named it, 9 of 7. Negative numbers become 0 and
    // large ones 9999; 4,000,000,000 does not fit a 32-bit int, so it has to be limited before it
    // is narrowed.
    const struct {
        const char *page, *pages;
        int expectedPage, expectedPages;
    } cases[] = {{"1", "0", 1, 0},
                 {"9", "7", 9, 7},
                 {"0", "7", 0, 7},
                 {"-3", "-3", 0, 0},
                 {"12000", "4000000000", 9999, 9999}};
    WebList list;
    for (const auto& [page, pages, expectedPage, expectedPages] : cases) {
        site.answerWith("/getusersymbols.php",
                        QString("<d><page>%1</page><pages>%2</pages></d>").arg(page, pages).toUtf8());
        const WebPage answer = **request(list);
        EXPECT_EQ(std::pair(answer.page, answer.pages), std::pair(expectedPage, expectedPages))
            << page << " of " << pages;
    }
}

TEST_F(OnlineTest, WithoutASiteWhatTheUserStartsFails)
{
    // With no address to ask, both calls must still end, and end in failure, instead of leaving
    // the user waiting.
    MainForTests::edition().ASSETS_URL.clear();
    WebList list;
    EXPECT_FALSE(request(list).value());
    EXPECT_EQ(publish(boardOf({})), Outcome::Failed);
}

}  // namespace
}  // namespace pictureboard
