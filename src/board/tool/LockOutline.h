#pragma once

#include "display/Container.h"
#include "display/Quad.h"
#include "display/shapes/Frame.h"

namespace pictureboard {

/// The faint veil and outline that show a selected element to be locked.
class LockOutline : public Container {
    Q_OBJECT

public:
    LockOutline();

    /// The element lies in the same space as the outline.
    void cover(const DisplayObject& element);

private:
    Frame* m_block = add<Frame>(QSizeF(1, 1), kWhite);
    Quad* m_body = add<Quad>(QSizeF(), kBlack);
};

}  // namespace pictureboard
