/*
 * Composes a board of varied elements and drives the save dialog, the template browser and the
 * toasts as a user would, by taps and typing. The helpers keep no state of their own: each looks
 * up the pop-up it needs among those that show, so they must be called in the order in which the
 * screens open. openSaveDialog() comes before fillIn(), and closeDialog() ends the visit.
 */
#include "support/app/SavingJourney.h"

#include "controls/popups/Toast.h"
#include "data/LoadData.h"
#include "data/stores/UserFiles.h"
#include "dialogs/save/SavePanel.h"
#include "elements/Badge.h"
#include "elements/Picture.h"
#include "elements/SimpleTextBox.h"
#include "elements/TextBox.h"
#include "kit/lists/ItemRenderer.h"
#include "kit/lists/ListBase.h"
#include "kit/text/TextInput.h"

#include <QPainter>

namespace pictureboard {
namespace {

/// A picture that no mirror leaves the same.
QImage wedge(QColor color)
{
    // A new QImage holds arbitrary pixels, so it is filled before the triangle is painted. The
    // three sides differ in length, which is why a flipped copy can be told from the original.
    QImage image(120, 80, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(color);
    painter.drawPolygon(QPolygon({{4, 4}, {115, 30}, {20, 75}}));
    return image;
}

std::unique_ptr<Picture> mirrored(std::unique_ptr<Picture> picture)
{
    picture->flipHor();
    return picture;
}

std::unique_ptr<Badge> layeredBadge()
{
    // last() needs a catalogue that holds at least one symbol.
    const SymbolItem& symbol = LoadData::symbols.last();
    return std::make_unique<Badge>(
        BadgeSource{symbol.textures, symbol.colors, symbol.gradients, symbol.file});
}

std::unique_ptr<SimpleTextBox> straightText()
{
    const QSizeF box(400, 150);
    auto text =
        std::make_unique<SimpleTextBox>("It's \"mine\"", TextFormat{"Times", 48, 0x003366, true}, box);
    text->setBodySize(box);
    return text;
}

std::unique_ptr<TextBox> bentText()
{
    auto text = std::make_unique<TextBox>("Мечты сбываются", TextFormat{"lobster", 40, 0xAA2200});
    text->setArc(50);
    return text;
}

}  // namespace

void SavingJourney::composeEveryKind()
{
    const QString ownPicture = newOwnPictureAddress();
    // The file must exist before a Picture is made from its address below. A failed assertion
    // leaves only this method; the caller runs on.
    ASSERT_TRUE(writeOwnPicture(ownPicture, wedge(Qt::green)));

    const auto place = [this](std::unique_ptr<Element> made, QPointF position, double scale, double angle,
                              const EffectSettings& effect) {
        // The board takes the element over, and the pointer it returns is used for the rest.
        Element* element = board().placeElement(std::move(made), position);
        element->setScale(scale);
        element->setRotation(angle);
        element->takeEffect(effect);
    };
    // Each of the three effects goes to two elements of different kinds, such as the shadow to a
    // catalogue picture and to the bent text.
    const EffectSettings shadow{FilterType::DropShadow, 0x203040, 8};
    const EffectSettings glow{FilterType::Glow, 0xFFCC00, 12};
    const EffectSettings adjustment{
        .filterType = FilterType::ColorAdjustment, .filterContrast = 0.25, .filterHue = -0.5};
    place(mirrored(std::make_unique<Picture>("04_00")), {250, 200}, 1.3, 0.4, shadow);
    place(std::make_unique<Picture>(ownPicture), {600, 200}, 1.5, -1, adjustment);
    place(mirrored(std::make_unique<Picture>(Texture(wedge(Qt::blue)))), {950, 200}, 1.75, 2, glow);
    place(layeredBadge(), {250, 560}, 0.8, -0.3, adjustment);
    place(straightText(), {600, 560}, 0.75, 0.6, glow);
    place(bentText(), {980, 560}, 1.25, -0.2, shadow);
    settle();
}

void SavingJourney::openSaveDialog()
{
    pick(MenuCommand::Save);
    ASSERT_TRUE(advanceUntil([this] { return topPopUp<SavePanel>(); }));
}

void SavingJourney::fillIn(const QString& name, const QString& password)
{
    // The name goes into the first input found and the password into the last, so the panel must
    // be open and have inputs. An empty password still moves the focus to the last input.
    const std::vector<TextInput*> inputs = findAll<TextInput>(topPopUp<SavePanel>());
    tap(inputs.front());
    type(name);
    tap(inputs.back());
    type(password);
}

void SavingJourney::closeDialog()
{
    tapIcon("btn_cancel");
    waitForSlide();
}

void SavingJourney::pickSaved(int index)
{
    pick(MenuCommand::Templates);
    // The saved templates are in the last list found in the browser. The assertion stops here when
    // that list has no renderer for the index.
    const ItemRenderer* tile = findAll<ListBase>(topPopUp()).back()->rendererAt(index);
    ASSERT_NE(tile, nullptr);
    tap(tile);
    tap(tile);
}

QString SavingJourney::takeToast()
{
    const auto* toast = topPopUp<Toast>();
    if (!toast)
        return {};
    // The text is copied before the tap, which sends the toast away.
    const QString text = toast->text();
    tap(toast);
    return text;
}

}  // namespace pictureboard
