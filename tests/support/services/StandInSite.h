#pragma once

#include "support/services/SiteContent.h"

#include <QHttpServer>

namespace pictureboard {

/// The maker's site, its promotion feed and the image search, on loopback. It keeps what is published and
/// serves it back, finds stars for every query but "nothing", and can be told to misbehave.
class StandInSite {
public:
    enum class Fault {
        ErrorStatus,  ///< The right body under status 500.
        CutOff,       ///< Hangs up in the middle of the body.
        Endless,      ///< Sends for ever.
        Silent,       ///< Never answers.
        Malformed,    ///< A broken page under status 200.
    };

    /// Port 0 takes any free one.
    explicit StandInSite(quint16 port = 0);

    bool isListening() const { return m_port != 0; }
    const QString& address() const { return content.address(); }

    /// Points Main's settings for the site, the feed and the search here, until the edition is next set.
    void standIn() const;

    void misbehave(const QString& path, Fault fault) { m_faults.insert(path, fault); }
    void answerWith(const QString& path, const QByteArray& body) { m_bodies.insert(path, body); }
    /// Sends whoever asks for the path on to another address, of any scheme.
    void redirect(const QString& path, const QByteArray& location) { m_redirects.insert(path, location); }
    /// Ends every misbehave(), answerWith() and redirect().
    void behave();

    /// Of `requests`.
    QStringList paths() const;

private:
    void serve(const QHttpServerRequest& received, QHttpServerResponder& responder);

    QHttpServer m_server;
    quint16 m_port;
    QMap<QString, Fault> m_faults;
    QMap<QString, QByteArray> m_bodies;
    QMap<QString, QByteArray> m_redirects;

public:
    SiteContent content;
    QList<SiteRequest> requests;
    /// Called when a request has come and before it is answered: the moment to cancel something.
    std::function<void(const SiteRequest&)> onRequest;
};

}  // namespace pictureboard
