// Random use of the whole application, with the stand-in site, from seeds that replay it. The short run here
// is a few thousand events; a long one goes by hand, best in the sanitizer build, with two variables:
//
//     PICTUREBOARD_MONKEY_SEEDS=1-40 PICTUREBOARD_MONKEY_EVENTS=25000 build/sanitize/journeys-tests
//         --gtest_filter='RandomUse.*'
//
// SEEDS is one seed or a range of them and EVENTS the events for each, on a new home. A long run also checks
// that every screen was reached. A failure names the seed and the event: run that seed alone to replay it,
// with PICTUREBOARD_MONKEY_TELL=1 to print every event as it is done. A crash or a hang prints the same.

#include "app/menus/MainDrawer.h"
#include "data/stores/Installation.h"
#include "platform/SqlSession.h"
#include "support/app/Monkey.h"

#include <atomic>
#include <condition_variable>
#include <thread>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define PICTUREBOARD_ASAN
#endif
#endif

namespace pictureboard {
namespace {

/// The short run: a new user in Russian on a small stage, and one who has been here before.
constexpr unsigned kShortFirstSeed = 3;
constexpr unsigned kShortLastSeed = 4;
constexpr int kShortEvents = 1000;
/// Longer than the slowest event under the sanitizers.
constexpr auto kHang = std::chrono::minutes(3);

/// What a long run has to reach.
const QStringList kScreens{
    "InformationLinks",
    "InformationPanel",
    "AffirmationMyPanel",
    "AffirmationPanel",
    "AlertPanelTwoButtons",
    "MeditationPanel",
    "BackgroundPanel",
    "Callout",
    "CloudGame",
    "ColorPicker",
    "CropPanel",
    "DrawPanel",
    "FiltersPanel",
    "LayoutGroup",
    "LinePanel",
    "NewSymbolPanel",
    "Toast",
    "OptionPanel",
    "SavePanel",
    "ScreenPreloader",
    "SearchPanel",
    "SimpleTextPanel",
    "SprayPanel",
    "SymbolPanel",
    "TemplatePanel",
    "TextPanel",
    "UserSymbolPanel",
    "VotePanel",
    "WebTemplatePanel",
    "WheelGame",
};

const std::array kSizes{QSize(1280, 800), QSize(800, 480), QSize(2560, 1600)};

struct Plan {
    unsigned firstSeed = kShortFirstSeed;
    unsigned lastSeed = kShortLastSeed;
    int events = kShortEvents;
    bool isLong = false;
    bool tells = false;
};

Plan readPlan()
{
    Plan plan;
    if (const QString seeds = qEnvironmentVariable("PICTUREBOARD_MONKEY_SEEDS"); !seeds.isEmpty()) {
        plan.firstSeed = seeds.section('-', 0, 0).toUInt();
        plan.lastSeed = seeds.contains('-') ? seeds.section('-', 1, 1).toUInt() : plan.firstSeed;
        plan.isLong = true;
    }
    if (const int events = qEnvironmentVariableIntValue("PICTUREBOARD_MONKEY_EVENTS"); events > 0) {
        plan.events = events;
        plan.isLong = true;
    }
    plan.tells = qEnvironmentVariableIsSet("PICTUREBOARD_MONKEY_TELL");
    return plan;
}

/// Where the run is, for a crash or a hang to print.
std::atomic<unsigned> g_seed;
std::atomic<int> g_event;

void printWhere()
{
    std::fprintf(stderr, "\nRandom use stopped at seed %u, event %d\n", g_seed.load(), g_event.load());
}

/// Ends the process when no event has ended for so long.
class Watchdog {
public:
    Watchdog()
        : m_thread([this] { watch(); })
    {
#ifdef PICTUREBOARD_ASAN
        __sanitizer_set_death_callback(printWhere);
#endif
    }

    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_ended = true;
        }
        m_wake.notify_one();
        m_thread.join();
#ifdef PICTUREBOARD_ASAN
        __sanitizer_set_death_callback(nullptr);
#endif
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        for (int last = -1; !m_ended; last = g_event) {
            if (!m_wake.wait_for(lock, kHang, [this] { return m_ended; }) && g_event == last) {
                printWhere();
                std::fprintf(stderr, "It hangs\n");
                std::abort();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_ended = false;
    std::thread m_thread;
};

testing::AssertionResult isSound(const QString& databasePath)
{
    SqlSession session(databasePath);
    const auto findings = session.query("PRAGMA integrity_check");
    if (!findings)
        return testing::AssertionFailure() << findings.failure().message.toStdString();
    if (const QString finding = findings->value(0).value(0).toString(); finding != "ok")
        return testing::AssertionFailure() << finding.toStdString();
    return testing::AssertionSuccess();
}

/// One seed on a new home: a new user in the odd ones, which run in Russian, on a stage of one of kSizes.
void runSeed(unsigned seed, const Plan& plan, std::set<QString>& reached)
{
    g_seed = seed;
    g_event = 0;
    SCOPED_TRACE(QString("Seed %1").arg(seed).toStdString());
    const bool odd = seed % 2 != 0;
    const QSize size = kSizes.at(seed % kSizes.size());
    Journey app({.size = size, .locale = odd ? "ru" : "en", .firstStart = odd, .withSite = true});
    app.site->content.addSamples();
    app.restart();
    app.device.photoToPick = app.home.pictures() + "/photo.png";
    QDir().mkpath(app.home.pictures());
    solidImage({900, 600}, QColor(40, 120, 200)).save(*app.device.photoToPick);

    Monkey monkey(app, seed);
    for (int event = 0; event < plan.events; ++event) {
        g_event = event;
        monkey.act();
        if (plan.tells)
            std::fprintf(stderr, "%u/%d: %s, under %s\n", seed, event, qPrintable(monkey.lastAct()),
                         app.topPopUp() ? app.topPopUp()->metaObject()->className()
                                        : (app.drawer().isOpen() ? "drawer" : "nothing"));
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "Replay with seed " << seed << ", up to event " << event << ": "
                          << monkey.lastAct().toStdString();
            break;
        }
    }
    reached.insert(monkey.reachedScreens().begin(), monkey.reachedScreens().end());

    app.quit();
    EXPECT_TRUE(isSound(Installation{.locale = app.settings.locale}.userDatabasePath()));
}

TEST(RandomUse, NothingBreaksTheApplication)
{
    const Plan plan = readPlan();
    const Watchdog watchdog;
    std::set<QString> reached;
    for (unsigned seed = plan.firstSeed; seed <= plan.lastSeed && !HasFailure(); ++seed)
        runSeed(seed, plan, reached);

    QStringList missed = kScreens;
    missed.removeIf([&](const QString& screen) { return reached.contains(screen); });
    std::fprintf(stderr, "Reached %lld of %lld screens%s%s\n", kScreens.size() - missed.size(),
                 kScreens.size(), missed.isEmpty() ? "" : "; not ", qPrintable(missed.join(' ')));
    if (plan.isLong) {
        EXPECT_TRUE(missed.isEmpty());
    }
}

}  // namespace
}  // namespace pictureboard
