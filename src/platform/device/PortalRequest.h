#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariant>

namespace pictureboard {

/// One call to a desktop portal, which answers later, once the user has dealt with its dialog.
class PortalRequest : public QObject {
    Q_OBJECT

public:
    enum class Response { Success, Cancelled, Failed, NoPortal };

    /// Calls `method` of `org.freedesktop.portal.<portal>` with the arguments that lie between the parent
    /// window, which is the application's, and the options.
    PortalRequest(const QDBusConnection& bus, const QString& portal, const QString& method,
                  const QVariantList& arguments, QVariantMap options, QObject* parent = nullptr);

    /// Tells the portal to end what the request began.
    void close();

    /// What the portal answered with, such as the files that the user chose. Empty until it has answered.
    const QVariantMap& results() const { return m_results; }

signals:
    /// Never sent before the constructor has returned.
    void responded(PortalRequest::Response response);

private slots:
    void hearResponse(uint code, const QVariantMap& results);

private:
    QDBusConnection m_bus;
    QString m_path;
    QVariantMap m_results;
};

}  // namespace pictureboard
