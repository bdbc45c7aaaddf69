/*
 * Turns a failure's cause into a localised text, fills in the failure's place where that text asks
 * for it, and can put a text for what failed in front.
 */
#include "data/FailureWords.h"

#include "data/Loc.h"

namespace pictureboard {
namespace {

struct Reason {
    FailureCause cause;
    const char* key;
};

constexpr std::array kReasons{
    Reason{FailureCause::Unknown, "REASON_UNKNOWN"},
    Reason{FailureCause::NoSpace, "REASON_NO_SPACE"},
    Reason{FailureCause::NotWritable, "REASON_NOT_WRITABLE"},
    Reason{FailureCause::Busy, "REASON_BUSY"},
    Reason{FailureCause::Damaged, "REASON_DAMAGED"},
    Reason{FailureCause::Missing, "REASON_MISSING"},
    Reason{FailureCause::NotAFile, "REASON_NOT_A_FILE"},
    Reason{FailureCause::PictureMissing, "REASON_PICTURE_MISSING"},
};

}  // namespace

QString reasonInWords(const Failure& failure)
{
    // What cannot be written is the folder, unless a file of it is named.
    if (failure.cause == FailureCause::NotWritable && !failure.place.isEmpty())
        return loc("REASON_FILE_NOT_WRITABLE").arg(failure.place);
    // A cause without a row gets the words for Unknown, so an added cause still leads to a text.
    const auto* reason = std::ranges::find(kReasons, failure.cause, &Reason::cause);
    const QString words = loc(reason == kReasons.end() ? "REASON_UNKNOWN" : reason->key);
    // QString::arg() warns when the text has no place marker, so a text without "%1" is returned
    // as it is.
    return words.contains("%1") ? words.arg(failure.place) : words;
}

QString failureInWords(const QString& whatKey, const Failure& failure)
{
    return loc(whatKey) + ' ' + reasonInWords(failure);
}

}  // namespace pictureboard
