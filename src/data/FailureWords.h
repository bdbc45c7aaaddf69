#pragma once

#include "platform/Result.h"

namespace pictureboard {

/// Why something failed, in the edition's words: no space, not writable, busy, damaged or missing, and a
/// plea to try again when nothing more is known.
QString reasonInWords(const Failure& failure);

/// What failed, the text of `whatKey`, followed by why.
QString failureInWords(const QString& whatKey, const Failure& failure);

}  // namespace pictureboard
