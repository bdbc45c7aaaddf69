#include "browsers/web/NewSymbolPanel.h"
#include "browsers/web/Paginator.h"
#include "browsers/web/SearchPanel.h"
#include "data/stores/UserFiles.h"
#include "display/shapes/Frame.h"
#include "elements/Picture.h"
#include "support/app/WebJourney.h"

#include <QBuffer>
#include <QtEndian>

namespace pictureboard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Fault = StandInSite::Fault;

struct Misbehaviour {
    const char* name;
    Fault fault;
    bool requestFails;  ///< Otherwise a reply comes that cannot be read.
};

// The malformed reply comes last. The vote test relies on that, because a vote with this fault is
// stored and would upset the check for no reviews in a later round.
constexpr Misbehaviour kMisbehaviours[] = {
    {"error status", Fault::ErrorStatus, true},
    {"cut off", Fault::CutOff, true},
    {"never ending", Fault::Endless, true},
    {"malformed", Fault::Malformed, false},
};

/// Addresses on the site of pictures that never show: bytes that are no picture, a picture that claims to be
/// too large to decode, and redirects to places that are not on the web.
QStringList unshowablePictures(StandInSite& site)
{
    QBuffer jpeg;
    solidImage({16, 16}, Qt::red).save(&jpeg, "JPEG");
    QByteArray huge = jpeg.data();
    // FF C0 starts the frame header of a baseline JPEG. Two bytes of marker, two of length and one
    // of precision come before the height at 5 and the width at 7, both big-endian.
    const qsizetype frame = huge.indexOf("\xFF\xC0");
    qToBigEndian<quint16>(60000, huge.data() + frame + 5);
    qToBigEndian<quint16>(60000, huge.data() + frame + 7);
    site.content.files["/huge.jpg"] = huge;
    site.content.files["/garbage.png"] = "\x89PNG but nothing more";
    site.redirect("/to-data.png", "data:image/png;base64,iVBORw0KGgo=");
    site.redirect("/to-file.png", "file:///etc/hostname");
    QStringList addresses;
    for (const char* path : {"/garbage.png", "/huge.jpg", "/to-data.png", "/to-file.png"})
        addresses += site.address() + path;
    return addresses;
}

/// A user who has saved and published a board of one symbol.
struct HostileSiteJourney : testing::Test {
    HostileSiteJourney()
    {
        // The board takes over the ownership of the element.
        app.board().placeElement(std::make_unique<Picture>("01_00"), {400, 300});
        app.publish("Mine");
    }

    /// Whatever the site did, the user can leave, and the saved template is as it was.
    void TearDown() override
    {
        // The site is set right first, so that leaving and loading do not run into the fault of
        // the test.
        app.site->behave();
        while (app.topPopUp())
            app.back();
        app.pickSaved(0);
        // An assertion, because the picture is looked up next and would be missing on an empty
        // board.
        ASSERT_EQ(app.board().sceneElements().size(), 1);
        EXPECT_EQ(find<Picture>()->texName(), "01_00");
    }

    void forEachMisbehaviour(const QString& path, const std::function<void(bool requestFails)>& check)
    {
        for (const auto& [name, fault, requestFails] : kMisbehaviours) {
            // Names the path and the fault in the message of any check that fails inside the
            // callback.
            SCOPED_TRACE(path.toStdString() + ": " + name);
            app.site->misbehave(path, fault);
            check(requestFails);
            // Each fault is lifted before the next is set, so a check sees one at a time.
            app.site->behave();
        }
    }

    void openPublishedBoard()
    {
        app.pick(MenuCommand::WebContent);
        app.tapText(loc("TEMPLATES"));
        app.pickEntry(0);
    }

    WebJourney app;
};

TEST_F(HostileSiteJourney, TheBrowserKeepsItsPageAndThanksForNoFailedVote)
{
    app.pick(MenuCommand::WebContent);
    forEachMisbehaviour("/getboards.php", [&](bool requestFails) {
        app.tapText(loc("TEMPLATES"));
        // An empty toast means that none was shown: a list that cannot be read is passed over in
        // silence. Either way the entries from before the tap stay.
        EXPECT_EQ(app.takeToast(), requestFails ? loc("ERROR_SERVER") : "");
        EXPECT_THAT(app.entryTitles(), ElementsAre("Star 3", "Star 2", "Star 1"));
    });
    forEachMisbehaviour("/wp-admin/admin-ajax.php", [&](bool requestFails) {
        app.openVote(0);
        app.vote(5, "Good");
        // The malformed reply still gets the thanks, since the site has received and stored the
        // vote.
        EXPECT_EQ(app.takeToast(), requestFails ? "" : loc("THANKYOU_VOTING"));
        EXPECT_EQ(app.site->content.reviews.isEmpty(), requestFails);
    });
}

TEST_F(HostileSiteJourney, ARequestThatIsNeverAnsweredGivesWayToTheNext)
{
    app.site->misbehave("/getusersymbols.php", Fault::Silent);
    // Without this the pick would wait for an answer that never comes. The second tap has to be
    // made while the first request is still open.
    app.setWaitsForWork(false);
    app.pick(MenuCommand::WebContent);
    app.tapText(loc("TEMPLATES"));
    app.setWaitsForWork(true);
    app.settle();
    EXPECT_EQ(app.takeToast(), "") << "the silent request was ended, and did not run out of time";
    EXPECT_THAT(app.entryTitles(), ElementsAre("Mine"));
}

TEST_F(HostileSiteJourney, ABoardThatDoesNotComeLeavesAnEmptyOne)
{
    forEachMisbehaviour("/getsymbols.php", [&](bool requestFails) {
        openPublishedBoard();
        EXPECT_EQ(app.takeToast(), requestFails ? loc("FAILED_DATA") : "");
        EXPECT_THAT(app.board().sceneElements(), IsEmpty());
        // With nothing loaded, no template may count as the open one.
        EXPECT_EQ(Main::TEMPLATE, std::nullopt);
    });
}

TEST_F(HostileSiteJourney, AFailedSymbolOfTheDayPassesInSilenceAndIsAskedForAgain)
{
    forEachMisbehaviour("/getnewsymbol.php", [&](bool) {
        // Each start asks again, so a failure must not be remembered as a symbol already seen.
        app.restart();
        app.settle();
        EXPECT_EQ(app.topPopUp(), nullptr);
    });
    app.restart();
    app.settle();
    EXPECT_NE(app.topPopUp<NewSymbolPanel>(), nullptr);
}

TEST_F(HostileSiteJourney, TheSearchTellsOfEachFailureAndCanBeTriedAgain)
{
    app.openSearch();
    // Clears a toast that opening the search may leave, so that the next one read belongs to the
    // fault.
    app.takeToast();
    app.search("stars");
    forEachMisbehaviour("/customsearch/v1", [&](bool) {
        app.tapIcon("btn_next");
        EXPECT_EQ(app.takeToast(), loc("ERROR_IMAGE"));
        // The ten results of the page before stay when the next page fails.
        EXPECT_EQ(find<ListBase>()->count(), 10);
    });
    forEachMisbehaviour("/found/1.png", [&](bool requestFails) {
        app.pickResult(0);
        // A picture that came and cannot be read will not come on a later try either.
        EXPECT_EQ(app.takeToast(), loc(requestFails ? "ERROR_IMAGE" : "PHOTO_UNREADABLE"));
        EXPECT_EQ(app.topPopUp(), app.topPopUp<SearchPanel>()) << "the busy screen has gone";
        EXPECT_EQ(app.searchPreview(), nullptr);
    });
    // Nor will one that the site sends on to a place that is not on the web.
    for (const QByteArray& place :
         {QByteArray("data:image/png;base64,iVBORw0KGgo="), QByteArray("file:///etc/hostname")}) {
        SCOPED_TRACE(place.toStdString());
        app.site->redirect("/found/1.png", place);
        app.pickResult(0);
        EXPECT_EQ(app.takeToast(), loc("PHOTO_UNREADABLE"));
        app.site->behave();
    }
    // With the site set right, the same result opens, so a failed try is not held against it.
    app.pickResult(0);
    EXPECT_NE(app.searchPreview(), nullptr);
}

TEST_F(HostileSiteJourney, HugeNumbersAndTextsStillDraw)
{
    QBuffer sliver;
    // One pixel high and 4000 wide: fitted by its height alone it would run far beyond the tile.
    solidImage({4000, 1}, Qt::red).save(&sliver, "PNG");
    app.site->content.files["/sliver.png"] = sliver.data();
    const QString list =
        "<r><page>1e99</page><pages>2000000000</pages><symbol><title>%1</title><content>%1</content>"
        "<rating>1e308</rating><preview>%2/sliver.png</preview></symbol></r>";
    app.site->answerWith("/getusersymbols.php",
                         list.arg(QString(100'000, 'W'), app.site->address()).toUtf8());
    app.pick(MenuCommand::WebContent);
    // The site claims two thousand million pages, and the paginator stops at 9999.
    EXPECT_EQ(find<Paginator>()->pages(), 9999);
    // The sliver is fitted into a tile of a few heights, across its middle.
    const QRectF tile = app.entries().rendererAt(0)->boundsIn(nullptr);
    EXPECT_LE(tile.width(), 3 * tile.height());
    const auto redAcross = [&](double y) { return app.pixel({tile.center().x(), y}) == 0xFF0000; };
    // The middle may fall between two rows of pixels, and the thin line shows in one of them.
    EXPECT_TRUE(redAcross(std::floor(tile.center().y())) || redAcross(std::ceil(tile.center().y())));
    app.tap(tile.center());
    app.waitForSlide();
    app.back();

    // A reference into the content of the site, so the changes below are what the next request
    // gets.
    QList<Fields>& elements = app.site->content.elements.first();
    for (const auto* name :
         {"xpos", "ypos", "width", "height", "scalex", "scaley", "depth", "filtersize", "fontSize"})
        elements[0][name] = "1e300";
    elements[0]["filtertype"] = "2";
    for (const auto* type : {"SimpleTextBox", "TextBox"})
        elements.emplace_back(Fields(elements[0]))["type"] = type;
    openPublishedBoard();
    // The values of 1e300 must be brought into range; dropping the elements is not the answer.
    EXPECT_EQ(app.board().sceneElements().size(), 3);
    EXPECT_FALSE(app.screenshot().isNull());
}

TEST_F(HostileSiteJourney, AnElementComesWithinReachWhateverSizeTheSiteClaimsForIt)
{
    // Each claims a box that would be within reach, at a scale that is not with its real size, which only
    // its picture or its text tells.
    const QString picture = app.site->content.addPicture("/real.png", 256, 0);
    QList<Fields>& elements = app.site->content.elements.first();
    // Taken out of the list to serve as a pattern: two scales by two kinds make four elements, and
    // the stretched one below is the fifth.
    const Fields claimed = elements.takeFirst();
    for (const char* scale : {"9223372036854775808", "1e-300"}) {
        for (const Fields& kind : {Fields{{"source", picture}, {"typeSymbol", "web"}},
                                   Fields{{"type", "TextBox"}, {"source", "Arc"}, {"typeSymbol", "50"}}}) {
            Fields& element = elements.emplace_back(claimed);
            // Fields of the kind replace those of the pattern, and the claimed size and scale then
            // replace both.
            element.insert(kind);
            element.insert({{"width", "300"}, {"height", "100"}, {"scalex", scale}, {"scaley", scale}});
        }
    }
    // Stretched on one axis alone, it would stay a sliver if it were only made smaller as a whole; one of
    // even scale keeps its proportions.
    elements.append(elements.last());
    elements.last().insert({{"scalex", "9223372036854775808"}, {"scaley", "1"}});
    openPublishedBoard();
    // The real size is known only when the picture has arrived, so the places are checked after
    // that.
    app.settle();

    const QRectF board(QPointF(0, 0), Main::stageSize());
    ASSERT_EQ(app.board().sceneElements().size(), 5);
    for (const Element* element : app.board().sceneElements()) {
        SCOPED_TRACE(toText(element->kind()).toStdString() + " at scale " +
                     std::to_string(element->scaleX()));
        const QRectF bounds = element->bounds();
        // All but the last were sent with even scales and must keep them.
        if (element != app.board().sceneElements().back()) {
            EXPECT_DOUBLE_EQ(element->scaleX(), element->scaleY());
        }
        EXPECT_TRUE(board.contains(bounds.center()));
        EXPECT_LE(bounds.width(), board.width() + 1e-6);
        EXPECT_LE(bounds.height(), board.height() + 1e-6);
        // Only the tool's handles keep an element from being smaller than this, and not below its own size.
        const bool isAtOwnSize = std::min(element->scaleX(), element->scaleY()) >= 1;
        EXPECT_TRUE(isAtOwnSize ||
                    std::min(bounds.width(), bounds.height()) >= minimumSide(board.size()) / 2 - 1e-6);
    }
}

TEST_F(HostileSiteJourney, AnElementThatTheUserScalesBeforeItsPictureArrivesKeepsTheUsersScale)
{
    const QString picture = app.site->content.addPicture("/late.png", 256, 0);
    QList<Fields>& elements = app.site->content.elements.first();
    Fields element = elements.first();
    element.insert({{"source", picture}, {"typeSymbol", "web"}, {"scalex", "1e9"}, {"scaley", "1e9"}});
    elements = {element};
    constexpr double kUsersScale = 0.7;
    // The user pinches the placeholder while its picture is on its way.
    app.site->onRequest = [this](const SiteRequest& request) {
        // The request may come before the element is on the board, hence the check for an empty
        // scene.
        if (request.path == "/late.png" && !app.board().sceneElements().empty())
            app.board().sceneElements().front()->setScale(kUsersScale, kUsersScale);
    };
    openPublishedBoard();
    app.settle();

    ASSERT_EQ(app.board().sceneElements().size(), 1);
    const Element* shown = app.board().sceneElements().front();
    // Makes sure that the picture has arrived; otherwise the scale would be untouched for lack of
    // a reason to fit it.
    ASSERT_TRUE(qobject_cast<const Picture*>(shown)->texture());
    // Fitting the claimed 1e9 to the real size must not overwrite what the user has set meanwhile.
    EXPECT_DOUBLE_EQ(shown->scaleX(), kUsersScale);
    EXPECT_DOUBLE_EQ(shown->scaleY(), kUsersScale);
}

TEST_F(HostileSiteJourney, APreviewThatNeverShowsEndsItsSpinnerAndShowsTheFrameOfAnUnreadablePicture)
{
    QString list = "<r><page>1</page><pages>1</pages>";
    // The addresses go into XML, where a bare ampersand or angle bracket would break the list.
    for (const QString& preview : unshowablePictures(*app.site))
        list += "<symbol><title>Broken</title><preview>" + preview.toHtmlEscaped() + "</preview></symbol>";
    app.site->answerWith("/getusersymbols.php", (list + "</r>").toUtf8());
    app.pick(MenuCommand::WebContent);
    app.settle();
    ASSERT_EQ(app.entries().count(), 4);
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        // A tile is brought into view and given time to load before its renderer is asked for.
        app.entries().scrollToItem(index);
        app.settle();
        const ItemRenderer* tile = app.entries().rendererAt(index);
        EXPECT_EQ(findIcon("loading_w", tile), nullptr);
        EXPECT_NE(find<Frame>(tile), nullptr);
    }
}

TEST_F(HostileSiteJourney, ASymbolOfTheDayWhosePictureNeverShowsShowsTheFrameOfAnUnreadablePicture)
{
    const QStringList pictures = unshowablePictures(*app.site);
    app.site->content.addSamples(1);
    for (const QString& picture : pictures) {
        SCOPED_TRACE(picture.toStdString());
        // The preview and both sizes of the picture get the same bad address, so no other source
        // can fill in.
        app.site->content.symbols.last().insert(
            {{"type", "picture"}, {"preview", picture}, {"imgpath", picture}, {"imgpath_small", picture}});
        // More than a day passes, so that the next start asks for a symbol of the day again.
        wallClock().advance(std::chrono::seconds(std::chrono::hours(25)).count());
        app.restart();
        app.settle();
        const auto* panel = app.topPopUp<NewSymbolPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(findIcon("w_loading", panel), nullptr);
        const Frame* frame = find<Frame>(panel);
        ASSERT_NE(frame, nullptr);
        // The frame has to fill the place of the picture, at least a fifth of the stage, and not
        // shrink to a dot.
        EXPECT_GT(frame->boundsIn(nullptr).height(), 0.2 * Main::STAGE_HEIGHT);
        app.tapIcon("btn_cancel");
    }
}

TEST_F(HostileSiteJourney, TheUsersOwnFilesAreNeitherShownNorUploaded)
{
    // A colour that the app is not expected to draw itself, so a single pixel of it gives the file
    // away.
    constexpr Rgb kSecret = 0x12FE34;
    const QString own = newOwnPictureAddress();
    ASSERT_TRUE(writeOwnPicture(own, solidImage({600, 600}, toQColor(kSecret))));
    const auto showsSecret = [&] {
        const QImage shot = app.screenshot().convertToFormat(QImage::Format_RGB32);
        // A pixel of this format takes four bytes, so rows have no padding and one span covers the
        // image.
        const std::span pixels(reinterpret_cast<const QRgb*>(shot.constBits()), shot.width() * shot.height());
        return std::ranges::count(pixels, toQColor(kSecret).rgb()) > 0;
    };

    SiteContent& content = app.site->content;
    const Fields published = content.elements.first().first();
    // An unchanged element is kept beside the altered one, so the board still has something to
    // show and to publish.
    content.elements.first().append(published);
    content.elements.first().first().insert({{"source", own}, {"typeSymbol", "local-user"}});
    // The preview and the background of the board point at the user's file too, which covers the
    // list as well as the opened board.
    content.boards[0].insert({{"imgpath", own}, {"bgimage", own}});
    app.pick(MenuCommand::WebContent);
    app.tapText(loc("TEMPLATES"));
    EXPECT_FALSE(showsSecret());
    app.pickEntry(0);
    EXPECT_FALSE(showsSecret());

    app.publish("Downloaded");
    // Publishing the downloaded board must not send the picture, so the upload address is never
    // asked for.
    EXPECT_FALSE(app.site->paths().contains("/savesymbol.php"));
}

}  // namespace
}  // namespace pictureboard
