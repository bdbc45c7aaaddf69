#pragma once

#include "browsers/web/WebTemplatePanel.h"
#include "support/app/SavingJourney.h"

namespace pictureboard {

/// A journey with a site, which goes to the screens that talk to it.
class WebJourney : public SavingJourney {
public:
    /// The site holds so many sample symbols. No symbol of the day has come, so restart() brings it.
    explicit WebJourney(int symbolCount = 3, Launch launch = {});

    /// Saves the board under a name with the publishing box ticked, and closes the dialog.
    void publish(const QString& name);

    /// Of the web browser, which is open.
    List<WebItem, WebItemRenderer>& entries() const;
    QStringList entryTitles() const;
    /// Taps an entry twice.
    void pickEntry(int index);
    /// Reveals an entry's star box, if that is hidden, and taps it.
    void openVote(int index);
    /// Fills in the rating dialog and presses OK.
    void vote(int stars, const QString& review);

    /// Goes through the browser of own symbols.
    void openSearch();
    void search(const QString& query);
    /// Taps a thumbnail.
    void pickResult(int index);
    /// The whole picture under the thumbnails; null while none shows.
    ImageLoader* searchPreview() const;
};

}  // namespace pictureboard
