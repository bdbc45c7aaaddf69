#include "crop/PhotoRoad.h"

#include "board/Board.h"
#include "controls/popups/Overlays.h"
#include "controls/popups/ScreenPreloader.h"
#include "controls/popups/Toast.h"
#include "crop/CropPanel.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "display/Stage.h"
#include "elements/Picture.h"
#include "platform/ImageLoading.h"
#include "platform/device/Device.h"
#include "theme/Metrics.h"

namespace pictureboard {
namespace {

/// The height of the application's list rows, which the device's file dialog takes for its rows and buttons.
constexpr double kRowHeight = 88;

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
    if (!device().canPickPhoto())
        return;
    // As large as the stage's own rows show in the window, however it is resized or turned.
    const double toWindow = currentStage().windowScale();
    const PickerLook look{.title = loc("FROM_CR"),
                          .rowHeight = static_cast<int>(scaled(kRowHeight) * toWindow),
                          .fontSize = static_cast<int>(Main::MIDDLE_FONT_SIZE * toWindow),
                          .unreadableFolder = loc("PHOTO_FOLDER_UNREADABLE")};
    device().pickPhoto(look, context, [=, read = std::move(read)](const QString& path) {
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
