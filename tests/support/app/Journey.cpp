/*
 * Runs the application inside a test, one Startup at a time: a launch builds it, hands its window
 * to the inherited stage driver, and time is then advanced until the drawer exists or the start
 * fails. Settings, home, device and site outlive each run, so a restart finds what the last run
 * left. Taps on menus go through the drawer and so need a start that succeeded.
 */
#include "support/app/Journey.h"

#include "app/menus/MainDrawer.h"
#include "app/menus/MainMenu.h"
#include "data/LoadData.h"
#include "display/time/Random.h"
#include "kit/lists/ItemRenderer.h"
#include "kit/lists/ListBase.h"
#include "kit/panels/Accordion.h"
#include "support/data/MainForTests.h"
#include "support/platform/Waiting.h"

namespace pictureboard {

Journey::Journey(const Launch& launch)
    : settings(launch)
{
    // A fixed seed, set before the first start, lets a journey repeat itself.
    seedRandom(1);
    if (settings.withSite)
        site.emplace();
    if (!settings.firstStart)
        countEarlierStart();
    restart();
}

// Loads the data once without a Startup. Locale and stage measure are set by hand here because
// launch() has not run yet.
void Journey::countEarlierStart()
{
    MainForTests::edition().LOCALE = settings.locale;
    Main::measure(stageFor(settings.size, Startup::kSmallestStage));
    EXPECT_TRUE(
        await([this](QObject* context, auto done) { LoadData::start(device.version, context, done); }));
    Main::reset();
}

void Journey::quit()
{
    m_startup.reset();
}

void Journey::launch()
{
    // The emplace below would also destroy the old run, but only after the locale had changed
    // under it.
    quit();
    MainForTests::edition().LOCALE =
        settings.locale;  // Not setEdition(), whose build settings may name a real site.
    if (site)
        site->standIn();
    m_startup.emplace(settings.size);
    if (const auto opened = m_startup->window().gpu().open(); !opened)
        qFatal("%s", qUtf8Printable(opened.failure().message));
    drive(m_startup->window());
    m_startup->start();
}

Result<> Journey::start()
{
    launch();
    // Stays the answer when the wait ends with neither a drawer nor a reported failure.
    Failure failure{"The board does not come"};
    const QObject context;
    QObject::connect(&*m_startup, &Startup::failed, &context, [&](const QString& why) { failure = {why}; });
    advanceUntil([this] { return m_startup->drawer() || m_startup->hasFailed(); });
    return m_startup->drawer() ? Result<>() : failure;
}

void Journey::restart()
{
    const Result<> started = start();
    // Leaves only this method: the caller, even the constructor, goes on.
    ASSERT_TRUE(started) << started.failure().message.toStdString();
}

MainPage& Journey::page() const
{
    return drawer().page();
}

void Journey::tapText(const QString& text)
{
    // The texts are gathered before the tap, so a failure lists what could be seen then.
    SCOPED_TRACE(QString("Tapping \"%1\" among: %2").arg(text, shownTexts().join(" | ")).toStdString());
    tap(findText(text));
}

void Journey::tapIcon(const QString& textureName)
{
    SCOPED_TRACE("Tapping " + textureName.toStdString());
    tap(findIcon(textureName));
}

void Journey::tapRow(ListBase& list, int index)
{
    list.scrollToItem(index);
    settle();
    tap(list.rendererAt(index));
}

void Journey::openMenu(Menu menu)
{
    if (!drawer().isOpen()) {
        tap(page().menu().drawerButton());
        waitForSlide();
    }
    ASSERT_TRUE(drawer().isOpen());
    // The values of Menu double as header indices, so both must keep the same order.
    if (const auto* accordion = find<Accordion>(&drawer()); accordion->openIndex() != int(menu)) {
        tap(accordion->header(int(menu)));
        waitForSlide();
    }
}

void Journey::pick(MenuCommand command)
{
    const auto items = menuItems();
    // The command must be among menuItems(), as the result is dereferenced unchecked.
    const MenuItem wanted = *std::ranges::find(items, command, &MenuItem::command);
    ASSERT_NO_FATAL_FAILURE(openMenu(wanted.menu));

    for (auto* list : findAll<List<MenuItem>>(&drawer())) {
        for (int index = 0; index < list->count(); ++index) {
            if (list->item(index).command != command)
                continue;
            tapRow(*list, index);
            // Ends both loops, so the failure below is reached only when no list has the command.
            return waitForSlide();
        }
    }
    FAIL() << "The menu does not offer " << wanted.text.toStdString();
}

}  // namespace pictureboard
