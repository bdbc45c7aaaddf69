#pragma once

#include "kit/lists/List.h"
#include "services/LinkLists.h"

namespace pictureboard {

/// One of the information screen's lists of links, each with its picture, name and description.
class AdvList : public List<AdvItem> {
public:
    AdvList();

    void setLinks(const QList<AdvItem>& links) { setItems({links.begin(), links.end()}); }
};

/// Shows it as a modal pop-up, which a touch beside it closes.
AdvList* showAdvList(const QList<AdvItem>& links);

}  // namespace pictureboard
