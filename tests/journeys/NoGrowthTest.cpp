// Every screen opened and closed again, round after round, leaves no display objects or textures behind.
// What the first round keeps (caches, atlas pages, the symbol of the day) is the measure for the others.
// CI makes a few rounds; PICTUREBOARD_GROWTH_ROUNDS=100 makes more by hand.

#include "browsers/catalogue/AffirmationPanel.h"
#include "browsers/catalogue/SymbolPanel.h"
#include "browsers/web/NewSymbolPanel.h"
#include "crop/CropPanel.h"
#include "dialogs/PassPanel.h"
#include "dialogs/information/InformationLinks.h"
#include "dialogs/information/InformationPanel.h"
#include "dialogs/save/SavePanel.h"
#include "display/gpu/Texture.h"
#include "elements/Picture.h"
#include "elements/SimpleTextBox.h"
#include "games/wheel/VerdictPanel.h"
#include "kit/buttons/Check.h"
#include "kit/ranges/PageIndicator.h"
#include "kit/text/TextInput.h"
#include "support/app/Scenes.h"
#include "support/app/WebJourney.h"
#include "support/data/MainForTests.h"
#include "support/platform/Listening.h"
#include "tutorial/Tutorial.h"

#include <QImage>

namespace pictureboard {
namespace {

constexpr int kRounds = 3;
/// Enough for every pop-up and every overlay of a game, a few of them over each other.
constexpr int kMostBacks = 6;
constexpr QSize kPhotoSize{900, 600};
constexpr int kMotions = 4;
constexpr double kTutorialSeconds = 60;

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
        // The start shows the splash, the preloader and the symbol of the day, once: a new start in each
        // round would take with it whatever the round left behind.
        restart();
        EXPECT_NE(topPopUp<NewSymbolPanel>(), nullptr) << "No symbol of the day";
        closeAll();
        // Two pictures and a text, so that every game is offered.
        for (const QPointF place : {QPointF(400, 300), QPointF(700, 300)})
            board().placeElement(std::make_unique<Picture>("01_00"), place);
        board().placeElement(std::make_unique<SimpleTextBox>("Calm", TextFormat(), QSizeF(200, 100)),
                             {640, 600});
        // The effects that each round gives them are theirs from the start, as the later rounds find them.
        visitElementOptions();
        // They are kept as a template behind a password, which brings them back after the tutorial.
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
            pick(item.command);
            // Saving takes a snapshot of the board first.
            EXPECT_TRUE(advanceUntil([this] { return topPopUp() != nullptr; })) << "Nothing opens";
            waitForSlide();
            closeAll();
        }
        visitScreensBeyondTheMenus();
        visitElementOptions();
        playEveryGame();
        forgetPhotos();
    }

    /// The tutorial empties the board, and opening the template fills it again.
    void startNewBoards()
    {
        visitTutorial();
        openKeptTemplate();
        saveKeptTemplateAgain();
        forgetPhotos();
    }

    /// The screens that open from other screens, and every part of them.
    void visitScreensBeyondTheMenus()
    {
        visitTemplates();
        browseEveryCategory<SymbolItem>(MenuCommand::Symbols);
        browseEveryCategory<AffirmRow>(MenuCommand::Affirmations);
        visitTextEditors();
        drawWithEveryTool();
        chooseEveryKindOfBackground();
        visitInformation();

        pick(MenuCommand::OwnSymbols);
        tapText(loc("FROM_CR"));
        settle();
        EXPECT_NE(topPopUp<CropPanel>(), nullptr);
        closeAll();

        pick(MenuCommand::WebContent);
        advanceUntil([this] { return !entries().items().empty(); });
        openVote(0);
        closeAll();

        MainForTests::options().SEARCH_TIMES =
            0;  // Each round searches as if on another day, within the daily quota.
        openSearch();
        search("stars");
        advanceUntil([] { return find<ListBase>()->rendererAt(1) != nullptr; });
        pickResult(1);
        settle();
        closeAll();
    }

    /// Every preview of both strips.
    void visitTemplates()
    {
        pick(MenuCommand::Templates);
        for (ListBase* strip : findAll<ListBase>(topPopUp())) {
            for (int index = 0; index < strip->count(); ++index) {
                strip->scrollToItem(index);
                settle();
            }
        }
        closeAll();
    }

    /// Shows what each category of a catalogue browser holds.
    template <typename Item>
    void browseEveryCategory(MenuCommand browser)
    {
        pick(browser);
        takeToast();  // The hint of the first time.
        // The categories come before the list of what they hold.
        auto& categories = *findAll<List<Item>>(topPopUp()).front();
        for (int row = 0; row < categories.count(); ++row) {
            SCOPED_TRACE("Category " + std::to_string(row));
            tapRow(categories, row);
        }
        closeAll();
    }

    /// Both editors of an own affirmation, with a text typed and a font chosen, left unsaved. The new text
    /// that they edit is deleted again.
    void visitTextEditors()
    {
        for (const char* editor : {"ADD_STRIGHT_TEXT", "ADD_ARC_TEXT"}) {
            SCOPED_TRACE(editor);
            pick(MenuCommand::OwnAffirmations);
            tapText(loc(editor));
            waitForSlide();
            tap(find<TextInput>(topPopUp()));
            type("I can do it");
            tapIcon("font_lobster");
            closeAll();
            board().tools().setTarget(board().sceneElements().back());
            tapIcon("del");
            settle();
        }
        EXPECT_EQ(board().sceneElements().size(), 3u);
    }

    /// A stroke of each tool, chosen in its settings, thrown away.
    void drawWithEveryTool()
    {
        pick(MenuCommand::Drawing);
        for (const auto& [tool, stroke] : {std::pair{"btn_draw", QLineF(400, 200, 800, 500)},
                                           std::pair{"btn_pattern", QLineF(400, 500, 800, 200)}}) {
            SCOPED_TRACE(tool);
            tapIcon(tool);
            waitForSlide();
            EXPECT_EQ(popUps().all().size(), 2u) << "No settings show";
            tapText(loc("SAVE"));
            waitForSlide();
            drag(stroke.p1(), stroke.p2());
        }
        closeAll();
    }

    /// A colour, the last background of each strip, and a photo as far as its crop screen.
    void chooseEveryKindOfBackground()
    {
        pick(MenuCommand::Background);
        tapText(loc("COLOR_BG"));
        waitForSlide();
        closeAll();

        for (int strip = 0; strip < 2; ++strip) {
            SCOPED_TRACE("Strip " + std::to_string(strip));
            pick(MenuCommand::Background);
            auto& backgrounds = *findAll<List<QString>>(topPopUp()).at(strip);
            tapRow(backgrounds, backgrounds.count() - 1);
            waitForSlide();
            EXPECT_EQ(topPopUp(), nullptr) << "The dialog stays";
            closeAll();
        }

        pick(MenuCommand::Background);
        tapText(loc("SELECT_BG"));
        settle();
        EXPECT_NE(topPopUp<CropPanel>(), nullptr);
        closeAll();
    }

    /// Every page of the carousel and every list of links.
    void visitInformation()
    {
        pick(MenuCommand::Information);
        const int pages = find<ListBase>(topPopUp<InformationPanel>())->count();
        const auto* dots = find<PageIndicator>();
        for (int page = 0; page < pages; ++page) {
            tap(dots->localToGlobal(dots->dotCenter(page)));
            advance(1);
        }
        for (const char* links : {"ADV_WWW", "ADV_APPS", "ADV_VIDEO"}) {
            SCOPED_TRACE(links);
            tapText(loc(links));
            EXPECT_NE(topPopUp<InformationLinks>(), nullptr);
            back();
            waitForSlide();
        }
        closeAll();
    }

    /// The effects dialog of a picture and of a text, each with an effect given, and the text's editor.
    void visitElementOptions()
    {
        const std::tuple<Element*, const char*, const char*> visits[] = {
            {firstOf<Picture>(), "btn_effects", "GLOW"},
            {firstOf<SimpleTextBox>(), "btn_edit", nullptr},
            {firstOf<SimpleTextBox>(), "btn_effects", "SHADOW"}};
        for (const auto& [element, action, effect] : visits) {
            SCOPED_TRACE(action);
            tap(element);
            tapIcon("btn_opt");
            tapIcon(action);
            waitForSlide();
            if (effect) {
                tapText(loc(effect));
                tapText(loc("SAVE"));
                waitForSlide();
            }
            closeAll();
            tap({1200, 750});
        }
    }

    /// Each game played to its end.
    void playEveryGame()
    {
        pick(MenuCommand::Wheel);
        takeToast();
        spinWheelToRest(*this, 0.3 * Main::STAGE_HEIGHT);
        EXPECT_FALSE(shownTexts(find<VerdictPanel>()).isEmpty()) << "No verdict";
        closeAll();

        pick(MenuCommand::Meditation);
        takeToast();
        for (int motion = 0; motion < kMotions; ++motion) {
            advance(2);
            tapIcon("pat_density");
        }
        tapIcon("btn_random");
        advance(4);
        closeAll();

        MainForTests::options().CLOUD_SCORE = 0;  // Each round plays for a new record.
        startSkyGame(*this);
        catchFlyingElement(*this);
        EXPECT_TRUE(endSkyGame(*this)) << "No result";
        closeAll();
        listen(device.mixer(), kSampleRate);  // No speaker plays out the sound of the hit.
    }

    /// Watched to its end.
    void visitTutorial()
    {
        startTutorial(*this);
        EXPECT_TRUE(
            advanceUntil([this] { return page().childrenOfType<Tutorial>().empty(); }, kTutorialSeconds));
        closeAll();
    }

    /// Through its password prompt.
    void openKeptTemplate()
    {
        pickSaved(0);
        waitForSlide();
        ASSERT_NE(topPopUp<PassPanel>(), nullptr);
        type("sesame");
        tapText("OK");
        waitForSlide();
        EXPECT_EQ(board().sceneElements().size(), 3u);
        closeAll();
    }

    /// Over the template that is open, as it was first saved.
    void saveKeptTemplateAgain()
    {
        openSaveDialog();
        fillIn("Kept", "sesame");
        if (const Check* publishing = find<Check>(topPopUp<SavePanel>()); publishing->isSelected())
            tap(publishing);
        tapText(loc("SAVE_TMPL"));
        EXPECT_EQ(takeToast(), loc("WND_CONGRAT_SAVED"));
        closeDialog();
        closeAll();
    }

    /// Each save adds the board's picture to the photos, which the fake device keeps for a test to see.
    void forgetPhotos() { device.addedPhotos.clear(); }

    template <typename T>
    T* firstOf() const
    {
        return board().childrenOfType<T>().front();
    }
};

/// Makes the rounds, and expects to find after the last what there was after the first.
void expectNoGrowth(const std::function<void()>& round)
{
    const int rounds = std::max(kRounds, qEnvironmentVariableIntValue("PICTUREBOARD_GROWTH_ROUNDS"));
    ASSERT_NO_FATAL_FAILURE(round());
    const Census afterFirst;

    for (int number = 2; number <= rounds; ++number) {
        SCOPED_TRACE("Round " + std::to_string(number));
        ASSERT_NO_FATAL_FAILURE(round());
    }
    EXPECT_EQ(Census(), afterFirst);
}

// The board keeps its elements from round to round, so that what a screen leaves on them adds up as well.
TEST(NoGrowth, EveryScreenOpenedAgainLeavesNothingBehind)
{
    Visitor app;
    expectNoGrowth([&] { app.visitEveryScreen(); });
}

// The tutorial and the template replace the elements, and with them whatever other screens left on them, so
// they have rounds of their own.
TEST(NoGrowth, NewBoardsLeaveNothingBehind)
{
    Visitor app;
    expectNoGrowth([&] { app.startNewBoards(); });
}

}  // namespace
}  // namespace pictureboard
