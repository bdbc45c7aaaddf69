#pragma once

#include "controls/popups/Dialog.h"
#include "services/LinkLists.h"

namespace pictureboard {

/// The information screen: five pictures to leaf through, the way to the store's page, and three lists of
/// links.
class InformationPanel : public Dialog {
    Q_OBJECT

public:
    InformationPanel();

signals:
    /// The user picked the tutorial's entry, and the screen is closing.
    void tutorialRequested();

private:
    enum class Links { Web, Apps, Videos };

    static QList<LinkItem> itemsOf(Links links);

    /// Returns its width.
    double addCarousel();
    void addButtons(double width);
    void showLinks(Links links);
    void follow(const LinkItem& item, DisplayObject& list);

    /// A list that is shown again has kept its selection.
    std::optional<Links> m_lastLinks;
    int m_selectedLink = -1;
};

}  // namespace pictureboard
