/*
 * Ties each column of the options row to its mirror through one table, kColumns, which both
 * directions share. readOptions() visits the table with the values of a row. saveOptions() looks
 * up the columns it is given, turns each value into its stored text, sets the mirror from that
 * text and posts one UPDATE. Columns that pack counters as digits are split by Assign and put
 * together by pack().
 */
#include "data/stores/OptionsRow.h"

#include "data/LoadData.h"
#include "data/Main.h"
#include "data/StoredValues.h"

namespace pictureboard {

/// The one writer of the options row's mirrors, besides the counters' own writers in Main.
struct OptionsWriter {
    // A constant address, so that the tables below can be constant expressions that point into the
    // mirrors.
    static constexpr OptionMirrors* mirrors = &Main::state.options;
};

namespace {

/// A counter's place in a packed column.
struct Digits {
    int* counter;
    // How many digits it takes. Where they begin follows from the counts before it in the array.
    int count;
};
using Packing = std::span<const Digits>;

// The order is the stored layout, so moving an entry or changing its count misreads rows already
// saved. In "12340567" the app's counter is 056 and the last one is 7.
constexpr Digits kStarts[]{
    {&OptionsWriter::mirrors->STARTS_SEARCH, 1},   {&OptionsWriter::mirrors->STARTS_WEBTEMPLATE, 1},
    {&OptionsWriter::mirrors->STARTS_ANIMATOR, 1}, {&OptionsWriter::mirrors->STARTS_PUSHES, 1},
    {&OptionsWriter::mirrors->STARTS_APP, 3},      {&OptionsWriter::mirrors->STARTS_CLOUDGAME, 1}};
constexpr Digits kScore[]{{&OptionsWriter::mirrors->CLOUD_SCORE, 3}};
// The score takes the first three digits and zeros fill the rest: 42 is stored as "042000000000".
constexpr int kScoreLength = 12;

constexpr QLatin1StringView kLine("line");
constexpr QLatin1StringView kSpray("spray");

struct Column {
    Option option;
    const char* name;
    // The mirror's type picks the overload of Assign. With std::monostate the column is written
    // but nothing in memory follows it.
    std::variant<std::monostate, QString*, bool*, int*, double*, DrawMode*, std::chrono::milliseconds*,
                 Packing>
        mirror;
};

// An option passed to saveOptions() needs its entry here, because the lookup dereferences what it
// finds.
constexpr Column kColumns[]{
    {Option::Background, "bg", &OptionsWriter::mirrors->BG},
    {Option::LastVisit, "pass", &OptionsWriter::mirrors->LAST_VISIT},
    {Option::CropMode, "crop", {}},
    {Option::SymbolCategory, "cat_symbol", &OptionsWriter::mirrors->LAST_SELECTED_CATEGORY},
    {Option::AffirmationCategory, "cat_aff", &OptionsWriter::mirrors->LAST_SELECTED_CATEGORY_AFF},
    {Option::Mode, "line_mode", &OptionsWriter::mirrors->MODE},
    {Option::Line, "line", &OptionsWriter::mirrors->LAST_LINE},
    {Option::Pattern, "line_pattern", &OptionsWriter::mirrors->LAST_PATTERN},
    {Option::Multitouch, "multitouch", &OptionsWriter::mirrors->MULTITOUCH},
    {Option::GuardLine, "gardline", &OptionsWriter::mirrors->GUARDLINE},
    {Option::Music, "music", &OptionsWriter::mirrors->MUSIC},
    {Option::AnimSpeed, "anim_speed", &OptionsWriter::mirrors->ANIM_SPEED},
    {Option::LeftLine, "left_line", &OptionsWriter::mirrors->LEFT_LINE},
    {Option::RightLine, "right_line", &OptionsWriter::mirrors->RIGHT_LINE},
    {Option::ModeLine, "mode_line", &OptionsWriter::mirrors->MODE_LINE},
    {Option::SizeLine, "size_line", &OptionsWriter::mirrors->SIZE_LINE},
    {Option::PatSize1, "size_1_pat", &OptionsWriter::mirrors->PAT_SIZE_1},
    {Option::PatSize2, "size_2_pat", &OptionsWriter::mirrors->PAT_SIZE_2},
    {Option::PatSize3, "size_3_pat", &OptionsWriter::mirrors->PAT_SIZE_3},
    {Option::PatRotate, "rotate_pat", &OptionsWriter::mirrors->PAT_ROTATE},
    {Option::PatChangeSize, "change_size_pat", &OptionsWriter::mirrors->PAT_CHANGE_SIZE},
    {Option::SearchLimit, "search_limit", &OptionsWriter::mirrors->SEARCH_LIMIT},
    {Option::SearchTimes, "search_times", &OptionsWriter::mirrors->SEARCH_TIMES},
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
    // Any value but "spray", null included, gives Line.
    void operator()(DrawMode* mode) const { *mode = value == kSpray ? DrawMode::Spray : DrawMode::Line; }

    void operator()(std::chrono::milliseconds* time) const
    {
        // Clamped while still a double, as converting one beyond the range of qint64 is undefined.
        // Negative times become 0.
        constexpr double kLatest = 1e15;
        *time = std::chrono::milliseconds(static_cast<qint64>(std::clamp(storedFinite(value), 0.0, kLatest)));
    }

    void operator()(Packing packing) const
    {
        // Cut from the front, piece by piece. Digits beyond the last count are ignored, which
        // passes over the zeros that fill up the score.
        QString rest = value.toString();
        for (const auto [counter, count] : packing) {
            *counter = std::max(0, storedWhole(rest.left(count)));
            rest.remove(0, count);
        }
    }
};

QString columnText(const QVariant& value)
{
    // A DrawMode is stored as a word, the one that Assign compares with when it reads.
    if (value.metaType() == QMetaType::fromType<DrawMode>())
        return value.value<DrawMode>() == DrawMode::Spray ? kSpray : kLine;
    return storedText(value);
}

QString pack(Packing packing)
{
    QString text;
    for (const auto [counter, count] : packing) {
        // Three digits give 999, so 1200 is stored as "999" and 7 as "007". A wider number would
        // shift the digits of every counter after it.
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
    // Has to follow the loop, which has already set BG from this column. A null column leaves a
    // null string.
    if (row.isNull("bg"))
        OptionsWriter::mirrors->BG.clear();
}

void saveOptions(const OptionValues& values)
{
    QStringList assignments;
    QVariantList texts;
    for (const auto& [option, value] : values) {
        const Column& column = *std::ranges::find(kColumns, option, &Column::option);
        assignments += quoteIdentifier(column.name) + " = ?";
        texts += columnText(value);
        // Set from the text to be stored, not from the value passed in, so that memory holds what
        // a later read of the row would give. This happens even while the database is closed.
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
