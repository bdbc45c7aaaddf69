#include "platform/device/PhotoLibrary.h"

#include "platform/Background.h"
#include "platform/Disposable.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QWindow>

#include <sys/stat.h>

#include <cerrno>

namespace pictureboard {
namespace {

constexpr int kPhotoQuality = 95;

/// Every part that a finger touches is as high as a row of the application.
constexpr auto kTouchStyle = R"(
    * { font-size: %1px; }
    QAbstractItemView::item, QPushButton, QComboBox, QLineEdit { min-height: %2px; }
    QPushButton { min-width: %2px; }
    QToolButton { min-width: %2px; max-width: %2px; min-height: %2px; max-height: %2px; }
    QAbstractItemView, QPushButton, QToolButton { qproperty-iconSize: %1px %1px; }
    QMessageBox QLabel#qt_msgbox_label { min-width: %3px; }
)";
/// The places beside the files are about three rows wide.
constexpr int kPlacesWidthInRows = 3;
/// The text of a message over the dialog, such as that a typed name names no file, is at least so many rows
/// wide.
constexpr int kMessageWidthInRows = 8;

/// Less than a message may be wide on a screen of this width, with room for its icon, lest it be cut off.
int widestMessageText(int screenWidth)
{
    constexpr int kSmallScreen = 1024, kMargin = 480, kWidest = 1000, kIconRoom = 200;
    return (screenWidth <= kSmallScreen ? screenWidth : std::min(screenWidth - kMargin, kWidest)) - kIconRoom;
}

void applyLook(QFileDialog& dialog, const PickerLook& look)
{
    dialog.setWindowTitle(look.title);
    // Names alone, for the columns of sizes and dates would leave them no room on a small screen.
    dialog.setViewMode(QFileDialog::List);
    if (look.rowHeight > 0 && look.fontSize > 0) {
        const int screenWidth = QGuiApplication::primaryScreen()->availableSize().width();
        const int messageWidth =
            std::min(kMessageWidthInRows * look.rowHeight, widestMessageText(screenWidth));
        const QString style = QString(kTouchStyle).arg(look.fontSize).arg(look.rowHeight).arg(messageWidth);
        dialog.setStyleSheet(style);
        if (auto* places = dialog.findChild<QSplitter*>())
            places->setSizes({kPlacesWidthInRows * look.rowHeight, places->width()});
        // The list that completes a typed name is a window of its own, which the dialog's style misses.
        if (const auto* name = dialog.findChild<QLineEdit*>("fileNameEdit"); name && name->completer())
            name->completer()->popup()->setStyleSheet(style);
    }
    if (const QWindow* window = QGuiApplication::focusWindow())
        dialog.setGeometry(window->geometry());
}

/// The pictures folder, or the home folder where there is none: the dialog takes a folder that does not
/// exist for a file's name.
QString startingFolder(const QString& pictures)
{
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

/// Why the file system does not show what lies at `path`, or 0 where it does.
int unseenBecause(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? 0 : errno;
}

/// The folder on the way to `path` that the user may not look into, where that is why the file cannot be
/// seen; empty where the file can be seen or is simply not there.
QString folderInTheWay(const QString& path)
{
    const QFileInfo file(path);
    if (unseenBecause(file.absoluteFilePath()) != EACCES)
        return {};
    // The nearest folder that can be seen is the one that may not be looked into.
    QDir folder = file.absoluteDir();
    while (unseenBecause(folder.absolutePath()) != 0 && folder.cdUp())
        continue;
    return folder.absolutePath();
}

/// Qt's dialog would call a photo in a folder that may not be read a file that is not there.
class PhotoFileDialog : public QFileDialog {
public:
    PhotoFileDialog(const QString& folder, QString unreadableFolder)
        : QFileDialog(nullptr, {}, folder, kPhotoFilter)
        , m_unreadableFolder(std::move(unreadableFolder))
    {
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        const QString folder = files.size() == 1 ? folderInTheWay(files[0]) : QString();
        if (folder.isEmpty() || m_unreadableFolder.isEmpty())
            return QFileDialog::accept();
        QMessageBox::warning(this, windowTitle(), m_unreadableFolder.arg(QDir::toNativeSeparators(folder)));
    }

private:
    QString m_unreadableFolder;
};

}  // namespace

const char* const kPhotoFilter =
    "JPEG, PNG, GIF, WebP (*.jpg *.jpeg *.png *.gif *.webp *.JPG *.JPEG *.PNG *.GIF *.WEBP)";
const QStringList kPhotoTypes{"image/jpeg", "image/png", "image/gif", "image/webp"};

void pickPhotoFile(const QString& folder, const PickerLook& look, QObject* context,
                   Device::PhotoPicked picked)
{
    auto* dialog = new PhotoFileDialog(startingFolder(folder), look.unreadableFolder);
    applyLook(*dialog, look);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    dialog->setWindowModality(Qt::ApplicationModal);

    // Belonging to the application's window keeps the dialog above it when that fills the screen.
    dialog->createWinId();
    dialog->windowHandle()->setTransientParent(QGuiApplication::focusWindow());

    QObject::connect(context, &QObject::destroyed, dialog, &QDialog::reject);
    QObject::connect(dialog, &QFileDialog::fileSelected, context,
                     [guard = Guard(context), picked = std::move(picked)](const QString& path) {
                         if (guard)
                             picked(path);
                     });
    dialog->show();
}

Result<QString> writePhotoFile(const QString& folder, const QImage& picture)
{
    QDir().mkpath(folder);  // A folder that could not be made fails the file's opening below.
    const QString stem = folder + QDateTime::currentDateTime().toString("/'Board' yyyy-MM-dd HH-mm-ss");
    QFile file(stem + ".jpg");
    for (int copy = 2; !file.open(QIODevice::WriteOnly | QIODevice::NewOnly); ++copy) {
        if (!file.exists())
            return Failure{file.errorString()};
        file.setFileName(QString("%1 (%2).jpg").arg(stem, QString::number(copy)));
    }
    if (!picture.save(&file, "JPEG", kPhotoQuality) || !file.flush()) {
        file.remove();  // At worst a broken file stays beside the photos; the failure is told all the same.
        return Failure{"Cannot write " + file.fileName()};
    }
    return file.fileName();
}

void addPhotoFile(const QString& folder, const QImage& picture, QObject* context, Callback<> added)
{
    const auto write = [folder, picture]() -> Result<> {
        const Result<QString> path = writePhotoFile(folder, picture);
        return path ? Result<>() : path.failure();
    };
    runInBackground(context, write, std::move(added));
}

}  // namespace pictureboard
