#include "dialogs/element/Cloning.h"

#include "board/Board.h"
#include "data/Main.h"
#include "elements/Picture.h"
#include "elements/TextBox.h"

namespace pictureboard {
namespace {

void finishPicture(Picture& copy, const Picture& original, TransformTools& tools)
{
    copy.setScale(original.scaleX(), original.scaleY());
    copy.setRotation(original.rotation());
    copy.setSkew(original.skew());
    copy.setTexName(original.texName());
    Disposable::connect(&copy, &Picture::imageLoaded, &tools, [&] { tools.setTarget(&copy); });
}

void finishText(Element& copy, const Element& original)
{
    if (const auto* bent = qobject_cast<const TextBox*>(&original))
        static_cast<TextBox&>(copy).setArc(bent->arc());
    if (original.effect.filterType != FilterType::None)
        copy.takeEffect(original.effect);
}

}  // namespace

void cloneOnBoard(const Element& element, Board& board)
{
    Element& copy = *board.placeElement(element.clone(), element.position() + QPointF(Main::GAP, Main::GAP));
    if (const auto* picture = qobject_cast<const Picture*>(&element))
        finishPicture(static_cast<Picture&>(copy), *picture, board.tools());
    else
        finishText(copy, element);
}

}  // namespace pictureboard
