#pragma once

#include "services/site/WebItem.h"

#include <QObject>

#include <functional>

namespace pictureboard {

/// Sends the stars, if there are any, and then the review, if there is one. `accepted` is for the toast
/// "THANKYOU_VOTING": it is not called when there was nothing to send or a request failed.
/// The vote ends with its context, so give it one that outlives the browser.
void sendVote(const WebItem& item, int stars, const QString& review, QObject* context,
              const std::function<void()>& accepted);

}  // namespace pictureboard
