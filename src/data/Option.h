#pragma once

#include <QList>
#include <QVariant>

namespace pictureboard {

/// The columns of the options row, each with the static of Main that mirrors it. A value is given in the
/// mirror's own type: a text, a flag or a number.
enum class Option {
    Background,           ///< BG
    LastVisit,            ///< LAST_VISIT
    CropMode,             ///< The crop screen's switch, which is only written.
    SymbolCategory,       ///< LAST_SELECTED_CATEGORY
    AffirmationCategory,  ///< LAST_SELECTED_CATEGORY_AFF
    Mode,                 ///< MODE, given as QVariant::fromValue(DrawMode).
    Line,                 ///< LAST_LINE
    Pattern,              ///< LAST_PATTERN
    Multitouch,           ///< MULTITOUCH
    GuardLine,            ///< GUARDLINE
    Music,                ///< MUSIC
    AnimSpeed,            ///< ANIM_SPEED
    LeftLine,             ///< LEFT_LINE
    RightLine,            ///< RIGHT_LINE
    ModeLine,             ///< MODE_LINE
    SizeLine,             ///< SIZE_LINE
    PatSize1,             ///< PAT_SIZE_1
    PatSize2,             ///< PAT_SIZE_2
    PatSize3,             ///< PAT_SIZE_3
    PatRotate,            ///< PAT_ROTATE
    PatChangeSize,        ///< PAT_CHANGE_SIZE
    SearchLimit,          ///< SEARCH_LIMIT, given as a qint64 count of milliseconds.
    SearchTimes,          ///< SEARCH_TIMES
    Starts,               ///< The STARTS_… counters, packed.
    Score,                ///< CLOUD_SCORE, packed.
};

using OptionValues = QList<std::pair<Option, QVariant>>;

}  // namespace pictureboard
