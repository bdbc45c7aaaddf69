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
#include "drawing/strokes/TextureLine.h"
#include "platform/Background.h"
#include "platform/ImageLoading.h"
#include "platform/Storage.h"
#include "platform/device/Device.h"
#include "services/DailyReminder.h"
#include "services/LinkLists.h"
#include "services/SoundManager.h"
#include "theme/MyTheme.h"

#include <QFileInfo>

#include <future>

namespace pictureboard {
namespace {

/// Lets the full progress bar be seen.
constexpr double kPauseBeforeData = 0.15;
/// Long enough to read a path.
constexpr double kPathNoticeTime = 8;
constexpr auto kFontFolder = "assets/fonts";
constexpr auto kParticleFolder = "assets/particles";
constexpr auto kSplash = "assets/start/splash.jpg";

QString iconFolder(int scale = Main::APP_SCALE)
{
    return QString("assets/icons/%1x").arg(scale);
}

/// The copy of the splash that shows it at least at its own size.
QString splashAddress()
{
    return sharpCopy(kSplash, Main::stageSize());
}

QString tipPictureAddress()
{
    return atScale("assets/start/atlas.png", Main::APP_SCALE);
}

/// Cut on this thread, where the largest side that OpenGL takes is known.
Result<TextureAtlas> cutTips(const Result<QImage>& picture)
{
    if (!picture)
        return picture.failure();
    const QString descriptionAddress = atScale("assets/start/atlas.xml", Main::APP_SCALE);
    const auto description = readFile(descriptionAddress);
    if (!description)
        return description.failure();
    auto atlas = TextureAtlas::cut(*picture, *description, tipPictureAddress());
    if (!atlas)
        return Failure{descriptionAddress + ": " + atlas.failure().message, atlas.failure().cause};
    return atlas;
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

void Startup::readAhead()
{
    m_readingAhead = true;
    auto splash = std::make_shared<std::packaged_task<Result<QImage>()>>(
        [address = splashAddress()] { return readImage(address); });
    m_splash = splash->get_future();
    sharedWorkers().start(
        this, [splash] { (*splash)(); }, [] {});
    loadAssets();
    sharedWorkers().start(this, prepareSystemFonts, [this] {
        m_fontsPrepared = true;
        showPreloaderWhenReady();
    });
    runInBackground(
        this, [address = tipPictureAddress()] { return readImage(address); },
        [this](const Result<QImage>& picture) {
            m_tipPicture = picture;
            showPreloaderWhenReady();
        });
}

void Startup::start()
{
    if (!m_readingAhead)
        readAhead();
    m_started = true;
    showSplash();
    linkLists().requestFeed();
    showPreloaderWhenReady();
}

void Startup::showSplash()
{
    // Nothing depends on the splash, so the start goes on without it.
    if (const auto picture = m_splash.get())
        show<Image>(Texture::fromFile(*picture, splashAddress()))->setSize(Main::stageSize());
}

void Startup::showPreloaderWhenReady()
{
    if (!m_started || !m_fontsPrepared || !m_tipPicture || m_preloader || m_failed)
        return;
    if (const auto shown = showPreloader(); !shown)
        fail(shown.failure());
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
    const auto tips = cutTips(*m_tipPicture);
    m_tipPicture.reset();
    if (!tips)
        return tips.failure();

    if (const auto found = findAssets(); !found)
        return found;
    m_preloader = show<Preloader>(*tips);
    m_preloader->setProgress(m_assetProgress);
    if (m_assetsLoaded)
        assetsLoaded(*m_assetsLoaded);
    return {};
}

void Startup::loadAssets()
{
    const auto progress = [this](double ratio) {
        m_assetProgress = ratio;
        if (m_preloader)
            m_preloader->setProgress(ratio);
    };
    assets().load({iconFolder(), kParticleFolder}, this, progress, [this](const Result<>& loaded) {
        holdLinePaints();
        m_assetsLoaded = loaded;
        if (m_preloader)
            assetsLoaded(loaded);
    });
    // For the few pictures that a stage of scale 1 shows larger than they are drawn for it.
    if (Main::APP_SCALE == 1)
        assets().setSharperFolder(iconFolder(1), iconFolder(2));
}

void Startup::assetsLoaded(const Result<>& loaded)
{
    if (loaded)
        frameClock().delayCall(this, kPauseBeforeData, [this] { loadData(); });
    else
        fail(loaded.failure());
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
