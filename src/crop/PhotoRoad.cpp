#include "crop/PhotoRoad.h"

#include "board/Board.h"
#include "controls/dialogs/Notificator.h"
#include "controls/dialogs/Overlays.h"
#include "controls/dialogs/ScreenPreloader.h"
#include "crop/CropPanel.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "elements/Picture.h"
#include "platform/ImageLoading.h"
#include "platform/device/Device.h"

namespace pictureboard {
namespace {

void openCropScreen(const QImage& picture, QObject* context, std::function<void(const QString&)> completed)
{
    QObject::connect(popUps().show<CropPanel>(cropOverlay(), picture), &CropPanel::completed, context,
                     std::move(completed));
}

void readPhoto(const QString& path, QObject* context, OnDismiss onDismiss,
               const std::function<void(const QImage&)>& read)
{
    const Guard<> owner(context);
    const Guard<ScreenPreloader> busy(showBusy(loc("PROCESS")));
    const auto arrived = [=](const Result<QImage>& photo) {
        const bool isWanted = owner && (busy || onDismiss == OnDismiss::KeepReading);
        if (busy)
            busy->dispose();
        if (isWanted && photo)
            read(*photo);
        else if (isWanted)
            showToast(loc("PHOTO_UNREADABLE"), NotifType::Error);
    };
    // The crop screen shows no more pixels than the stage has, so the rest never leave the decoder.
    loadImageFromPath(path, &popUps(), arrived, std::max(Main::STAGE_WIDTH, Main::STAGE_HEIGHT));
}

}  // namespace

void choosePhoto(QObject* context, OnDismiss onDismiss, std::function<void(const QImage&)> read)
{
    if (device().isIos() || !device().canPickPhoto())
        return;
    device().pickPhoto(context, [=, read = std::move(read)](const QString& path) {
        readPhoto(path, context, onDismiss, read);
    });
}

void cropOntoBoard(const QImage& picture, Board& board)
{
    openCropScreen(picture, &board,
                   [&board](const QString& url) { board.addAnyElement(std::make_unique<Picture>(url)); });
}

void chooseBackgroundPhoto(QObject* context, std::function<void(const QString&)> chosen)
{
    choosePhoto(context, OnDismiss::Abandon, [context, chosen = std::move(chosen)](const QImage& photo) {
        openCropScreen(photo, context, chosen);
    });
}

}  // namespace pictureboard
