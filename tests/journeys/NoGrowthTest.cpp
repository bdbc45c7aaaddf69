// Every screen opened and closed again, round after round, leaves no display objects or textures behind.
// What the first round keeps (caches, atlas pages, the symbol of the day) is the measure for the others.
// CI makes a few rounds; PICTUREBOARD_GROWTH_ROUNDS=100 makes more by hand.

#include "crop/CropPanel.h"
#include "dialogs/PassPanel.h"
#include "display/gpu/Texture.h"
#include "elements/Picture.h"
#include "elements/SimpleTextBox.h"
#include "support/app/WebJourney.h"

#include <QImage>

namespace pictureboard {
namespace {

constexpr int kRounds = 3;
/// Enough for every pop-up and every overlay of a game, a few of them over each other.
constexpr int kMostBacks = 6;
constexpr QSize kPhotoSize{900, 600};

struct Census {
    int objects = liveDisplayObjects();
    int textures = liveTextures();

    bool operator==(const Census&) const = default;
};

void PrintTo(const Census& census, std::ostream* out)
{
    *out << census.objects << " display objects and " << census.textures << " textures";
}

class Visitor : public WebJourney {
public:
    Visitor()
    {
        restart();
        closeAll();
        // Two pictures and a text, so that every game is offered.
        for (const QPointF place : {QPointF(400, 300), QPointF(700, 300)})
            pictures.push_back(board().placeElement(std::make_unique<Picture>("01_00"), place));
        text = board().placeElement(std::make_unique<SimpleTextBox>("Calm", TextFormat(), QSizeF(200, 100)),
                                    {640, 600});
        // A template behind a password, and a photo to crop.
        openSaveDialog();
        fillIn("Kept", "sesame");
        tapText(loc("SAVE_TMPL"));
        takeToast();
        closeDialog();
        device.photoToPick = home.path() + "/photo.jpg";
        QImage photo(kPhotoSize, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        photo.save(*device.photoToPick);
    }

    /// Draws what shows, which makes its textures, and goes back until the board shows alone.
    void closeAll()
    {
        screenshot();
        for (int backs = 0; backs < kMostBacks && topPopUp(); ++backs) {
            back();
            waitForSlide();
        }
        ASSERT_EQ(topPopUp(), nullptr) << topPopUp()->metaObject()->className() << " stays";
        advance(1);
    }

    void visitEveryScreen()
    {
        for (const MenuItem& item : menuItems()) {
            SCOPED_TRACE(item.text.toStdString());
            page().run(item.command);
            // Saving takes a snapshot of the board first.
            EXPECT_TRUE(advanceUntil([this] { return topPopUp() != nullptr; })) << "Nothing opens";
            waitForSlide();
            closeAll();
        }
        page().run(MenuCommand::Background);
        waitForSlide();
        tapText(loc("COLOR_BG"));
        waitForSlide();
        closeAll();

        visitScreensBeyondTheMenus();

        for (const auto& [element, action] :
             {std::pair{pictures.front(), "btn_effects"}, {text, "btn_edit"}, {text, "btn_effects"}}) {
            SCOPED_TRACE(action);
            tap(element);
            tapIcon("btn_opt");
            tapIcon(action);
            waitForSlide();
            closeAll();
            tap({1200, 750});
        }
    }

    /// The screens that open from other screens.
    void visitScreensBeyondTheMenus()
    {
        pick(MenuCommand::OwnSymbols);
        tapText(loc("FROM_CR"));
        settle();
        EXPECT_NE(topPopUp<CropPanel>(), nullptr);
        closeAll();

        pick(MenuCommand::Information);
        tapText(loc("ADV_APPS"));
        closeAll();

        pick(MenuCommand::WebContent);
        advanceUntil([this] { return !entries().items().empty(); });
        openVote(0);
        closeAll();

        Main::SEARCH_TIMES = 0;  // Each round searches as if on another day, within the daily quota.
        openSearch();
        search("stars");
        advanceUntil([] { return find<ListBase>()->rendererAt(1) != nullptr; });
        pickResult(1);
        settle();
        closeAll();

        pickSaved(0);
        waitForSlide();
        EXPECT_NE(topPopUp<PassPanel>(), nullptr);
        closeAll();
    }

    std::vector<Element*> pictures;
    Element* text;
};

TEST(NoGrowth, EveryScreenOpenedAgainLeavesNothingBehind)
{
    const int rounds = std::max(kRounds, qEnvironmentVariableIntValue("PICTUREBOARD_GROWTH_ROUNDS"));
    Visitor app;
    ASSERT_NO_FATAL_FAILURE(app.visitEveryScreen());
    const Census afterFirst;

    for (int round = 2; round <= rounds; ++round) {
        SCOPED_TRACE("Round " + std::to_string(round));
        ASSERT_NO_FATAL_FAILURE(app.visitEveryScreen());
    }
    EXPECT_EQ(Census(), afterFirst);
}

}  // namespace
}  // namespace pictureboard
