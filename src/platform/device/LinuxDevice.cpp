/*
 * Carries out the application's requests on a Linux desktop by handing them to Qt, to a portal
 * over the session bus or to a file writer. The bus is kept as a function and asked for a
 * connection at each portal request. The one thing remembered between calls here is the request
 * that keeps the device awake.
 */
#include "platform/device/LinuxDevice.h"

#include "platform/device/PhotoLibrary.h"
#include "platform/device/PortalPhotoPick.h"
#include "platform/device/PortalSharing.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace pictureboard {
namespace {

// Unsigned, because the C++ type of an argument decides its D-Bus type.
constexpr uint kInhibitIdle = 8;

}  // namespace

// Members are built in the order of their declaration, so the reminders must stay declared after
// the folders and the bus that they are made from.
LinuxDevice::LinuxDevice(DesktopFolders folders, SessionBus bus)
    : m_folders(std::move(folders))
    , m_bus(std::move(bus))
    , m_reminders(m_bus, m_folders.config + "/systemd/user")
{
}

QString LinuxDevice::applicationVersion() const
{
    return QCoreApplication::applicationVersion();
}

void LinuxDevice::exit()
{
    QCoreApplication::quit();
}

void LinuxDevice::setKeepAwake(bool awake)
{
    // Asking twice for the same state does nothing, so at most one request is held.
    if (awake && !m_keepAwake) {
        m_keepAwake = std::make_unique<PortalRequest>(m_bus(), "Inhibit", "Inhibit",
                                                      QVariantList{kInhibitIdle}, QVariantMap());
    } else if (!awake && m_keepAwake) {
        // Sent first, while the object that knows the request's path still exists.
        m_keepAwake->close();
        m_keepAwake.reset();
    }
}

void LinuxDevice::openLink(const QUrl& link)
{
    if (!link.isEmpty())
        QDesktopServices::openUrl(link);
}

void LinuxDevice::pickPhoto(const PickerLook& look, QObject* context, PhotoPicked picked)
{
    // Holds copies of everything but the context, since it runs after this method has returned.
    // The callback is copied into both ways, as either may be the one to call it.
    const auto withoutPortal = [folder = m_folders.pictures, look, context, picked] {
        pickPhotoFile(folder, look, context, picked);
    };
    pickPhotoByPortal(m_bus(), m_folders.pictures, look.title, context, picked, withoutPortal);
}

void LinuxDevice::addPhoto(const QImage& picture, QObject* context, Callback<> added)
{
    addPhotoFile(m_folders.pictures + "/Picture Board", picture, context, std::move(added));
}

void LinuxDevice::share(ShareChannel channel, const ShareContent& content, QObject* context, ShareEnded ended)
{
    const QString outbox = m_folders.cache + "/pictureboard/shared";
    if (channel == ShareChannel::Mail)
        composeMail(m_bus(), outbox, content, context, ended);
    else if (channel == ShareChannel::ShareSheet)
        openShareSheet(m_bus(), outbox, content, context, ended);
    else
        ended(ShareOutcome::Unavailable);
}

}  // namespace pictureboard
