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

/// Every static that changes.
auto variables()
{
    using M = Main;
    return std::tie(
        M::LOCALE, M::APP_URL, M::ASSETS_URL, M::AD_XML_URL, M::AD_IMAGE_URL, M::CONTACT_MAIL,
        M::FACEBOOK_APP_ID, M::SEARCH_URL, M::SEARCH_KEY, M::SEARCH_ENGINE, M::OTHER_APPS, M::GUIDE_VIDEO_URL,
        M::WEIGHT_VIDEO_URL, M::LOVE_VIDEO_URL, M::APP_SCALE, M::GAP, M::SMALL_VERY_FONT_SIZE,
        M::SMALL_FONT_SIZE, M::MIDDLE_FONT_SIZE, M::BIG_FONT_SIZE, M::STAGE_WIDTH, M::STAGE_HEIGHT,
        M::HEADER_HEIGHT, M::SIZE_SYMBOL, M::SIZE_ICON, M::BG, M::LAST_VISIT, M::MULTITOUCH, M::GUARDLINE,
        M::MUSIC, M::ANIM_SPEED, M::MODE, M::LAST_LINE, M::LAST_PATTERN, M::LEFT_LINE, M::RIGHT_LINE,
        M::MODE_LINE, M::SIZE_LINE, M::PAT_SIZE_1, M::PAT_SIZE_2, M::PAT_SIZE_3, M::PAT_ROTATE,
        M::PAT_CHANGE_SIZE, M::LAST_SELECTED_CATEGORY, M::LAST_SELECTED_CATEGORY_AFF, M::SEARCH_LIMIT,
        M::SEARCH_TIMES, M::STARTS_SEARCH, M::STARTS_WEBTEMPLATE, M::STARTS_ANIMATOR, M::STARTS_PUSHES,
        M::STARTS_APP, M::STARTS_CLOUDGAME, M::CLOUD_SCORE, M::TEMPLATE, M::LAST_SELECTED_SYMBOL,
        M::LAST_SYMBOL_PAGE, M::LAST_TEMPLATE_PAGE, M::LAST_WEB_MODE, M::CHOSEN_THICKNESS, M::LAST_COLOR_MIX);
}

const auto kBeforeStart =
    std::apply([](const auto&... values) { return std::tuple(values...); }, variables());

/// A host's address with a path after it, or nothing when the host is not set.
QString addressAt(const QString& setting, const QString& path = {})
{
    QString host = buildSetting(setting);
    if (host.endsWith('/'))
        host.chop(1);
    return host.isEmpty() ? QString() : host + path;
}

}  // namespace

void Main::setEdition(const QString& locale)
{
    const auto ofEdition = [&](const QString& name) { return buildSetting(name + '_' + locale.toUpper()); };
    LOCALE = locale;
    APP_URL = ofEdition("STORE_PAGE");
    ASSETS_URL = addressAt("SITE_URL");
    AD_XML_URL = addressAt("PROMOTION_URL", "/xml/");
    AD_IMAGE_URL = addressAt("PROMOTION_URL", "/xml/icons/");
    CONTACT_MAIL = buildSetting("CONTACT_MAIL");
    FACEBOOK_APP_ID = buildSetting("SOCIAL_APP_ID");
    SEARCH_URL = addressAt("SEARCH_URL");
    SEARCH_KEY = buildSetting("SEARCH_KEY");
    SEARCH_ENGINE = buildSetting("SEARCH_ENGINE");
    OTHER_APPS = ofEdition("OTHER_APPS").split(';', Qt::SkipEmptyParts);
    GUIDE_VIDEO_URL = ofEdition("GUIDE_VIDEO");
    WEIGHT_VIDEO_URL = ofEdition("WEIGHT_VIDEO");
    LOVE_VIDEO_URL = ofEdition("LOVE_VIDEO");
}

void Main::measure(QSize stage)
{
    const int width = stage.width();
    const auto shareOfWidth = [width](int perMille) {
        const int tenths = width * perMille / 100;  // Cut to tenths.
        return tenths / 10.0;
    };
    const auto byWidthClass = [width](int small, int middle, int large) {
        if (width <= kWidestSmallStage)
            return small;
        return width < kNarrowestLargeStage ? middle : large;
    };
    APP_SCALE = width <= kWidestAtScaleOne ? 1 : 2;
    GAP = shareOfWidth(20);
    SMALL_VERY_FONT_SIZE = shareOfWidth(19);
    SMALL_FONT_SIZE = shareOfWidth(22);
    MIDDLE_FONT_SIZE = shareOfWidth(30);
    BIG_FONT_SIZE = shareOfWidth(50);
    STAGE_WIDTH = width;
    STAGE_HEIGHT = stage.height();
    HEADER_HEIGHT = (stage.height() <= kTallestLowStage ? 44 : 66) * APP_SCALE;
    SIZE_SYMBOL = byWidthClass(64, 128, 256);
    SIZE_ICON = byWidthClass(44, 64, 120);
}

void Main::reset()
{
    LoadData::close();
    Loc::clear();
    variables() = kBeforeStart;
}

void Main::saveOpt(Option option, const QVariant& value)
{
    saveOptions({{option, value}});
}

void Main::saveOpts(const OptionValues& values)
{
    saveOptions(values);
}

void Main::saveStarts()
{
    saveOpt(Option::Starts, packedStarts());
}

void Main::saveScore()
{
    saveOpt(Option::Score, packedScore());
}

}  // namespace pictureboard
