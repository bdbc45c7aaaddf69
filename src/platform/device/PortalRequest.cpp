/*
 * Sends one call to a desktop portal and tells its outcome by a signal. The answer has two stages:
 * the reply to the call, which matters here only when it is an error, and later a Response signal
 * on the request's own path, which brings the code and the results.
 */
#include "platform/device/PortalRequest.h"

#include "platform/device/NativeWindow.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QUuid>

namespace pictureboard {
namespace {

constexpr auto kService = "org.freedesktop.portal.Desktop";
constexpr auto kPortalPath = "/org/freedesktop/portal/desktop";
constexpr auto kRequestInterface = "org.freedesktop.portal.Request";

}  // namespace

PortalRequest::PortalRequest(const QDBusConnection& bus, const QString& portal, const QString& method,
                             const QVariantList& arguments, QVariantMap options, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected()) {
        // Queued, since nobody can have connected to the signal while the constructor still runs.
        QMetaObject::invokeMethod(
            this, [this] { emit responded(Response::NoPortal); }, Qt::QueuedConnection);
        return;
    }

    // The caller chooses the request's path, so that it can listen before the portal can answer.
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    // The portal builds the path from the caller's bus name: ":1.42" becomes "1_42". The token is
    // plain hexadecimal digits, as a D-Bus path allows no hyphens or braces.
    const QString sender = m_bus.baseService().mid(1).replace('.', '_');
    m_path = QString("%1/request/%2/%3").arg(kPortalPath, sender, token);
    m_bus.connect({}, m_path, kRequestInterface, "Response", this, SLOT(hearResponse(uint, QVariantMap)));

    options.insert("handle_token", token);
    auto call =
        QDBusMessage::createMethodCall(kService, kPortalPath, "org.freedesktop.portal." + portal, method);
    // The window comes first and the options last, so callers pass only what lies between, such as
    // the title for OpenFile.
    call.setArguments(QVariantList{windowForPortals()} << arguments << QVariant(options));

    // A child of the request, so a reply that comes after the request is gone is not heard.
    auto* reply = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(reply, &QDBusPendingCallWatcher::finished, this, [this, reply] {
        if (reply->isError())
            emit responded(Response::NoPortal);
    });
}

void PortalRequest::close()
{
    if (m_bus.isConnected())
        m_bus.send(QDBusMessage::createMethodCall(kService, m_path, kRequestInterface, "Close"));
}

void PortalRequest::hearResponse(uint code, const QVariantMap& results)
{
    // Stored before the signal, because listeners read the results back from the request.
    m_results = results;
    emit responded(code == 0 ? Response::Success : code == 1 ? Response::Cancelled : Response::Failed);
}

}  // namespace pictureboard
