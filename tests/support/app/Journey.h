#pragma once

#include "app/MainPage.h"
#include "app/start/Startup.h"
#include "board/Board.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "kit/panels/PopUps.h"
#include "support/controls/Finding.h"
#include "support/display/TestStage.h"
#include "support/platform/FakeDevice.h"
#include "support/platform/TemporaryHome.h"
#include "support/services/StandInSite.h"

namespace pictureboard {

class ListBase;

/// How a journey's application is started.
struct Launch {
    QSize size{1280, 800};
    QString locale = "en";
    bool firstStart = false;  ///< Otherwise it has run once before, so no tutorial plays.
    /// The site begins empty. Its symbol of the day is asked for at the start: add samples, then restart().
    bool withSite = false;
};

/// The whole application on a temporary home, used as a person would. It begins at the board.
///
///     Journey app({.locale = "ru"});
///     app.pick(MenuCommand::ClearBoard);
///     app.tapText(loc("CANCEL"));
///     EXPECT_EQ(app.topPopUp(), nullptr);
class Journey : public StageDriver {
public:
    explicit Journey(const Launch& launch = {});

    /// Ends the run as closing the window does.
    void quit();
    /// Begins a run and leaves it at the splash.
    void launch();
    /// Begins a run and waits for the board, or for the reason why it does not come.
    Result<> start();
    /// Starts again on the same home and device, and fails the test if the board does not come.
    void restart();

    MainDrawer& drawer() const { return *m_startup->drawer(); }
    MainPage& page() const;
    Board& board() const { return page().board(); }

    /// The topmost pop-up of a kind, or null.
    template <typename T = DisplayObject>
    T* topPopUp() const
    {
        for (const auto all = popUps().all(); DisplayObject * popUp : all | std::views::reverse) {
            if (auto* match = dynamic_cast<T*>(popUp))
                return match;
        }
        return nullptr;
    }

    /// These tap the topmost match, and fail the test when there is none or it is covered.
    void tapText(const QString& text);
    void tapIcon(const QString& textureName);
    /// Scrolls the list to its row and taps it.
    void tapRow(ListBase& list, int index);

    /// Taps the menu button and a menu's header, as far as that is needed to see the menu.
    void openMenu(Menu menu);
    /// Opens the command's menu, scrolls to its row, taps it and waits while a dialog slides in.
    void pick(MenuCommand command);
    /// Long enough for the drawer or a dialog to slide in or out.
    void waitForSlide() { advance(0.5); }
    /// How many sounds can be heard now.
    int soundCount() { return int(device.mixer().playingCount()); }

    Launch settings;  ///< A change holds from the next start.
    TemporaryHome home;
    FakeDevice device;
    std::optional<StandInSite> site;

private:
    void countEarlierStart();

    std::optional<Startup> m_startup;
};

}  // namespace pictureboard
