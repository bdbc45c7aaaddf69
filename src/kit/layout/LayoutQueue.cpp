#include "kit/layout/LayoutQueue.h"

#include "display/Stage.h"
#include "kit/Control.h"

namespace pictureboard {
namespace {

/// Laying out may change sizes and so ask for another pass. Controls that never agree must not hang a frame.
constexpr int kMostPasses = 16;

int depthOf(const DisplayObject* object)
{
    return object ? 1 + depthOf(object->parentContainer()) : 0;
}

}  // namespace

LayoutQueue::LayoutQueue(Stage& stage)
    : QObject(&stage)
{
    connect(&stage, &Stage::layoutDue, this, &LayoutQueue::flush);
}

void LayoutQueue::add(Control& control)
{
    Stage* stage = control.stage();
    if (!stage)
        qFatal("A control that is not on the stage is queued for layout");
    // There is one stage at a time, and its queue goes with it.
    static QPointer<LayoutQueue> queue;
    if (!queue)
        queue = new LayoutQueue(*stage);
    queue->m_waiting.emplace_back(&control);
    stage->requestFrame();
}

void LayoutQueue::flush()
{
    for (int pass = 0; pass < kMostPasses && !m_waiting.empty(); ++pass) {
        // Outer controls first: they decide the sizes of those inside them.
        std::multimap<int, Guard<Control>> byDepth;
        for (const auto& control : std::exchange(m_waiting, {}))
            byDepth.emplace(depthOf(control), control);
        for (const auto& [depth, control] : byDepth) {
            if (control)
                control->validate();
        }
    }
}

}  // namespace pictureboard
