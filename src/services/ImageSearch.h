#pragma once

#include "platform/Http.h"
#include "services/NotifType.h"

namespace pictureboard {

/// One result of an image search. Both are web addresses, or empty.
struct SearchItem {
    QString url;   ///< The full picture.
    QString urlT;  ///< Its thumbnail.
};

/// Searches the web for pictures, a page at a time, within a daily quota that outlives the run.
/// Of overlapping searches the latest wins.
class ImageSearch : public Disposable {
    Q_OBJECT

public:
    using Disposable::Disposable;

    /// Both take the field's content as it stands, even its untouched prompt.
    void search(const QString& query);
    void searchNextPage(const QString& query);

signals:
    /// A page to show in place of the one before; it may be empty.
    void found(const QList<SearchItem>& items);
    /// A toast: the search was refused, failed or found nothing. It may be sent during the call.
    void notified(const QString& text, NotifType type);

private:
    void searchStart(const QString& query);
    void readReply(const Result<QByteArray>& reply);

    int m_startPage = 1;  ///< The position of the page's first result.
    HttpCall m_call;
};

}  // namespace pictureboard
