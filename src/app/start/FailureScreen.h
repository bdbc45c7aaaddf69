#pragma once

#include "display/Container.h"

namespace pictureboard {

/// Tells why the application cannot start. It uses neither the theme nor the assets, which may be what is
/// missing.
class FailureScreen : public Container {
    Q_OBJECT

public:
    explicit FailureScreen(const QString& reason);
};

}  // namespace pictureboard
