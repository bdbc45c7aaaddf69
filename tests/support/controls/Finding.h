#pragma once

#include "display/Stage.h"
#include "display/text/TextField.h"

#include <functional>

// Finds what the user can see on the current stage: nothing that is hidden or lies inside something hidden.
// Of several matches the topmost wins, and without one the answer is null.

namespace pictureboard {

/// Everything that shows inside an object, from the lowest up.
std::vector<DisplayObject*> shownIn(const DisplayObject* root);

template <typename T>
std::vector<T*> findAll(const DisplayObject* root = &currentStage())
{
    std::vector<T*> found;
    for (DisplayObject* object : shownIn(root)) {
        if (auto* match = dynamic_cast<T*>(object))
            found.push_back(match);
    }
    return found;
}

template <typename T>
T* find(const DisplayObject* root = &currentStage())
{
    const std::vector<T*> found = findAll<T>(root);
    return found.empty() ? nullptr : found.back();
}

/// What shows exactly this text, or the button or row on which it is written.
DisplayObject* findText(const QString& text, const DisplayObject* root = &currentStage());
/// What shows the asset of this name, or the button or row on which it is.
DisplayObject* findIcon(const QString& name, const DisplayObject* root = &currentStage());
/// From the lowest up.
QStringList shownTexts(const DisplayObject* root = &currentStage());
/// Those that show smaller than their format says, because their box is too small.
QStringList shrunkTexts(const DisplayObject* root = &currentStage());
/// The controls that show on the stage, at least in part, and lie partly or wholly outside an area, each as
/// its kind and what it is labelled with. The transform takes the stage into the area's space. A control
/// inside a list or scroller is measured by the part that the list shows.
QStringList controlsOutside(const QRectF& area, const QTransform& fromStage = {},
                            const DisplayObject* root = &currentStage());
/// The texts that do not show whole: shortened to nothing but an ellipsis, shown on the stage with glyphs
/// outside the area, or in a list's row with glyphs outside the row or in a row that sticks out of the sides
/// of its list. Whatever lies inside an object that `isLeftOut` names is left out.
QStringList cutTexts(const QRectF& area, const QTransform& fromStage = {},
                     const DisplayObject* root = &currentStage(),
                     const std::function<bool(const DisplayObject*)>& isLeftOut = {});
/// Where the glyphs of a text are drawn, in the field's space: its lines are higher than the glyphs.
QRectF inkOf(const TextField& field);
/// The texts that show shortened, ending in an ellipsis, because their box is too small.
QStringList shortenedTexts(const DisplayObject* root = &currentStage());
/// The pictures that show on the stage larger than their texture by more than a tenth, which makes them look
/// soft: each as where it came from, its size and the size at which it shows. A site's pictures are left out,
/// and so is whatever lies inside an object that `isLeftOut` names.
QStringList enlargedPictures(const DisplayObject* root = &currentStage(),
                             const std::function<bool(const DisplayObject*)>& isLeftOut = {});

}  // namespace pictureboard
