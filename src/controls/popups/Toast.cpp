/*
 * Builds the coloured bar, lets it time out, and places it on the stage. The fade and a touch both
 * end in close(), which emits closed() before it disposes the toast. showToast() leaves the
 * placing to the pop-ups, while showToastOver() places the toast itself, at once and again at each
 * layoutDue of the stage.
 */
#include "controls/popups/Toast.h"

#include "data/Main.h"
#include "display/Geometry.h"
#include "display/Stage.h"
#include "display/assets/AssetStore.h"
#include "display/time/Tween.h"
#include "kit/ImageLoader.h"
#include "kit/Label.h"
#include "kit/panels/PopUps.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr QSizeF kShareOfStage(0.7, 0.2);
constexpr double kFadeTime = 1;

Rgb barColor(NotifType type)
{
    switch (type) {
    case NotifType::Error:
        return 0xC75C5C;
    case NotifType::Info:
        return 0x76C2AF;
    case NotifType::Success:
        return 0x77B3D4;
    case NotifType::Caution:
        break;
    }
    // Caution breaks out of the switch to here, so the function also returns a colour for a value
    // outside the enum.
    return 0xF5CF87;
}

}  // namespace

Toast::Toast(const QString& text, NotifType type, double seconds)
    : LayoutGroup(Row{.gap = Main::GAP, .vertical = Align::Center})
    , m_text(text)
    , m_type(type)
{
    // A long message makes the bar higher rather than its letters smaller.
    setWidth(std::round(Main::STAGE_WIDTH * kShareOfStage.width()));
    // Just the width is fixed. The height has a lower limit, so a short text still gets a bar of a
    // fifth of the stage.
    setMinSize({0, Main::STAGE_HEIGHT * kShareOfStage.height()});
    setBackground(Skin::color(barColor(type)));
    setPadding(Main::GAP);
    add<ImageLoader>(assets().texture(iconName(type)));
    add<Label>(text, MyTheme::NOTIF_LABEL)->setStretch();

    // With 3 seconds, the bar starts to fade after 3 and closes after 4.
    tween(this, kFadeTime).alpha(0).delay(seconds).then([this] { close(); });
    connect(this, &Toast::touched, this, &Toast::close);
}

void Toast::close()
{
    emit closed();
    dispose();
}

Toast* showToast(const QString& text, NotifType type, double seconds)
{
    return popUps().show<Toast>({.modal = false}, text, type, seconds);
}

Toast* showToastOver(const Control& area, const QString& text, NotifType type, double seconds)
{
    auto* toast = popUps().show<Toast>(PopUpOptions::floating(), text, type, seconds);
    // The area may be gone before the toast, so it is held by a QPointer. The toast can be a plain
    // pointer, because it is the context of the connection below, which ends with it.
    const auto place = [toast, area = QPointer<const Control>(&area)] {
        if (!area)
            return;
        // The height depends on the text, so the layout must be settled before the size is used
        // for centring.
        toast->validate();
        const QPointF middle = area->transformTo(nullptr).mapRect(area->rect()).center();
        const QRectF centred(middle - centerOf(toast->size()), toast->size());
        // Example: on a stage 1000 wide the toast is 700 wide. Centred on x = 200 it would begin
        // at -150, so the move is 150 to the right.
        const QPointF move = moveInside(centred, QRectF(QPointF(), currentStage().size()));
        toast->setPosition((centred.topLeft() + move).toPoint());
    };
    place();
    QObject::connect(&currentStage(), &Stage::layoutDue, toast, place);
    return toast;
}

void showHintOnce(Hint hint, const QString& text, double seconds)
{
    if (Main::isFirstShowing(hint))
        showToast(text, NotifType::Info, seconds);
}

}  // namespace pictureboard
