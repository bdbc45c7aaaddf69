#include "data/stores/OptionsRow.h"

#include "data/LoadData.h"
#include "data/Main.h"
#include "data/StoredValues.h"

namespace pictureboard {

namespace {

/// A counter's place in a packed column.
struct Digits {
    int* counter;
    int count;
};
using Packing = std::span<const Digits>;

constexpr Digits kStarts[]{{&Main::STARTS_SEARCH, 1},   {&Main::STARTS_WEBTEMPLATE, 1},
                           {&Main::STARTS_ANIMATOR, 1}, {&Main::STARTS_PUSHES, 1},
                           {&Main::STARTS_APP, 3},      {&Main::STARTS_CLOUDGAME, 1}};
constexpr Digits kScore[]{{&Main::CLOUD_SCORE, 3}};
constexpr int kScoreLength = 12;

constexpr QLatin1StringView kLine("line");
constexpr QLatin1StringView kSpray("spray");

struct Column {
    Option option;
    const char* name;
    std::variant<std::monostate, QString*, bool*, int*, double*, DrawMode*, std::chrono::milliseconds*,
                 Packing>
        mirror;
};

constexpr Column kColumns[]{
    {Option::Background, "bg", &Main::BG},
    {Option::LastVisit, "pass", &Main::LAST_VISIT},
    {Option::CropMode, "crop", {}},
    {Option::SymbolCategory, "cat_symbol", &Main::LAST_SELECTED_CATEGORY},
    {Option::AffirmationCategory, "cat_aff", &Main::LAST_SELECTED_CATEGORY_AFF},
    {Option::Mode, "line_mode", &Main::MODE},
    {Option::Line, "line", &Main::LAST_LINE},
    {Option::Pattern, "line_pattern", &Main::LAST_PATTERN},
    {Option::Multitouch, "multitouch", &Main::MULTITOUCH},
    {Option::GuardLine, "gardline", &Main::GUARDLINE},
    {Option::Music, "music", &Main::MUSIC},
    {Option::AnimSpeed, "anim_speed", &Main::ANIM_SPEED},
    {Option::LeftLine, "left_line", &Main::LEFT_LINE},
    {Option::RightLine, "right_line", &Main::RIGHT_LINE},
    {Option::ModeLine, "mode_line", &Main::MODE_LINE},
    {Option::SizeLine, "size_line", &Main::SIZE_LINE},
    {Option::PatSize1, "size_1_pat", &Main::PAT_SIZE_1},
    {Option::PatSize2, "size_2_pat", &Main::PAT_SIZE_2},
    {Option::PatSize3, "size_3_pat", &Main::PAT_SIZE_3},
    {Option::PatRotate, "rotate_pat", &Main::PAT_ROTATE},
    {Option::PatChangeSize, "change_size_pat", &Main::PAT_CHANGE_SIZE},
    {Option::SearchLimit, "search_limit", &Main::SEARCH_LIMIT},
    {Option::SearchTimes, "search_times", &Main::SEARCH_TIMES},
    {Option::Starts, "starts", Packing(kStarts)},
    {Option::Score, "user", Packing(kScore)},
};

/// Sets a mirror of any type from its column's value.
struct Assign {
    const QVariant& value;

    void operator()(std::monostate) const {}
    void operator()(QString* text) const { *text = storedText(value); }
    void operator()(bool* flag) const { *flag = storedText(value) == "1"; }
    void operator()(int* whole) const { *whole = storedWhole(value); }
    void operator()(double* real) const { *real = storedFinite(value, *real); }
    void operator()(DrawMode* mode) const { *mode = value == kSpray ? DrawMode::Spray : DrawMode::Line; }

    void operator()(std::chrono::milliseconds* time) const
    {
        constexpr double kLatest = 1e15;
        *time = std::chrono::milliseconds(static_cast<qint64>(std::clamp(storedFinite(value), 0.0, kLatest)));
    }

    void operator()(Packing packing) const
    {
        QString rest = value.toString();
        for (const auto [counter, count] : packing) {
            *counter = std::max(0, storedWhole(rest.left(count)));
            rest.remove(0, count);
        }
    }
};

QString columnText(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<DrawMode>())
        return value.value<DrawMode>() == DrawMode::Spray ? kSpray : kLine;
    return storedText(value);
}

QString pack(Packing packing)
{
    QString text;
    for (const auto [counter, count] : packing) {
        const int largest = QString(count, '9').toInt();
        text += QString::number(std::clamp(*counter, 0, largest)).rightJustified(count, '0');
    }
    return text;
}

}  // namespace

void readOptions(const QSqlRecord& row)
{
    for (const Column& column : kColumns)
        std::visit(Assign{row.value(column.name)}, column.mirror);
    if (row.isNull("bg"))
        Main::BG.clear();
}

void saveOptions(const OptionValues& values)
{
    QStringList assignments;
    QVariantList texts;
    for (const auto& [option, value] : values) {
        const Column& column = *std::ranges::find(kColumns, option, &Column::option);
        assignments += quoteIdentifier(column.name) + " = ?";
        texts += columnText(value);
        std::visit(Assign{texts.last()}, column.mirror);
    }
    if (LoadData::connUser)
        LoadData::connUser->post("UPDATE options SET " + assignments.join(", ") + " WHERE id = '1'", texts);
}

QString packedStarts()
{
    return pack(kStarts);
}

QString packedScore()
{
    return pack(kScore).leftJustified(kScoreLength, '0');
}

}  // namespace pictureboard
