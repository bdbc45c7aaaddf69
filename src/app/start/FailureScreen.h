#pragma once

#include "display/Container.h"
#include "platform/Result.h"

namespace pictureboard {

/// Tells why the application cannot start: in the user's words, with the failure's own words beneath for
/// the curious, and a button that quits. It uses neither the theme nor the assets, which may be what is
/// missing, and speaks English when the texts are what is missing.
class FailureScreen : public Container {
    Q_OBJECT

public:
    explicit FailureScreen(const Failure& failure);

signals:
    void quitTapped();
};

}  // namespace pictureboard
