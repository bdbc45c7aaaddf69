#pragma once

#include "kit/Label.h"
#include "kit/lists/List.h"
#include "services/LinkLists.h"

namespace pictureboard {

/// One of the information screen's lists of links, each with its picture, name and description. Without links
/// it says that there are none yet, for a build without them or a feed that has not answered.
class InformationLinks : public List<LinkItem> {
public:
    InformationLinks();

    void setLinks(const QList<LinkItem>& links);

protected:
    void layOut() override;

private:
    Label* m_noLinks;
};

/// Shows it as a modal pop-up, which a touch beside it closes.
InformationLinks* showInformationLinks(const QList<LinkItem>& links);

}  // namespace pictureboard
