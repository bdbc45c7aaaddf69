#pragma once

#include "platform/Http.h"

#include <QPointer>

class QNetworkReply;

namespace pictureboard {

/// The part of a request that lives on the network thread, where the bytes of its reply arrive. They are
/// counted there, so the reply's limit holds however long the application's thread is busy.
class HttpTransfer : public QObject {
    Q_OBJECT

public:
    /// Made on the application's thread, and deleted from there with deleteLater(), which hangs up.
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer() override;

    /// Moves to the network thread and sends the request from there. Connect to the signals before.
    void start();

signals:
    /// One of the two, once, from the network thread.
    void succeeded(const QByteArray& body);
    void failed(const QString& reason, FailureCause cause);

private:
    void send();
    bool receive();
    void conclude();
    void fail(const QString& reason, FailureCause cause = FailureCause::Unknown);
    void hangUp();

    HttpRequest m_request;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
};

}  // namespace pictureboard
