#pragma once

#include "platform/Http.h"
#include "services/site/WebElementItem.h"
#include "services/site/WebItem.h"

namespace pictureboard {

/// Asks the site for a published board's elements and delivers them ready to place, lowest first: positions,
/// scales, text boxes and font sizes are already those for this stage. A reply that cannot be read gives no
/// elements; a failure is for the toast "FAILED_DATA". Cancel the call when another board is opened.
HttpCall fetchWebTemplate(const WebTemplateSample& sample, QObject* context,
                          const Callback<QList<WebElementItem>>& done);

}  // namespace pictureboard
