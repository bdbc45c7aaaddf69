#pragma once

#include "display/time/Clock.h"
#include "kit/ImageLoader.h"

namespace pictureboard {

/// Says that something is on its way: a picture of spokes that turns a spoke at a time while it is busy, and
/// nothing while it is not. It costs a frame only at each turn.
class BusyIndicator : public ImageLoader {
    Q_OBJECT

public:
    /// It starts busy. The picture turns about its middle and has this many spokes.
    explicit BusyIndicator(const Texture& spokes, int spokeCount = 8);

    bool isBusy() const { return m_turning.isRunning(); }
    void setBusy(bool busy);

private:
    int m_spokeCount;
    Job m_turning;
};

}  // namespace pictureboard
