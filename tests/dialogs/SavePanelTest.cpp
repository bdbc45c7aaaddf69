/*
 * Checks how a board is saved and shared from the save panel, from the bare validation rules up to
 * taps on the whole form. The details typed in pass through objectionTo(), whose first objection
 * is shown as a toast; without one, the template lands in LoadData::userTemplates. Sharing goes to
 * a simulated device that records each share and can be told to fail. The last test measures the
 * form on several stage sizes.
 */
#include "dialogs/save/SavePanel.h"

#include "board/Board.h"
#include "controls/popups/Toast.h"
#include "data/LoadData.h"
#include "data/Loc.h"
#include "dialogs/save/SaveChecks.h"
#include "dialogs/save/SaveForm.h"
#include "kit/buttons/Check.h"
#include "kit/panels/PopUps.h"
#include "kit/text/TextInput.h"
#include "support/controls/Finding.h"
#include "support/controls/TestScreen.h"
#include "support/data/MainForTests.h"

namespace pictureboard {
namespace {

QString somePreview()
{
    return Main::LOCALE + LoadData::builtinTemplates[0].image;
}

// Adds a new board to the given screen and returns once the panel has settled, so callers can tap
// at once.
void showSavePanel(TestScreen& screen)
{
    popUps().showModal<SavePanel>(*screen.stage().add<Board>(), somePreview());
    screen.settle();
}

TEST(SavePanelTest, TheFirstFailingCheckIsTheObjection)
{
    const LoadedData data;
    const auto letters = [](int count) { return QString(count, u'я'); };
    // The password is judged first, then the title, then the description, so a 56 letter
    // description is reported only once the title passes. Accepted are 3 to 10 letters or none for
    // the password, 2 to 33 for the title and up to 55 for the description. A placeholder left as
    // the title counts as no title. Limits count letters, not UTF-8 bytes: 33 of these take 66
    // bytes.
    const std::pair<BoardDetails, QString> cases[] = {
        {{letters(2), "", ""}, ""},
        {{letters(33), letters(55), letters(10)}, ""},
        {{"  ", loc("INPUT_BOARD_DESC"), letters(3)}, ""},
        {{loc("INPUT_BOARD_NAME"), "", letters(2)}, "TOO_SHORT_PASS"},
        {{"", "", letters(11)}, "TOO_LONG_PASS"},
        {{loc("INPUT_BOARD_NAME"), letters(56), ""}, "NEED_TITLE"},
        {{letters(1), letters(56), ""}, "TOO_SHORT_TITLE"},
        {{letters(34), letters(56), ""}, "TOO_LONG_TITLE"},
        {{letters(2), letters(56), ""}, "TOO_LONG_DESC"},
    };
    for (const auto& [details, key] : cases)
        EXPECT_EQ(objectionTo(details).value_or(""), loc(key)) << key.toStdString();
}

TEST(SavePanelTest, PlaceholdersAreNeverSavedAndAPasswordHidesThePreview)
{
    TestScreen screen;
    showSavePanel(screen);
    EXPECT_FALSE(find<Check>()->isSelected()) << "there is no site";
    screen.tap(findText(loc("SAVE_TMPL")));
    EXPECT_EQ(find<Toast>()->text(), loc("NEED_TITLE"));
    screen.tap(find<Toast>());

    // In the order found, 0 is the title, 1 the description and 2 the password.
    const std::vector<TextInput*> inputs = findAll<TextInput>();
    const ImageLoader* preview = find<SaveForm>()->childrenOfType<ImageLoader>().at(0);
    screen.tap(inputs[2]);
    // One letter is enough to hide the preview, although a password that short could not be saved.
    screen.type("x");
    EXPECT_EQ(preview->source(), kProtectedPreview);
    screen.key(Qt::Key_Backspace);
    EXPECT_EQ(preview->source(), somePreview());

    screen.tap(inputs[0]);
    screen.type("Mine");
    screen.tap(findText(loc("SAVE_TMPL")));
    ASSERT_EQ(LoadData::userTemplates.size(), 1);
    EXPECT_EQ(LoadData::userTemplates[0].name, "Mine");
    // The description was never tapped, so nothing but an empty text may be stored for it.
    EXPECT_EQ(LoadData::userTemplates[0].desc, "");
    EXPECT_EQ(inputs[1]->text(), "");
}

TEST(SavePanelTest, EachEntrySharesTheBoardsPictureItsOwnWay)
{
    TestScreen screen;
    showSavePanel(screen);
    const auto choose = [&](const char* key) {
        screen.tap(findText(loc("SHARE_IT")));
        screen.advance(0.5);
        screen.tap(findText(loc(key)));
    };
    const std::pair<const char*, ShareChannel> entries[] = {
        {"SEND_MAIL", ShareChannel::Mail},
        {"FACEBOOK", ShareChannel::SocialPhoto},
        {"TWITTER", ShareChannel::ShortMessage},
        {"SEND_ANY", ShareChannel::ShareSheet},
    };
    for (const auto& [key, channel] : entries) {
        choose(key);
        ASSERT_EQ(screen.device.shares.size(), 1) << key;
        // Taking the share out empties the list, which lets the next round expect exactly one
        // again.
        const auto share = screen.device.shares.takeLast();
        EXPECT_EQ(share.channel, channel);
        EXPECT_FALSE(share.content.picture.isNull());
        EXPECT_EQ(find<Toast>()->type(), NotifType::Success);
        screen.tap(find<Toast>());
    }

    // The loop ended with SEND_ANY, so it is still the picked entry and choosing it again shares
    // nothing. SEND_MAIL differs from it and does reach the device. Reordering the entries above
    // would break both steps.
    choose("SEND_ANY");
    EXPECT_TRUE(screen.device.shares.isEmpty()) << "it was picked already";
    screen.device.shareOutcome = ShareOutcome::Unavailable;
    choose("SEND_MAIL");
    EXPECT_EQ(find<Toast>()->text(), loc("EMAIL_NOT_AVAILABLE"));
}

TEST(SavePanelTest, TheFormFitsEveryStage)
{
    for (const QSize size : {kStageSizes[0], QSize(1024, 500), kStageSizes[1], kStageSizes[2]}) {
        TestScreen screen(size, size.width() == 1280 ? "en" : "ru");
        // Set before the panel is shown, so the form is built with it. The 1280 wide stage runs in
        // English without a template, the others in Russian with one.
        MainForTests::run().TEMPLATE = size.width() == 1280 ? std::nullopt : std::optional<QString>("open");
        showSavePanel(screen);
        screen.saveShot("save");
        const SaveForm* form = find<SaveForm>();
        // Bounds are taken in the form's own coordinates, hence the comparison with its height and
        // not with the stage's.
        for (const Control* control : findAll<Control>(form))
            EXPECT_LE(control->boundsIn(form).bottom(), form->height()) << size.width();

        screen.tap(findText(loc("SHARE_IT")));
        screen.advance(0.5);
        screen.saveShot("share");
    }
}

}  // namespace
}  // namespace pictureboard
