#pragma once

#include <QObject>

#include <functional>

namespace pictureboard {

/// For work that would hold up a frame if it were all done at once, so that a piece of it is done after each
/// frame: calls once the stage has laid out its next frame, which it asks for, and control is back in the
/// event loop; or a frame's time later where no frame comes, as while the window is hidden. Dropped with the
/// context. It counts as pending work until then.
void afterNextFrame(QObject* context, std::function<void()> call);

}  // namespace pictureboard
