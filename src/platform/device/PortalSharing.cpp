/*
 * Hands a picture to another program as an open file, sent to a desktop portal over D-Bus, and
 * turns the portal's answer into a ShareOutcome. Both public functions take the same path: the
 * picture is written to the outbox and opened, a PortalRequest carries it, and whenAnswered()
 * passes the answer on. When no file can be opened, `ended` runs before the function returns;
 * otherwise it waits for the portal.
 */
#include "platform/device/PortalSharing.h"

#include "platform/Disposable.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/device/PortalRequest.h"

#include <QDBusMetaType>
#include <QDBusUnixFileDescriptor>
#include <QDateTime>
#include <QDir>

namespace pictureboard {
namespace {

using Response = PortalRequest::Response;

// Judges age by the time of last change. Subfolders are left alone, and a missing outbox simply
// lists nothing.
void removeOldFiles(const QDir& outbox)
{
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    for (const QFileInfo& file : outbox.entryInfoList(QDir::Files)) {
        if (file.lastModified() < yesterday)
            QFile::remove(file.filePath());  // One that stays is tried again at the next share.
    }
}

/// The portals take open files, not paths. Invalid when there is no bus or the picture cannot be written.
QDBusUnixFileDescriptor openAsFile(const QDBusConnection& bus, const QString& outbox, const QImage& picture)
{
    if (!bus.isConnected())
        return {};
    removeOldFiles(outbox);
    const Result<QString> path = writePhotoFile(outbox, picture);
    QFile file(path ? *path : QString());
    // The descriptor object keeps its own duplicate of the handle, so it outlives `file`, which
    // closes on return.
    return path && file.open(QIODevice::ReadOnly) ? QDBusUnixFileDescriptor(file.handle())
                                                  : QDBusUnixFileDescriptor();
}

void whenAnswered(PortalRequest* request, std::function<void(Response)> answered)
{
    // The request is its own context here, so the callback goes with it. If its parent is
    // destroyed first, `answered` never runs.
    QObject::connect(request, &PortalRequest::responded, request,
                     [request, answered = std::move(answered)](Response response) {
                         // Deletion waits for the event loop, so the request still exists for the
                         // check and the callback below.
                         request->deleteLater();
                         if (!isDisposed(*request))
                             answered(response);
                     });
}

}  // namespace

void composeMail(const QDBusConnection& bus, const QString& outbox, const ShareContent& content,
                 QObject* context, const Device::ShareEnded& ended)
{
    const QDBusUnixFileDescriptor file = openAsFile(bus, outbox, content.picture);
    if (!file.isValid()) {
        ended(ShareOutcome::Unavailable);
        return;
    }
    // Qt can put a list of descriptors into a message only once its type is registered;
    // registering it again does no harm.
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
    const QVariantMap mail{{"subject", content.subject},
                           {"body", content.message},
                           {"attachment_fds", QVariant::fromValue(QList{file})}};
    whenAnswered(new PortalRequest(bus, "Email", "ComposeEmail", {}, mail, context),
                 [ended](Response response) {
                     // A cancelled request still counts as opened. Failed and NoPortal both end as
                     // Unavailable.
                     const bool opened = response == Response::Success || response == Response::Cancelled;
                     ended(opened ? ShareOutcome::Unconfirmed : ShareOutcome::Unavailable);
                 });
}

void openShareSheet(const QDBusConnection& bus, const QString& outbox, const ShareContent& content,
                    QObject* context, const Device::ShareEnded& ended)
{
    const QDBusUnixFileDescriptor file = openAsFile(bus, outbox, content.picture);
    if (!file.isValid()) {
        ended(ShareOutcome::Unavailable);
        return;
    }
    auto* request =
        new PortalRequest(bus, "OpenURI", "OpenFile", {QVariant::fromValue(file)}, {{"ask", true}}, context);
    // Differs from mail: a request that failed ends as Unconfirmed, and only a missing portal as
    // Unavailable.
    whenAnswered(request, [ended](Response response) {
        if (response == Response::NoPortal)
            ended(ShareOutcome::Unavailable);
        else
            ended(response == Response::Success ? ShareOutcome::Done : ShareOutcome::Unconfirmed);
    });
}

}  // namespace pictureboard
