#pragma once

#include "browsers/PictureTile.h"
#include "controls/popups/Dialog.h"
#include "kit/lists/List.h"
#include "services/ImageSearch.h"

namespace pictureboard {

/// Searches the web for pictures: a strip of thumbnails, above the whole picture of the one that was picked.
class SearchPanel : public Dialog {
    Q_OBJECT

public:
    SearchPanel();

signals:
    /// The whole picture was touched, which ends the search.
    void chosen(const QImage& picture);

protected:
    void initialize() override;

private:
    void addSearchControls();
    void addStrip();
    void addPreview();

    void showResults(const QList<SearchItem>& items);
    void loadPicture(const QString& url);
    void receivePicture(const QString& url, const Result<QImage>& picture);
    /// A null one leaves the preview empty.
    void showPicture(const QImage& picture, const QString& url = {});
    void removeBusyScreen();

    ImageSearch* m_search = new ImageSearch(this);
    List<SearchItem, PictureTile>* m_strip = nullptr;
    ImageLoader* m_preview = nullptr;
    QImage m_picture;
    Guard<Disposable> m_load;  ///< The context of the picture that is on its way.
    Guard<Disposable> m_busy;
};

}  // namespace pictureboard
