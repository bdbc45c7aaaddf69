#pragma once

#include "data/BuildSettings.h"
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

    bool operator==(const ColorMix&) const = default;
};

enum class DrawMode { Line, Spray };
enum class WebMode { Symbol, Template };

/// The edition and its build settings. An empty address means that there is nobody to contact.
struct EditionSettings {
    QString LOCALE = builtEditions().first();
    QString APP_URL;       ///< Its page in the store.
    QString ASSETS_URL;    ///< The maker's site, without a closing slash.
    QString AD_XML_URL;    ///< The promotion feed's folder, with a closing slash.
    QString AD_IMAGE_URL;  ///< The folder of the feed's icons, likewise.
    QString CONTACT_MAIL;
    QString FACEBOOK_APP_ID;
    QString SEARCH_URL;  ///< The image search service, without a closing slash.
    QString SEARCH_KEY;
    QString SEARCH_ENGINE;
    QStringList OTHER_APPS;  ///< Each is "name|description|icon file|store page".
    QString GUIDE_VIDEO_URL;
    QString WEIGHT_VIDEO_URL;
    QString LOVE_VIDEO_URL;

    bool operator==(const EditionSettings&) const = default;
};

/// The sizes that screens are laid out with, which follow the stage.
struct LayoutMetrics {
    int APP_SCALE = 1;
    double GAP = 10;
    double SMALL_VERY_FONT_SIZE = 10;
    double SMALL_FONT_SIZE = 11;
    double MIDDLE_FONT_SIZE = 18;
    double BIG_FONT_SIZE = 24;
    int STAGE_WIDTH = 1024;
    int STAGE_HEIGHT = 768;
    int HEADER_HEIGHT = 88;
    int SIZE_SYMBOL = 128;
    int SIZE_ICON = 64;

    bool operator==(const LayoutMetrics&) const = default;
};

/// The values of the options row, as it was read or last saved.
struct OptionMirrors {
    QString BG = "9.jpg";
    QString LAST_VISIT;
    bool MULTITOUCH = false;
    bool GUARDLINE = true;
    bool MUSIC = true;
    int ANIM_SPEED = 10;
    DrawMode MODE = DrawMode::Line;
    QString LAST_LINE = "tex_1";
    QString LAST_PATTERN = "pt_4";
    int LEFT_LINE = 3;
    int RIGHT_LINE = 1;
    bool MODE_LINE = false;  ///< Whether the texture repeats along the line.
    int SIZE_LINE = 11;
    double PAT_SIZE_1 = 11;    ///< Stamp size.
    double PAT_SIZE_2 = 11;    ///< Dispersion.
    double PAT_SIZE_3 = 0.05;  ///< Density.
    bool PAT_ROTATE = true;
    bool PAT_CHANGE_SIZE = true;
    int LAST_SELECTED_CATEGORY = -1;
    int LAST_SELECTED_CATEGORY_AFF = -1;
    std::chrono::milliseconds SEARCH_LIMIT{0};  ///< When the current search window began.
    int SEARCH_TIMES = 0;

    // Packed counters. A hint's is 1 once it was shown.
    int STARTS_SEARCH = 0;
    int STARTS_WEBTEMPLATE = 0;
    int STARTS_ANIMATOR = 0;
    int STARTS_PUSHES = 0;
    int STARTS_APP = 0;  ///< The number of starts, this one included.
    int STARTS_CLOUDGAME = 0;
    int CLOUD_SCORE = 0;

    bool operator==(const OptionMirrors&) const = default;
};

/// What one run remembers and no file keeps.
struct RunState {
    std::optional<QString> TEMPLATE;  ///< The uid of the user template that is open, if one is.
    int LAST_SELECTED_SYMBOL = -1;
    int LAST_SYMBOL_PAGE = 0;
    int LAST_TEMPLATE_PAGE = 0;
    WebMode LAST_WEB_MODE = WebMode::Symbol;
    std::optional<double> CHOSEN_THICKNESS;  ///< SIZE_LINE with its fraction, once it is chosen.
    std::optional<ColorMix> LAST_COLOR_MIX;  ///< None until a slider has moved.

    bool operator==(const RunState&) const = default;
};

/// Everything of Main that changes, in groups whose defaults are those before the start.
struct MainState {
    EditionSettings edition;
    LayoutMetrics metrics;
    OptionMirrors options;
    RunState run;

    bool operator==(const MainState&) const = default;
};

/// The hints that are shown once, each with a counter of its own among the packed STARTS_… counters.
enum class Hint { Search, WebTemplate, Animator, Pushes, CloudGame };

/// The application's configuration and shared state, read directly on the application's thread.
///
/// What changes is one value, so that reset() sets it back in one assignment and neither a new field nor a
/// new group can be forgotten there. The rest of the program reads the fields through the names below, which
/// refer into the groups and cannot be written through. Each group has its named writers here, which keep its
/// rules themselves; the mirrors of the options row are written by that row's own code alone (OptionsRow).
class Main {
public:
    Main() = delete;

    // The edition.
    /// Chooses one of EDITIONS and takes its build settings. One that the build does not make ends the
    /// program with a line that names it.
    static void setEdition(const QString& locale);

    // The layout metrics.
    /// Computes the layout metrics for a stage of this size: called where the stage is measured.
    static void measure(QSize stage);
    static QSize stageSize() { return {STAGE_WIDTH, STAGE_HEIGHT}; }

    // The mirrors of the options row.
    /// Sets an option's mirror and stores it; nobody waits for the write or learns of its failure.
    static void saveOpt(Option option, const QVariant& value);
    /// The same for several options, which are stored together.
    static void saveOpts(const OptionValues& values);
    /// Counts this start in STARTS_APP, and stores the counters.
    static void countStart();
    /// Whether the hint is shown now for the first time; from then on it counts as shown, which is stored.
    static bool isFirstShowing(Hint hint);
    /// Keeps a sky game's score as CLOUD_SCORE, and stores it, if it beats the best one. Whether it did.
    static bool keepScoreIfBest(int score);

    // The state of one run.
    /// The user template that is open on the board now, if any.
    static void openTemplate(const std::optional<QString>& uid) { state.run.TEMPLATE = uid; }
    static void rememberSymbol(int index) { state.run.LAST_SELECTED_SYMBOL = index; }
    static void rememberWebMode(WebMode mode) { state.run.LAST_WEB_MODE = mode; }
    /// The page of the web browser's mode that is chosen now.
    static void rememberWebPage(int page);
    static void chooseThickness(double thickness) { state.run.CHOSEN_THICKNESS = thickness; }
    static void rememberColorMix(const ColorMix& mix) { state.run.LAST_COLOR_MIX = mix; }

    /// Closes the databases and forgets everything, so that the application can be started again.
    static void reset();
    static const MainState& current() { return state; }

private:
    friend struct OptionsWriter;
    friend struct MainForTests;  ///< In the tests' support, which sets any value.

    static void saveStarts();

    static inline MainState state;
    static inline EditionSettings& edition = state.edition;
    static inline LayoutMetrics& metrics = state.metrics;
    static inline OptionMirrors& options = state.options;
    static inline RunState& run = state.run;

public:
    // The edition and its build settings.
    static inline const QString& LOCALE = edition.LOCALE;
    /// The locales of every edition that the build makes, the first the default: content/editions.table.
    static inline const QStringList& EDITIONS = builtEditions();
    static inline const QString STORE = "google";
    static inline const QString AD_ID = "11";  ///< This application's own row in the promotion feed.
    static inline const QString& APP_URL = edition.APP_URL;
    static inline const QString& ASSETS_URL = edition.ASSETS_URL;
    static inline const QString& AD_XML_URL = edition.AD_XML_URL;
    static inline const QString& AD_IMAGE_URL = edition.AD_IMAGE_URL;
    static inline const QString& CONTACT_MAIL = edition.CONTACT_MAIL;
    static inline const QString& FACEBOOK_APP_ID = edition.FACEBOOK_APP_ID;
    static inline const QString& SEARCH_URL = edition.SEARCH_URL;
    static inline const QString& SEARCH_KEY = edition.SEARCH_KEY;
    static inline const QString& SEARCH_ENGINE = edition.SEARCH_ENGINE;
    static inline const QStringList& OTHER_APPS = edition.OTHER_APPS;
    static inline const QString& GUIDE_VIDEO_URL = edition.GUIDE_VIDEO_URL;
    static inline const QString& WEIGHT_VIDEO_URL = edition.WEIGHT_VIDEO_URL;
    static inline const QString& LOVE_VIDEO_URL = edition.LOVE_VIDEO_URL;

    // Layout metrics.
    static inline const int& APP_SCALE = metrics.APP_SCALE;
    static inline const double& GAP = metrics.GAP;
    static inline const double& SMALL_VERY_FONT_SIZE = metrics.SMALL_VERY_FONT_SIZE;
    static inline const double& SMALL_FONT_SIZE = metrics.SMALL_FONT_SIZE;
    static inline const double& MIDDLE_FONT_SIZE = metrics.MIDDLE_FONT_SIZE;
    static inline const double& BIG_FONT_SIZE = metrics.BIG_FONT_SIZE;
    static inline const int& STAGE_WIDTH = metrics.STAGE_WIDTH;
    static inline const int& STAGE_HEIGHT = metrics.STAGE_HEIGHT;
    static inline const int& HEADER_HEIGHT = metrics.HEADER_HEIGHT;
    static inline const int& SIZE_SYMBOL = metrics.SIZE_SYMBOL;
    static inline const int& SIZE_ICON = metrics.SIZE_ICON;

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

    // Mirrors of the options row: change them through saveOpt() and the writers above.
    static inline const QString& BG = options.BG;
    static inline const QString& LAST_VISIT = options.LAST_VISIT;
    static inline const bool& MULTITOUCH = options.MULTITOUCH;
    static inline const bool& GUARDLINE = options.GUARDLINE;
    static inline const bool& MUSIC = options.MUSIC;
    static inline const int& ANIM_SPEED = options.ANIM_SPEED;
    static inline const DrawMode& MODE = options.MODE;
    static inline const QString& LAST_LINE = options.LAST_LINE;
    static inline const QString& LAST_PATTERN = options.LAST_PATTERN;
    static inline const int& LEFT_LINE = options.LEFT_LINE;
    static inline const int& RIGHT_LINE = options.RIGHT_LINE;
    static inline const bool& MODE_LINE = options.MODE_LINE;
    static inline const int& SIZE_LINE = options.SIZE_LINE;
    static inline const double& PAT_SIZE_1 = options.PAT_SIZE_1;
    static inline const double& PAT_SIZE_2 = options.PAT_SIZE_2;
    static inline const double& PAT_SIZE_3 = options.PAT_SIZE_3;
    static inline const bool& PAT_ROTATE = options.PAT_ROTATE;
    static inline const bool& PAT_CHANGE_SIZE = options.PAT_CHANGE_SIZE;
    static inline const int& LAST_SELECTED_CATEGORY = options.LAST_SELECTED_CATEGORY;
    static inline const int& LAST_SELECTED_CATEGORY_AFF = options.LAST_SELECTED_CATEGORY_AFF;
    static inline const std::chrono::milliseconds& SEARCH_LIMIT = options.SEARCH_LIMIT;
    static inline const int& SEARCH_TIMES = options.SEARCH_TIMES;

    // Packed counters, which their writers above store as they count.
    static inline const int& STARTS_SEARCH = options.STARTS_SEARCH;
    static inline const int& STARTS_WEBTEMPLATE = options.STARTS_WEBTEMPLATE;
    static inline const int& STARTS_ANIMATOR = options.STARTS_ANIMATOR;
    static inline const int& STARTS_PUSHES = options.STARTS_PUSHES;
    static inline const int& STARTS_APP = options.STARTS_APP;
    static inline const int& STARTS_CLOUDGAME = options.STARTS_CLOUDGAME;
    static inline const int& CLOUD_SCORE = options.CLOUD_SCORE;

    // The state of one run.
    static inline const std::optional<QString>& TEMPLATE = run.TEMPLATE;
    static inline const int& LAST_SELECTED_SYMBOL = run.LAST_SELECTED_SYMBOL;
    static inline const int& LAST_SYMBOL_PAGE = run.LAST_SYMBOL_PAGE;
    static inline const int& LAST_TEMPLATE_PAGE = run.LAST_TEMPLATE_PAGE;
    static inline const WebMode& LAST_WEB_MODE = run.LAST_WEB_MODE;
    static inline const std::optional<double>& CHOSEN_THICKNESS = run.CHOSEN_THICKNESS;
    static inline const std::optional<ColorMix>& LAST_COLOR_MIX = run.LAST_COLOR_MIX;
};

}  // namespace pictureboard
