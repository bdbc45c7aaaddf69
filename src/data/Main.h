#pragma once

#include "data/Option.h"
#include "platform/Rgb.h"

#include <QSize>
#include <QStringList>

#include <chrono>
#include <optional>

namespace pictureboard {

/// The three tones in which a menu and its dialogs are painted.
struct ColorFamily {
    Rgb menu;
    Rgb header;
    Rgb bg;
};

/// Where the colour picker's sliders stand.
struct ColorMix {
    double hue = 0;
    double tone = 50;  ///< Saturation and brightness in one.
};

enum class DrawMode { Line, Spray };
enum class WebMode { Symbol, Template };

/// The application's configuration and shared state, read directly on the application's thread.
struct Main {
    Main() = delete;

    /// Chooses "en" or "ru" and takes that edition's build settings.
    static void setEdition(const QString& locale);
    /// Computes the layout metrics.
    static void measure(QSize stage);
    static QSize stageSize() { return {STAGE_WIDTH, STAGE_HEIGHT}; }
    /// Closes the databases and forgets everything, so that the application can be started again.
    static void reset();

    /// Sets an option's mirror and stores it; nobody waits for the write or learns of its failure.
    static void saveOpt(Option option, const QVariant& value);
    /// The same for several options, which are stored together.
    static void saveOpts(const OptionValues& values);
    /// Stores the STARTS_… counters.
    static void saveStarts();
    /// Stores CLOUD_SCORE.
    static void saveScore();

    // The edition and its build settings. An empty address means that there is nobody to contact.
    static inline QString LOCALE = "en";
    static inline const QString STORE = "google";
    static inline const QString AD_ID = "11";  ///< This application's own row in the promotion feed.
    static inline QString APP_URL;             ///< Its page in the store.
    static inline QString ASSETS_URL;          ///< The maker's site, without a closing slash.
    static inline QString AD_XML_URL;          ///< The promotion feed's folder, with a closing slash.
    static inline QString AD_IMAGE_URL;        ///< The folder of the feed's icons, likewise.
    static inline QString CONTACT_MAIL;
    static inline QString FACEBOOK_APP_ID;
    static inline QString SEARCH_URL;  ///< The image search service, without a closing slash.
    static inline QString SEARCH_KEY;
    static inline QString SEARCH_ENGINE;
    static inline QStringList OTHER_APPS;  ///< Each is "name|description|icon file|store page".
    static inline QString GUIDE_VIDEO_URL;
    static inline QString WEIGHT_VIDEO_URL;
    static inline QString LOVE_VIDEO_URL;

    // Layout metrics.
    static inline int APP_SCALE = 1;
    static inline double GAP = 10;
    static inline double SMALL_VERY_FONT_SIZE = 10;
    static inline double SMALL_FONT_SIZE = 11;
    static inline double MIDDLE_FONT_SIZE = 18;
    static inline double BIG_FONT_SIZE = 24;
    static inline int STAGE_WIDTH = 1024;
    static inline int STAGE_HEIGHT = 768;
    static inline int HEADER_HEIGHT = 88;
    static inline int SIZE_SYMBOL = 128;
    static inline int SIZE_ICON = 64;

    // Fixed values.
    static constexpr int TEMPLATE_W = 1024;  ///< The stage that built-in templates are laid out for.
    static constexpr int TEMPLATE_H = 768;
    static constexpr int MAX_BACKGROUND = 22;  ///< One past the last; they are numbered from 1.
    static constexpr int MAX_PATTERNS = 22;    ///< Likewise.
    static constexpr int BADGE_CATEGORY = 12;  ///< The position of the first category of badges.
    static constexpr std::chrono::milliseconds INTERVAL_REMOVE_PICTURE = std::chrono::seconds(10);
    static constexpr int MAX_SEARCH_TIMES_PRO = 20;
    static constexpr std::chrono::milliseconds SEARCH_INTERVAL = std::chrono::days(1);
    static constexpr struct {
        ColorFamily pink, green, blue;
    } COLORS{.pink = {0x976FD9, 0xD9CAF1, 0xF0EBFA},
             .green = {0x7BAB34, 0xE1EFCB, 0xF0F7E6},
             .blue = {0x4493C8, 0xCCE2F0, 0xEBF3FA}};
    static inline const QStringList FONTS{"Arial",  "Times", "Courier New", "lobster", "cartoon", "gold",
                                          "impact", "beast", "hortensia",   "iceage",  "irina",   "script"};

    // Mirrors of the options row: change them through saveOpt().
    static inline QString BG = "9.jpg";
    static inline QString LAST_VISIT;
    static inline bool MULTITOUCH = false;
    static inline bool GUARDLINE = true;
    static inline bool MUSIC = true;
    static inline int ANIM_SPEED = 10;
    static inline DrawMode MODE = DrawMode::Line;
    static inline QString LAST_LINE = "tex_1";
    static inline QString LAST_PATTERN = "pt_4";
    static inline int LEFT_LINE = 3;
    static inline int RIGHT_LINE = 1;
    static inline bool MODE_LINE = false;  ///< Whether the texture repeats along the line.
    static inline int SIZE_LINE = 11;
    static inline double PAT_SIZE_1 = 11;    ///< Stamp size.
    static inline double PAT_SIZE_2 = 11;    ///< Dispersion.
    static inline double PAT_SIZE_3 = 0.05;  ///< Density.
    static inline bool PAT_ROTATE = true;
    static inline bool PAT_CHANGE_SIZE = true;
    static inline int LAST_SELECTED_CATEGORY = -1;
    static inline int LAST_SELECTED_CATEGORY_AFF = -1;
    static inline std::chrono::milliseconds SEARCH_LIMIT{0};  ///< When the current search window began.
    static inline int SEARCH_TIMES = 0;

    // Packed counters: set one, then call saveStarts() or saveScore(). A hint's is 1 once it was shown.
    static inline int STARTS_SEARCH = 0;
    static inline int STARTS_WEBTEMPLATE = 0;
    static inline int STARTS_ANIMATOR = 0;
    static inline int STARTS_PUSHES = 0;
    static inline int STARTS_APP = 0;  ///< The number of starts, this one included.
    static inline int STARTS_CLOUDGAME = 0;
    static inline int CLOUD_SCORE = 0;

    // The state of one run.
    static inline std::optional<QString> TEMPLATE;  ///< The uid of the user template that is open, if one is.
    static inline int LAST_SELECTED_SYMBOL = -1;
    static inline int LAST_SYMBOL_PAGE = 0;
    static inline int LAST_TEMPLATE_PAGE = 0;
    static inline WebMode LAST_WEB_MODE = WebMode::Symbol;
    static inline std::optional<double>
        CHOSEN_THICKNESS;  ///< SIZE_LINE with its fraction, once it is chosen.
    static inline std::optional<ColorMix> LAST_COLOR_MIX;  ///< None until a slider has moved.
};

}  // namespace pictureboard
