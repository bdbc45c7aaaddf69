/*
 * Measures, builds and merges pictures for the tutorial. The tween given to resizing is handed
 * back, so a caller can chain more onto it. The dog and its bone are gathered in a passing
 * container and drawn by flatten, whose result stands alone once the dog is disposed.
 */
#include "tutorial/TutorialPieces.h"

#include "data/Main.h"
#include "display/Bitmaps.h"
#include "display/Container.h"
#include "display/Image.h"
#include "display/Snapshot.h"
#include "display/text/TextField.h"

namespace pictureboard {
namespace {

/// The point of the dog's picture, in its source pixels, where the bone goes.
constexpr QPointF kBoneInDog{9, 208};

}  // namespace

double drawnTopOf(const Image& picture)
{
    const QImage pixels = picture.texture().image();
    const QRect drawn = visibleBounds(pixels);
    // The top is carried over as a share, since the picture may show its texture at another size:
    // pixels from row 50 of 200, on a picture 80 high, start at 20 in its own space.
    const double share = drawn.isNull() ? 0 : static_cast<double>(drawn.top()) / pixels.height();
    return picture.transform().map(QPointF(0, share * picture.height())).y();
}

std::unique_ptr<TextField> newTutorialText(QSizeF box, const QString& text, const QString& font)
{
    auto field = std::make_unique<TextField>(
        box, text,
        TextFormat{
            .font = font, .size = Main::MIDDLE_FONT_SIZE, .color = kWhite, .alignment = Qt::AlignCenter});
    field->setPivot(centerOf(box));
    field->setTouchable(false);
    return field;
}

Tween resizing(Tween tween, Image* image, QSizeF size)
{
    const QSizeF from = image->size();
    tween
        .value(from.width(), size.width(),
               [image](double width) {
                   // Each setter reads the other side afresh, so width and height can change in
                   // the same tween without undoing one another.
                   image->setSize({width, image->size().height()});
               })
        .value(from.height(), size.height(), [image](double height) {
            image->setSize({image->size().width(), height});
        });
    return tween;
}

std::unique_ptr<Image> flatten(Container& container)
{
    const QRectF area = container.ownBounds();
    auto picture = std::make_unique<Image>(Texture(copyInOwnSpace(container, true)));
    picture->setSize(area.size());
    picture->setPosition(area.topLeft());
    return picture;
}

std::unique_ptr<Image> dogWithBone(Image& dog, const Texture& bone, double scale)
{
    // The bone is drawn at the scale of the dog's source pixels. The whole is drawn at the size at which it
    // shows, which keeps it sharp.
    const double boneScale = dog.size().height() / dog.texture().height();
    const double shown = scale;

    Container group;
    group.adopt(&dog);
    // Tutorial::spinOut leaves the dog turned and scaled to nothing, so its whole placing is set
    // anew.
    dog.setRotation(0);
    dog.setPivot({0, 0});
    dog.setPosition({0, 0});
    dog.setScale(shown);
    auto* boneImage = group.add<Image>(bone);
    boneImage->setScale(boneScale * shown);
    // A dog 416 pixels high laid out at 208 has a boneScale of 0.5; with a scale of 3 the bone
    // goes to (13.5, 312).
    boneImage->setPosition(kBoneInDog * boneScale * shown);

    std::unique_ptr<Image> picture = flatten(group);
    dog.dispose();
    return picture;
}

}  // namespace pictureboard
