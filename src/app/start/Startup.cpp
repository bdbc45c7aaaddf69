#include "app/start/Startup.h"

#include "app/menus/MainDrawer.h"
#include "app/start/FailureScreen.h"
#include "app/start/Preloader.h"
#include "controls/popups/Toast.h"
#include "data/LoadData.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "data/PictureScale.h"
#include "display/Image.h"
#include "display/assets/AssetStore.h"
#include "display/assets/TextureAtlas.h"
#include "display/text/FontLibrary.h"
#include "display/time/Clock.h"
#include "platform/Background.h"
#include "platform/ImageLoading.h"
#include "platform/Storage.h"
#include "platform/device/Device.h"
#include "services/DailyReminder.h"
#include "services/LinkLists.h"
#include "services/SoundManager.h"
#include "theme/MyTheme.h"

#include <QFileInfo>

namespace pictureboard {
namespace {

/// Lets the full progress bar be seen.
constexpr double kPauseBeforeData = 0.15;
/// Long enough to read a path.
constexpr double kPathNoticeTime = 8;
constexpr auto kFontFolder = "assets/fonts";
constexpr auto kParticleFolder = "assets/particles";

QString iconFolder(int scale = Main::APP_SCALE)
{
    return QString("assets/icons/%1x").arg(scale);
}

/// The asset store takes what its folders hold, so it cannot tell that one of these is gone.
Result<> findAssets()
{
    QStringList needed{QString(kParticleFolder) + "/fireworks.xml"};
    for (const char* file :
         {"controls.xml", "drawing.xml", "games.xml", "font-tiles.xml", "checker_png.png", "stroke_png.png"})
        needed << iconFolder() + '/' + file;

    const auto lost = std::ranges::find_if_not(needed, fileExists);
    return lost == needed.end() ? Result<>() : Failure{*lost + " is missing", FailureCause::Missing};
}

/// Names each place where the storage folder holds something other than a file of its own, in a toast of its
/// own after the one before, so that no name hides another.
class PlacesInTheWayNotice : public QObject {
public:
    explicit PlacesInTheWayNotice(QObject* parent)
        : QObject(parent)
    {
        tellOfPlacesInTheWay(this, [this](const QStringList& places) {
            m_untold += places;
            if (!m_shown)
                showNext();
        });
    }

private:
    void showNext()
    {
        if (m_untold.isEmpty())
            return;
        m_shown = showToast(loc("NOT_A_FILE_LEFT_ALONE").arg(m_untold.takeFirst()), NotifType::Caution,
                            kPathNoticeTime);
        connect(m_shown, &Disposable::disposing, this, &PlacesInTheWayNotice::showNext, Qt::QueuedConnection);
    }

    QStringList m_untold;
    Guard<Toast> m_shown;
};

}  // namespace

Startup::Startup(QSize window)
    : m_window(std::in_place, stageFor(window, kSmallestStage), window)
{
    Main::measure(m_window->stage().size());
}

Startup::~Startup()
{
    m_window.reset();
    sounds().destroy();
    assets().clear();
    sharedWorkers().finish();
    Main::reset();
}

template <typename Screen, typename... Arguments>
Screen* Startup::show(Arguments&&... arguments)
{
    if (m_screen)
        m_screen->dispose();
    // At the bottom, under any pop-ups that it opens.
    auto* screen =
        m_window->stage().addChild(std::make_unique<Screen>(std::forward<Arguments>(arguments)...), 0);
    m_screen = screen;
    return screen;
}

void Startup::start()
{
    showSplash();
    linkLists().requestFeed();
    frameClock().delayCall(this, 0, [this] {
        if (const auto shown = showPreloader(); !shown)
            fail(shown.failure());
    });
}

void Startup::showSplash()
{
    // Nothing depends on the splash, so the start goes on without it.
    const QString address = sharpCopy("assets/start/splash.jpg", Main::stageSize());
    if (const auto picture = readImage(address))
        show<Image>(Texture(*picture, address))->setSize(Main::stageSize());
}

Result<> Startup::showPreloader()
{
    // The fonts first, so that a failure screen is drawn in the interface font whenever it can be.
    if (const auto typefaces = fonts().load(kFontFolder); !typefaces)
        return typefaces;
    if (const auto texts = Loc::load(); !texts)
        return texts;
    const auto skins = SkinAtlas::read();
    if (!skins)
        return skins.failure();
    m_theme = std::make_unique<MyTheme>(*skins);
    const auto tips = TextureAtlas::read(atScale("assets/start/atlas.png", Main::APP_SCALE),
                                         atScale("assets/start/atlas.xml", Main::APP_SCALE));
    if (!tips)
        return tips.failure();

    if (const auto found = findAssets(); !found)
        return found;
    loadAssets(*show<Preloader>(*tips));
    return {};
}

void Startup::loadAssets(Preloader& preloader)
{
    assets().load({iconFolder(), kParticleFolder}, &preloader,
                  std::bind_front(&Preloader::setProgress, &preloader), [this](const Result<>& loaded) {
                      if (loaded)
                          frameClock().delayCall(this, kPauseBeforeData, [this] { loadData(); });
                      else
                          fail(loaded.failure());
                  });
    // For the few pictures that a stage of scale 1 shows larger than they are drawn for it.
    if (Main::APP_SCALE == 1)
        assets().setSharperFolder(iconFolder(1), iconFolder(2));
}

void Startup::loadData()
{
    LoadData::start(device().applicationVersion(), this, [this](const Result<>& loaded) {
        if (loaded)
            showBoard();
        else
            fail(loaded.failure());
    });
}

void Startup::showBoard()
{
    m_drawer = show<MainDrawer>();
    scheduleDailyReminder(this);
    const QString readOnly = LoadData::readOnlyPlace;
    if (!readOnly.isEmpty()) {
        const char* key = QFileInfo(readOnly).isDir() ? "READ_ONLY_DATA" : "READ_ONLY_FILE";
        showToast(loc(key).arg(readOnly), NotifType::Error, kPathNoticeTime);
    }
    new PlacesInTheWayNotice(this);
    if (const QString unannounced = LoadData::unannouncedPlace; !unannounced.isEmpty())
        showToast(loc("UNUSED_FILES_KEPT").arg(unannounced), NotifType::Caution, kPathNoticeTime);
}

void Startup::fail(const Failure& failure)
{
    m_failed = true;
    auto* screen = show<FailureScreen>(failure);
    connect(screen, &FailureScreen::quitTapped, this, [] { device().exit(); });
    connect(&m_window->stage(), &Stage::backPressed, this, [] { device().exit(); });
    emit failed(failure.message);
}

}  // namespace pictureboard
