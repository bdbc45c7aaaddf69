/*
 * Copies the stage after a delay and hands the picture from step to step: a background task writes
 * the preview, the device is offered the full picture if it takes photos, and finish() announces
 * the preview's address. The flag m_underWay is set from start() until finish() or a failed
 * preview, and it turns away further calls to start() meanwhile.
 */
#include "board/BoardSnapshot.h"

#include "board/Board.h"
#include "controls/popups/Toast.h"
#include "data/FailureWords.h"
#include "data/Loc.h"
#include "data/stores/UserFiles.h"
#include "display/Snapshot.h"
#include "display/Stage.h"
#include "display/time/Clock.h"
#include "platform/Background.h"
#include "platform/Storage.h"
#include "platform/device/Device.h"

#include <QBuffer>

namespace pictureboard {
namespace {

constexpr double kDelay = 1;
constexpr int kPreviewQuality = 75;
constexpr int kPhotoAttempts = 2;

Result<QString> writePreview(const QImage& picture)
{
    // Each side is halved on its own and rounded down, so 1281 by 801 becomes 640 by 400.
    const QImage half = picture.scaled(picture.width() / 2, picture.height() / 2, Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    QBuffer jpeg;
    if (!half.save(&jpeg, "jpeg", kPreviewQuality))
        return Failure{"the board's preview cannot be encoded"};
    const QString address = newPreviewAddress();
    if (const auto written = writeFile(address, jpeg.data()); !written)
        return written.failure();
    return address;
}

}  // namespace

BoardSnapshot::BoardSnapshot(Board& board, DisplayObject& menu)
    : Disposable(&board)
    , m_board(board)
    , m_menu(menu)
{
}

void BoardSnapshot::start()
{
    if (!std::exchange(m_underWay, true))
        frameClock().delayCall(this, kDelay, [this] { startSaving(); });
}

void BoardSnapshot::startSaving()
{
    // Elements that a load has yet to make would be missing from the picture, so they are made
    // before the copy.
    m_board.makeElementsToCome();
    m_board.tools().setTarget(nullptr);
    // The menu gets back the visibility it had, as it may have been hidden already.
    const bool menuShowed = m_menu.isVisible();
    m_menu.setVisible(false);
    const QImage picture = copyStage(currentStage());
    m_menu.setVisible(menuShowed);

    // The picture is captured by value because the task outlives this call; QImage shares its
    // pixels, so the copies cost little.
    const auto write = [picture] { return writePreview(picture); };
    runInBackground(this, write, [this, picture](const Result<QString>& imageUrl) {
        if (!imageUrl) {
            // No signal follows a failed preview, so the saving ends here, and clearing the flag
            // lets start() be called again.
            m_underWay = false;
            showToast(failureInWords("FAILED_SAVE", imageUrl.failure()), NotifType::Error);
        } else if (device().canAddPhoto()) {
            addToPhotoLibrary(picture, *imageUrl, kPhotoAttempts);
        } else {
            finish(*imageUrl);
        }
    });
}

// The count includes the present attempt: with 2, a first refusal leads to a call with 1, and a
// second one ends the tries. Even then finish() runs, since the preview has been written.
void BoardSnapshot::addToPhotoLibrary(const QImage& picture, const QString& imageUrl, int attempts)
{
    device().addPhoto(picture, this, [=, this](const Result<>& added) {
        if (!added && attempts > 1)
            return addToPhotoLibrary(picture, imageUrl, attempts - 1);
        // The toast comes second, so that the save dialog does not cover it.
        finish(imageUrl);
        if (!added)
            showToast(loc("CAMERA_ROLL_ERROR"), NotifType::Error);
    });
}

void BoardSnapshot::finish(const QString& imageUrl)
{
    m_underWay = false;
    emit taken(imageUrl);
}

}  // namespace pictureboard
