#pragma once

#include "display/StageWindow.h"
#include "platform/Result.h"

#include <QImage>
#include <QPointer>

#include <future>

namespace pictureboard {

class MainDrawer;
class Preloader;
class StyleSheet;

/// One run of the application. It owns the window and leads it from the splash, through the preloader, to the
/// board. Its end finishes the pending writes and leaves nothing behind, so that another run can follow.
///
/// There must be a device, and Main must know its edition.
class Startup : public QObject {
    Q_OBJECT

public:
    /// The smallest stage that every screen has room on. A smaller window shows it as large as it fits, as a
    /// turned window shows its stage.
    static constexpr QSize kSmallestStage{640, 400};

    /// The size of the window in pixels of the screen; the stage is at least the smallest.
    explicit Startup(QSize window);
    ~Startup() override;

    StageWindow& window() { return *m_window; }

    /// Asks workers for what takes long to read: the splash, the system's fonts, the tips' picture and the
    /// assets. Called before the window and OpenGL open, it lets them come meanwhile; start() calls it where
    /// it has not been called.
    void readAhead();
    /// Shows the splash. Everything else follows as what it needs arrives.
    void start();

    /// The drawer with the board screen; null until they are shown.
    MainDrawer* drawer() const { return m_drawer; }
    bool hasFailed() const { return m_failed; }

signals:
    /// A file that the application needs cannot be read. The reason names it, and is on the screen too.
    void failed(const QString& reason);

private:
    void showSplash();
    /// Once the splash is up and the fonts and the tips' picture have come, so that the splash shows only for
    /// as long as they take.
    void showPreloaderWhenReady();
    Result<> showPreloader();
    void loadAssets();
    /// The asset queue is done when the preloader shows it done, and the pause before the data begins then.
    void assetsLoaded(const Result<>& loaded);
    void loadData();
    void showBoard();
    void fail(const Failure& failure);
    /// Puts a screen in the place of the one that is shown.
    template <typename Screen, typename... Arguments>
    Screen* show(Arguments&&... arguments);

    std::unique_ptr<StyleSheet> m_theme;
    std::optional<StageWindow> m_window;
    DisplayObject* m_screen = nullptr;
    bool m_readingAhead = false;
    bool m_fontsPrepared = false;
    bool m_started = false;
    std::future<Result<QImage>> m_splash;
    std::optional<Result<QImage>> m_tipPicture;
    QPointer<Preloader> m_preloader;
    double m_assetProgress = 0;
    std::optional<Result<>> m_assetsLoaded;
    MainDrawer* m_drawer = nullptr;
    bool m_failed = false;
};

}  // namespace pictureboard
