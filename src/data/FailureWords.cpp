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
    Reason{FailureCause::Unreadable, "PHOTO_UNREADABLE"},
};

}  // namespace

QString reasonInWords(const Failure& failure)
{
    const auto* reason = std::ranges::find(kReasons, failure.cause, &Reason::cause);
    return loc(reason == kReasons.end() ? "REASON_UNKNOWN" : reason->key);
}

QString failureInWords(const QString& whatKey, const Failure& failure)
{
    return loc(whatKey) + ' ' + reasonInWords(failure);
}

}  // namespace pictureboard
