#pragma once

#include <QImage>
#include <QTransform>

namespace pictureboard {

/// Changes how a display object looks, by working on a picture of it. It runs only when the object's content
/// or the size at which it shows has changed; every other frame draws its cached output like any picture.
class FragmentFilter {
public:
    virtual ~FragmentFilter() = default;

    /// Tells the filter how lengths and directions of the object's container lie in the picture, which turns
    /// with the object. True when apply() would now give something else.
    virtual bool orient(const QTransform& /*containerToPicture*/) { return false; }

    /// Both pictures are premultiplied. The result's offset() is where its corner lies in the given one.
    virtual QImage apply(const QImage& content) = 0;
};

}  // namespace pictureboard
