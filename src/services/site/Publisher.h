#pragma once

#include "platform/Http.h"
#include "services/site/WebElementItem.h"

#include <QSize>

namespace pictureboard {

/// A board that has just been saved, so that its drawings have their files.
struct Publication {
    QString uid;
    QString title;
    QString desc;
    QString bgimage;  ///< A background value.
    QString preview;  ///< The address of the board's picture in "boards/".
    QSize stage;
    QList<WebElementItem> elements;  ///< Lowest first.
};

/// Publishes one board through the site's chain of requests, one at a time. It starts when it is made, ends
/// with its owner, and disposes of itself after finished(): hold it in a Guard.
class Publisher : public Disposable {
    Q_OBJECT

public:
    /// For the toasts "WND_CONGRAT_PUBLISHED", "PUBLISHING_CANCELED" and "ERROR_SERVER", and one that says
    /// that a picture of the board could not be read, which no site can mend.
    enum class Outcome { Published, Cancelled, Failed, PictureMissing };

    Publisher(Publication publication, QObject* owner);

    /// Ends the chain at once, dropping the request in flight. Once the elements have been sent it is too
    /// late, and the chain runs to its end.
    void cancel();

signals:
    /// Sent once, and never before the constructor has returned.
    void finished(Publisher::Outcome outcome);

private:
    using Step = void (Publisher::*)(const QByteArray& previousReply);

    void takeFolder(const QByteArray& reply);
    void uploadNextPicture(const QByteArray& = {});
    void sendElements();
    void uploadPreview(const QByteArray&);
    void makePost(const QByteArray& reply);
    void succeed(const QByteArray&) { finish(Outcome::Published); }

    void send(const HttpRequest& request, Step next);
    void upload(const QString& path, const QString& name, const QString& address, Step next);
    void finish(Outcome outcome);

    Publication m_board;
    QString m_symbolsDir;  ///< The site's folder for own pictures.
    qsizetype m_nextElement = 0;
    bool m_hasSentElements = false;
    bool m_finished = false;
};

}  // namespace pictureboard
