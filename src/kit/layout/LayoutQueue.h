#pragma once

#include "platform/Disposable.h"

namespace pictureboard {

class Control;
class Stage;

/// The controls of the stage that wait to be laid out, which happens when the stage prepares a frame.
class LayoutQueue : public QObject {
public:
    /// The control must be on the stage.
    static void add(Control& control);

private:
    explicit LayoutQueue(Stage& stage);
    void flush();

    std::vector<Guard<Control>> m_waiting;
};

}  // namespace pictureboard
