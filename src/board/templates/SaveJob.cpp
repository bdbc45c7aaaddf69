/*
 * Runs a save and an optional publish as a chain of callbacks. The constructor starts the save,
 * afterSaving reports a failure or goes on to publish, and afterPublishing turns the outcome into
 * words. Each path ends in finish, which must run only once because it disposes of the job.
 */
#include "board/templates/SaveJob.h"

#include "board/Board.h"
#include "board/templates/ElementRecords.h"
#include "controls/popups/ScreenPreloader.h"
#include "controls/popups/Toast.h"
#include "data/FailureWords.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "platform/KeyValueStore.h"

namespace pictureboard {
namespace {

const QString kPublishKey = "site_publish";

}  // namespace

bool wasPublishingChosen()
{
    // A choice that was never stored reads as empty, which counts as yes below, provided that
    // ASSETS_URL is set.
    const QString choice = storedValue(kPublishKey).value_or(QString());
    return !Main::ASSETS_URL.isEmpty() && (choice.isEmpty() || choice == "true");
}

// The order is moved into m_order, so the preview hold and the body read from the member. m_order
// must stay declared before m_preview.
SaveJob::SaveJob(Board& board, Order order)
    : Disposable(&board)
    , m_board(board)
    , m_order(std::move(order))
    , m_preview(m_order.imageUrl)
{
    const auto saved = [this](const Result<QString>& uid) { afterSaving(uid); };
    if (m_order.overwrittenUid)
        m_order.saveData.startAs(*m_order.overwrittenUid, board, this, saved);
    else
        m_order.saveData.start(board, this, saved);
}

void SaveJob::afterSaving(const Result<QString>& uid)
{
    if (!uid)
        return finish(failureInWords("FAILED_SAVE", uid.failure()), NotifType::Error);

    // The board is saved even if the choice cannot be remembered.
    std::ignore = storeValue(kPublishKey, m_order.publish ? "true" : "false");
    if (m_order.publish)
        publish(*uid);
    else
        finish(loc("WND_CONGRAT_SAVED"), NotifType::Success);
}

void SaveJob::publish(const QString& uid)
{
    // The elements are read after the save, when each drawing's texName already names its newly
    // written file. The job is passed as the publisher's parent.
    auto* publisher = new Publisher({.uid = uid,
                                     .title = m_order.saveData.title,
                                     .desc = m_order.saveData.desc,
                                     .bgimage = Main::BG,
                                     .preview = m_order.imageUrl,
                                     .stage = Main::stageSize(),
                                     .elements = publishedElements(m_board)},
                                    this);
    // The cancel button and the back key both dispose of the busy screen.
    const Guard preloader(showBusy(loc("PUBLISHING")));
    connect(preloader.get(), &Disposable::disposing, publisher, &Publisher::cancel);
    connect(publisher, &Publisher::finished, this, [this, preloader](Publisher::Outcome outcome) {
        // The guard is empty if the user has already closed the busy screen, which is how
        // publishing gets cancelled.
        if (preloader)
            preloader->dispose();
        afterPublishing(outcome);
    });
}

void SaveJob::afterPublishing(Publisher::Outcome outcome)
{
    // Without a default branch, the compiler can warn when a new outcome is not handled.
    switch (outcome) {
    case Publisher::Outcome::Published:
        return finish(loc("WND_CONGRAT_PUBLISHED"), NotifType::Success, true);
    case Publisher::Outcome::Cancelled:
        return finish(loc("PUBLISHING_CANCELED"), NotifType::Caution);
    case Publisher::Outcome::Failed:
        return finish(loc("ERROR_SERVER"), NotifType::Error);
    case Publisher::Outcome::PictureMissing:
        return finish(failureInWords("FAILED_PUBLISH", {.cause = FailureCause::PictureMissing}),
                      NotifType::Error);
    }
}

void SaveJob::finish(const QString& text, NotifType type, bool published)
{
    showToast(text, type);
    // Emitted before dispose, so that receivers still find the job whole.
    emit finished(published);
    dispose();
}

}  // namespace pictureboard
