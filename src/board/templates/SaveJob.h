#pragma once

#include "board/templates/SaveDB.h"
#include "data/stores/FileHold.h"
#include "platform/Disposable.h"
#include "services/NotifType.h"
#include "services/site/Publisher.h"

namespace pictureboard {

/// Whether the last save asked for publishing. So it does before the first one, if there is a site.
bool wasPublishingChosen();

/// One press of a save button: it saves the board, publishes it behind a busy screen if that is asked for,
/// and tells the user how that ended. The board owns it, so that closing the dialog neither stops nor
/// silences it. It starts when it is made, and disposes of itself at its end.
class SaveJob : public Disposable {
    Q_OBJECT

public:
    struct Order {
        SaveDB saveData;
        std::optional<QString> overwrittenUid;
        bool publish = false;
        QString imageUrl;  ///< The board's picture, which is published even if the template hides it.
    };

    SaveJob(Board& board, Order order);

signals:
    /// Sent once, and never before the constructor has returned.
    void finished(bool published);

private:
    void afterSaving(const Result<QString>& uid);
    void publish(const QString& uid);
    void afterPublishing(Publisher::Outcome outcome);
    void finish(const QString& text, NotifType type, bool published = false);

    Board& m_board;
    Order m_order;
    FileHold m_preview;  ///< Until a row names it.
};

}  // namespace pictureboard
