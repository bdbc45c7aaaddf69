/*
 * Provides a Quad that can signal completion, and a showToast that shows nothing.
 */
#pragma once

#include "display/Quad.h"
#include "services/NotifType.h"

namespace pictureboard {

class ColorControl : public Quad {
    Q_OBJECT

signals:
    void completed();
};

inline void showToast(const QString&, NotifType) {}

}  // namespace pictureboard
