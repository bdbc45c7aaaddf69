/*
 * Fills and changes the application's shared state. setEdition() and measure() each replace their
 * whole group, and both belong before LoadData::start(), which takes the locale and the scale from
 * here. The counters and the best score are changed in their mirrors first and then stored in
 * packed form through saveOpt().
 */
#include "data/Main.h"

#include "data/BuildSettings.h"
#include "data/LoadData.h"
#include "data/Loc.h"
#include "data/stores/OptionsRow.h"

namespace pictureboard {

namespace {

constexpr int kWidestAtScaleOne = 1800;
constexpr int kTallestLowStage = 480;
constexpr int kWidestSmallStage = 800;
constexpr int kNarrowestLargeStage = 1300;
/// The widest shape of screen that the sizes are made for. A stage wider than that for its height, such as
/// 2560 × 800, is measured as if it were only as wide as this shape, so that its texts, icons and header
/// still fit its height.
constexpr double kWidestShape = 16.0 / 9;

/// A host's address with a path after it, or nothing when the host is not set.
QString addressAt(const QString& setting, const QString& path = {})
{
    QString host = buildSetting(setting);
    if (host.endsWith('/'))
        host.chop(1);
    // The closing slash was cut so that a path can bring its own: "host/" with "/xml/" gives
    // "host/xml/". An unset host gives an empty text, not a bare path.
    return host.isEmpty() ? QString() : host + path;
}

}  // namespace

void Main::setEdition(const QString& locale)
{
    if (!EDITIONS.contains(locale))
        qFatal("There is no edition \"%s\" in this build", qPrintable(locale));
    // For the locale "de", the name "STORE_PAGE" is looked up as "STORE_PAGE_DE".
    const auto ofEdition = [&](const QString& name) { return buildSetting(name + '_' + locale.toUpper()); };
    edition = {.LOCALE = locale,
               .APP_URL = ofEdition("STORE_PAGE"),
               .ASSETS_URL = addressAt("SITE_URL"),
               .AD_XML_URL = addressAt("PROMOTION_URL", "/xml/"),
               .AD_IMAGE_URL = addressAt("PROMOTION_URL", "/xml/icons/"),
               .CONTACT_MAIL = buildSetting("CONTACT_MAIL"),
               .FACEBOOK_APP_ID = buildSetting("SOCIAL_APP_ID"),
               .SEARCH_URL = addressAt("SEARCH_URL"),
               .SEARCH_KEY = buildSetting("SEARCH_KEY"),
               .SEARCH_ENGINE = buildSetting("SEARCH_ENGINE"),
               .OTHER_APPS = ofEdition("OTHER_APPS").split(';', Qt::SkipEmptyParts),
               .GUIDE_VIDEO_URL = ofEdition("GUIDE_VIDEO"),
               .WEIGHT_VIDEO_URL = ofEdition("WEIGHT_VIDEO"),
               .LOVE_VIDEO_URL = ofEdition("LOVE_VIDEO")};
}

void Main::measure(QSize stage)
{
    // A stage of 2560 × 800 counts as 1422 wide, which makes it a large stage at scale 1.
    const int width = std::min(stage.width(), static_cast<int>(stage.height() * kWidestShape));
    const auto shareOfWidth = [width](int perMille) {
        // The integer division cuts: 22 per mille of 1024 gives 225 tenths, so 22.5.
        const int tenths = width * perMille / 100;  // Cut to tenths.
        return tenths / 10.0;
    };
    const auto byWidthClass = [width](int small, int middle, int large) {
        // Both limits are exact: 800 is still small, and 1300 is already large.
        if (width <= kWidestSmallStage)
            return small;
        return width < kNarrowestLargeStage ? middle : large;
    };
    const int scale = width <= kWidestAtScaleOne ? 1 : 2;
    // The stage fields keep the real size, not the narrowed width. The header's base height
    // follows the stage's height, while the scale comes from the narrowed width.
    metrics = {.APP_SCALE = scale,
               .GAP = shareOfWidth(20),
               .SMALL_VERY_FONT_SIZE = shareOfWidth(19),
               .SMALL_FONT_SIZE = shareOfWidth(22),
               .MIDDLE_FONT_SIZE = shareOfWidth(30),
               .BIG_FONT_SIZE = shareOfWidth(50),
               .STAGE_WIDTH = stage.width(),
               .STAGE_HEIGHT = stage.height(),
               .HEADER_HEIGHT = (stage.height() <= kTallestLowStage ? 44 : 66) * scale,
               .SIZE_SYMBOL = byWidthClass(64, 128, 256),
               .SIZE_ICON = byWidthClass(44, 64, 120)};
}

void Main::reset()
{
    LoadData::close();
    Loc::clear();
    // This assigns into the same object, so the references to its groups and fields stay valid.
    state = {};
}

void Main::saveOpt(Option option, const QVariant& value)
{
    saveOptions({{option, value}});
}

void Main::saveOpts(const OptionValues& values)
{
    saveOptions(values);
}

// Must run after the options row is read, since it adds one to the mirror and stores the result;
// LoadData::start() keeps that order.
void Main::countStart()
{
    ++options.STARTS_APP;
    saveStarts();
}

bool Main::isFirstShowing(Hint hint)
{
    // The lambda returns a reference, so the counter that is tested below is also the one that is
    // set.
    int& shown = [hint]() -> int& {
        switch (hint) {
        case Hint::Search:
            return options.STARTS_SEARCH;
        case Hint::WebTemplate:
            return options.STARTS_WEBTEMPLATE;
        case Hint::Animator:
            return options.STARTS_ANIMATOR;
        case Hint::Pushes:
            return options.STARTS_PUSHES;
        case Hint::CloudGame:
            break;
        }
        return options.STARTS_CLOUDGAME;
    }();
    if (shown != 0)
        return false;
    shown = 1;
    saveStarts();
    return true;
}

bool Main::keepScoreIfBest(int score)
{
    // A score equal to the best one is not stored again.
    if (score <= options.CLOUD_SCORE)
        return false;
    options.CLOUD_SCORE = score;
    saveOpt(Option::Score, packedScore());
    return true;
}

// The page goes to the mode remembered last, so when both change, rememberWebMode() has to be
// called first.
void Main::rememberWebPage(int page)
{
    (run.LAST_WEB_MODE == WebMode::Symbol ? run.LAST_SYMBOL_PAGE : run.LAST_TEMPLATE_PAGE) = page;
}

void Main::saveStarts()
{
    saveOpt(Option::Starts, packedStarts());
}

}  // namespace pictureboard
