#pragma once

#include "platform/Result.h"

#include <QObject>

namespace pictureboard {

class Board;

/// Saves the board as a user template, over the current background. It does not change Main::TEMPLATE.
///
/// A save takes the board as it is at the call, and is finished even if its context goes. It delivers the
/// template's uid, and by then every drawing's `texName` is the file that was written for it. A failure
/// leaves the board and the templates as they were.
struct SaveDB {
    QString imgPath;  ///< The address of the preview.
    QString title;
    QString desc;
    QString pass;  ///< As typed; empty for none.

    /// As a new template.
    void start(const Board& board, QObject* context, Callback<QString> done) const;
    /// In place of the template of that uid, if there still is one.
    void startAs(const QString& uid, const Board& board, QObject* context, Callback<QString> done) const;
};

}  // namespace pictureboard
