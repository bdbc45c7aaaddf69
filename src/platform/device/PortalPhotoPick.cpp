/*
 * Asks the desktop portal for a file chooser and hands on the local path of the chosen file. The
 * filters are small structs with D-Bus operators, packed with the other options into a map that a
 * PortalRequest sends. The response then goes one of three ways: to the fallback when no portal
 * answers, to the caller with a path, or nowhere after a cancel, a failure or a file that is not
 * local.
 */
#include "platform/device/PortalPhotoPick.h"

#include "platform/Disposable.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/device/PortalRequest.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDir>

namespace pictureboard {
namespace {

/// One rule of a file chooser's filter, by the portal's types: a pattern of names or a media type.
struct FilterRule {
    enum Kind : uint { Pattern = 0, MediaType = 1 };

    // A plain uint rather than the enum, so that Qt D-Bus can write it as the u of (us).
    uint kind = MediaType;
    QString rule;
};

/// A named filter, which the portal takes as (sa(us)).
struct FileFilter {
    QString name;
    QList<FilterRule> rules;
};

// The order of the fields is the format: the number, then the text, makes (us).
QDBusArgument& operator<<(QDBusArgument& argument, const FilterRule& rule)
{
    argument.beginStructure();
    argument << rule.kind << rule.rule;
    argument.endStructure();
    return argument;
}

// Filters are only sent here, but registering a type with Qt D-Bus needs the reading operator too.
const QDBusArgument& operator>>(const QDBusArgument& argument, FilterRule& rule)
{
    argument.beginStructure();
    argument >> rule.kind >> rule.rule;
    argument.endStructure();
    // NOLINTNEXTLINE(bugprone-return-const-ref-from-parameter): the form that Qt D-Bus reads with.
    return argument;
}

// The list of rules is written by way of the operator for one rule, which gives the a(us) inside.
QDBusArgument& operator<<(QDBusArgument& argument, const FileFilter& filter)
{
    argument.beginStructure();
    argument << filter.name << filter.rules;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, FileFilter& filter)
{
    argument.beginStructure();
    argument >> filter.name >> filter.rules;
    argument.endStructure();
    // NOLINTNEXTLINE(bugprone-return-const-ref-from-parameter): likewise.
    return argument;
}

QVariantMap chooserOptions(const QString& folder)
{
    // Qt D-Bus cannot send these types inside a QVariant before they are registered, and a list
    // counts as a type of its own. Repeating this at each call does no harm.
    qDBusRegisterMetaType<FilterRule>();
    qDBusRegisterMetaType<QList<FilterRule>>();
    qDBusRegisterMetaType<FileFilter>();
    qDBusRegisterMetaType<QList<FileFilter>>();

    // Keeps what stands before the first " (", here "JPEG, PNG, GIF, WebP"; the patterns are left
    // out because the rules go by media type.
    FileFilter photos{.name = QString(kPhotoFilter).section(" (", 0, 0), .rules = {}};
    for (const QString& type : kPhotoTypes)
        photos.rules.append({.kind = FilterRule::MediaType, .rule = type});
    QVariantMap options{
        {"modal", true}, {"multiple", false}, {"filters", QVariant::fromValue(QList{photos})}};
    // The portal takes a folder as the bytes of its path, ending with a zero.
    if (QDir(folder).exists())
        options.insert("current_folder", QFile::encodeName(folder).append('\0'));
    return options;
}

}  // namespace

void pickPhotoByPortal(const QDBusConnection& bus, const QString& folder, const QString& title,
                       QObject* context, Device::PhotoPicked picked, std::function<void()> unanswered)
{
    auto* request =
        new PortalRequest(bus, "FileChooser", "OpenFile", {title}, chooserOptions(folder), context);
    // A QObject emits destroyed before it deletes its children, so the request, a child of the
    // context, can still send its Close.
    QObject::connect(context, &QObject::destroyed, request, &PortalRequest::close);
    QObject::connect(request, &PortalRequest::responded, request,
                     [request, picked = std::move(picked),
                      unanswered = std::move(unanswered)](PortalRequest::Response response) {
                         // Deferred, because this runs inside the request's own signal and the
                         // results are still read from it below.
                         request->deleteLater();
                         if (isDisposed(*request))
                             return;
                         if (response == PortalRequest::Response::NoPortal)
                             return unanswered();
                         // The portal gives URIs: toLocalFile turns escapes such as %20 back into
                         // characters, and gives an empty path for a scheme other than file.
                         const QStringList files = request->results().value("uris").toStringList();
                         const QString path = files.isEmpty() ? QString() : QUrl(files[0]).toLocalFile();
                         if (response == PortalRequest::Response::Success && !path.isEmpty())
                             picked(path);
                     });
}

}  // namespace pictureboard
