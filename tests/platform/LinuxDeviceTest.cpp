/*
 * Drives the Linux device through device() against a private desktop, which records the D-Bus
 * calls it receives, and a temporary home that holds the files. A test offers the portal or
 * systemd on that bus, or leaves them out, and then checks the calls, the files and what the
 * callbacks reported. Answers arrive through the event loop, so the helpers keep it running until
 * a callback has come or the wait times out. Without a portal the photo picker is a Qt file
 * dialog, which the tests find as the active modal widget and operate through its child widgets.
 */
#include "platform/device/LinuxDevice.h"

#include "platform/Storage.h"
#include "platform/device/QtTranslations.h"
#include "support/platform/PrivateDesktop.h"
#include "support/platform/TemporaryHome.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDBusArgument>
#include <QDBusUnixFileDescriptor>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gmock/gmock.h>
#include <unistd.h>

namespace pictureboard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kPortal = "org.freedesktop.portal.Desktop";
constexpr auto kSystemd = "org.freedesktop.systemd1";
// The tests use rowHeight as the least height of whatever is touched, and %1 stands for the
// folder's path.
const PickerLook kLook{.title = "Choose a photo",
                       .rowHeight = 80,
                       .fontSize = 24,
                       .unreadableFolder = "The folder %1 cannot be read."};

// The sides differ, and the tests recognise the picture by its size of 40 by 30.
QImage picture()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// Opening the descriptor through /proc starts at the beginning of the file, wherever the
// descriptor's own position is. Data that are no picture give an empty size.
QSize pictureSizeIn(const QDBusUnixFileDescriptor& descriptor)
{
    return QImage(QString("/proc/self/fd/%1").arg(descriptor.fileDescriptor())).size();
}

// Googletest builds a new fixture for each test, so no files, recorded calls or portal answers
// carry over. Members are built in the order of their declaration: the home comes first because
// the paths derive from it.
class LinuxDeviceTest : public testing::Test {
protected:
    // Waits for the outcome, so that a test reads like a plain call. On a timeout the result is
    // empty and equals no ShareOutcome.
    std::optional<ShareOutcome> share(ShareChannel channel)
    {
        std::optional<ShareOutcome> outcome;
        device().share(channel, {picture(), "Тема", "Look"}, &context,
                       [&](ShareOutcome end) { outcome = end; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
        return outcome;
    }

    // True only when the callback came and reported success. A failure and a callback that never
    // came both give false.
    bool addPhoto()
    {
        std::optional<bool> added;
        device().addPhoto(picture(), &context, [&](const Result<>& result) { added = bool(result); });
        return QTest::qWaitFor([&] { return added.has_value(); }) && *added;
    }

    TemporaryHome temporaryHome;
    const QDir home{temporaryHome.path()};
    const DesktopFolders folders{home.filePath("Pictures"), home.filePath("cache"), home.filePath("config")};
    const QDir units{home.filePath("config/systemd/user")};
    PrivateDesktop desktop;
    // Tests reach the device through device() and not by this name. It stands after folders and
    // desktop, which it uses, and is therefore destroyed before them.
    LinuxDevice installed{folders, [this] { return desktop.bus(); }};
    QObject context;
};

TEST_F(LinuxDeviceTest, AddsEveryPhotoAsAFileOfItsOwn)
{
    EXPECT_TRUE(addPhoto());
    EXPECT_TRUE(addPhoto());
    // The second file is read back as a picture, so that two entries alone do not pass.
    const QFileInfoList files = QDir(home.filePath("Pictures/Picture Board")).entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(QImage(files[1].filePath()).size(), picture().size());
}

TEST_F(LinuxDeviceTest, ReportsAPhotoThatCannotBeWritten)
{
    // A plain file occupies the album's path, so the folder cannot be made there.
    ASSERT_TRUE(writePath(folders.pictures + "/Picture Board", "a file in the folder's place"));
    EXPECT_FALSE(addPhoto());
}

TEST_F(LinuxDeviceTest, PicksAPhotoThroughThePortalWhichTheDesktopDrawsForTouch)
{
    desktop.offer(kPortal);
    // The portal is told which window its dialog belongs to, so one must be on the screen. The
    // expected handle is "x11:" and the window's number in hexadecimal, which ties this test to
    // X11.
    QWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString photo = home.filePath("a photo.png");
    desktop.portalResults = {{"uris", QStringList{QUrl::fromLocalFile(photo).toString()}}};
    QStringList picked;
    // Waits for one call more than are recorded so far, so a later pick returns its own call and
    // not an earlier one.
    const auto pick = [&] {
        device().pickPhoto(kLook, &context, [&](const QString& path) { picked.append(path); });
        return desktop.awaitCalls(int(desktop.calls.size()) + 1).constLast();
    };

    EXPECT_EQ(pick(), "OpenFile");
    const QDBusMessage& call = desktop.calls.constLast();
    EXPECT_EQ(call.signature(), "ssa{sv}");
    EXPECT_EQ(call.arguments().at(0), "x11:" + QString::number(window.winId(), 16)) << "over our window";
    EXPECT_EQ(call.arguments().at(1), kLook.title);
    const auto options = qdbus_cast<QVariantMap>(call.arguments().constLast());
    EXPECT_EQ(options["multiple"], false);
    // A list of filters, each with a name and a list of pairs of a kind and a pattern.
    EXPECT_EQ(qvariant_cast<QDBusArgument>(options["filters"]).currentSignature(), "a(sa(us))");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !picked.isEmpty(); }));
    EXPECT_THAT(picked, ElementsAre(photo));

    // Response 1 is the portal's code for a cancel. portalResults still holds the photo, so only
    // this code keeps it from being picked a second time.
    desktop.portalResponse = 1;
    pick();
    // An absent callback cannot be waited for, so a wrong one gets a short while to arrive.
    QTest::qWait(50);
    EXPECT_THAT(picked, ElementsAre(photo)) << "a cancel picks nothing";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "and opens no other dialog";
}

TEST_F(LinuxDeviceTest, WithoutAPortalAFileDialogOfTheApplicationsSizesPicksAPhoto)
{
    // Qt then builds the dialog from its own widgets, whose object names the lookups below rely
    // on.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    ASSERT_TRUE(home.mkpath(folders.pictures));
    const QString photo = folders.pictures + "/photo.png";
    ASSERT_TRUE(picture().save(photo));
    QStringList picked;

    // The cancelled round comes first: picked must still be empty when the second begins, and it
    // ends with exactly one path.
    for (const auto answer : {&QDialog::reject, &QDialog::accept}) {
        device().pickPhoto(kLook, &context, [&](const QString& path) { picked.append(path); });
        EXPECT_THAT(picked, IsEmpty()) << "the caller is not held up";
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        // The guarded pointer turns null once the dialog is deleted, which the end of the round
        // waits for.
        const QPointer dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        for (const auto* button : dialog->findChildren<QPushButton*>(Qt::FindChildrenRecursively)) {
            if (button->isVisible()) {
                EXPECT_GE(button->sizeHint().height(), kLook.rowHeight) << button->text().toStdString();
            }
        }
        const auto* files = dialog->findChild<QListView*>("listView");
        ASSERT_TRUE(files);
        // Qt's file model reads the folder in the background, and a row has no height before it
        // exists.
        EXPECT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) > 0; }));
        EXPECT_GE(files->sizeHintForRow(0), kLook.rowHeight);
        QTest::keyClicks(dialog->findChild<QLineEdit*>("fileNameEdit"), "photo.png");
        // The pointers are to QDialog's members because QFileDialog's accept is protected. The
        // call is virtual and still reaches QFileDialog's own version.
        std::invoke(answer, dialog.data());
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }));
    }
    EXPECT_THAT(picked, ElementsAre(photo));
}

/// Opens the file dialog that stands in for a portal.
QFileDialog* openFileDialog(QObject& context, QStringList& picked)
{
    // The callback keeps a reference to picked, so the list must outlive the dialog. Whoever opens
    // a dialog here ends it with close.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    device().pickPhoto(kLook, &context, [&](const QString& path) { picked.append(path); });
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    EXPECT_TRUE(dialog && QTest::qWaitForWindowExposed(dialog));
    return dialog;
}

// Returns after the dialog is really deleted, so the next search for a modal widget cannot find
// the old one.
void close(QFileDialog* dialog)
{
    const QPointer closing(dialog);
    dialog->reject();
    EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }));
}

TEST_F(LinuxDeviceTest, TheFileDialogOpensInThePicturesFolderOrElseAtHomeWithoutAName)
{
    QStringList picked;
    // The round without the folder must come first, since the folder stays once it is made.
    for (const bool hasPictures : {false, true}) {
        SCOPED_TRACE(hasPictures);
        if (hasPictures) {
            ASSERT_TRUE(home.mkpath(folders.pictures));
        }
        QFileDialog* dialog = openFileDialog(context, picked);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->directory().absolutePath(), hasPictures ? folders.pictures : QDir::homePath());
        EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text(), "");
        close(dialog);
    }
}

TEST_F(LinuxDeviceTest, EveryControlOfTheFileDialogIsTouchSized)
{
    ASSERT_TRUE(home.mkpath(folders.pictures));
    // Both names begin with "pho", so the completer has exactly two to offer.
    for (const char* name : {"photo.png", "photograph.png"})
        ASSERT_TRUE(picture().save(folders.pictures + "/" + name));
    QStringList picked;
    QFileDialog* dialog = openFileDialog(context, picked);
    ASSERT_TRUE(dialog);

    // The splitter holds the file views. QRect's bottom is the last row inside, so a button at 0
    // that is 80 high ends at 79 and may touch files that begin at 80.
    const QRect files = dialog->findChild<QSplitter*>()->geometry();
    for (const QToolButton* button : dialog->findChildren<QToolButton*>()) {
        if (button->isVisible()) {
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_GE(button->height(), kLook.rowHeight);
            EXPECT_GE(button->width(), kLook.rowHeight);
            EXPECT_LE(button->geometry().bottom(), files.top()) << "not under the files";
        }
    }

    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    QCompleter* completer = name->completer();
    completer->setCompletionPrefix(folders.pictures + "/pho");
    // Asks again on every turn, because the completer's model also loads its folder in the
    // background.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        completer->complete();
        return completer->completionCount() == 2;
    }));
    const QAbstractItemView* completions = completer->popup();
    ASSERT_TRUE(completions->isVisible());
    EXPECT_GE(completions->sizeHintForRow(0), kLook.rowHeight);
    EXPECT_GE(completions->font().pixelSize(), kLook.fontSize);
    // Closes the popup before the dialog is used again.
    QTest::keyClick(completions->window(), Qt::Key_Escape);

    // A name of no file gets a message over the dialog.
    name->setText("missing.png");
    bool messageShown = false;
    // accept() does not return while the message is open. The handler is therefore queued
    // beforehand and runs inside the message's own event loop.
    QTimer::singleShot(0, dialog, [&] {
        ASSERT_TRUE(
            QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }));
        auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(message));
        // With rows of 80 the message must be at least 640 pixels wide.
        EXPECT_TRUE(QTest::qWaitFor([&] { return message->width() >= 8 * kLook.rowHeight; }));
        messageShown = true;
        for (const QPushButton* button : message->findChildren<QPushButton*>()) {
            // A button's geometry is relative to its parent, so it is moved into the message's
            // coordinates before the comparison.
            EXPECT_TRUE(message->rect().contains(
                button->geometry().translated(button->parentWidget()->mapTo(message, QPoint()))));
            EXPECT_GE(button->height(), kLook.rowHeight);
        }
        message->accept();
    });
    static_cast<QDialog*>(dialog)->accept();
    EXPECT_TRUE(messageShown);
    EXPECT_THAT(picked, IsEmpty());
    close(dialog);
}

/// Looks at the files as another user where the tests run as the superuser, to whom no folder is closed.
class AsAnotherUser {
public:
    // Only the effective user changes. The real one stays the superuser, which is what lets the
    // destructor change back.
    AsAnotherUser()
    {
        if (m_isSuperuser) {
            EXPECT_EQ(seteuid(kNobody), 0);
        }
    }
    ~AsAnotherUser()
    {
        if (m_isSuperuser) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    Q_DISABLE_COPY_MOVE(AsAnotherUser)

private:
    static constexpr uid_t kNobody = 65534;
    // Read once, before the switch: afterwards geteuid would give the other user, and the
    // destructor would not know to return.
    const bool m_isSuperuser = geteuid() == 0;
};

TEST_F(LinuxDeviceTest, TheFileDialogNamesAFolderThatMayNotBeReadInTheApplicationsWords)
{
    const QString closed = folders.pictures + "/closed";
    ASSERT_TRUE(home.mkpath(closed));
    ASSERT_TRUE(picture().save(closed + "/photo.png"));
    // The other user needs to pass through the folders above, so that only the closed one stands
    // in the way.
    const auto open =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    for (const QString& folder : {home.path(), folders.pictures})
        ASSERT_TRUE(QFile::setPermissions(folder, open));
    // No permission at all, which shuts out the owner too where the tests run as an ordinary user.
    ASSERT_TRUE(QFile::setPermissions(closed, {}));
    QStringList picked;
    QFileDialog* dialog = openFileDialog(context, picked);
    ASSERT_TRUE(dialog);

    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(closed + "/photo.png");
    QString said;
    QTimer::singleShot(0, dialog, [&] {
        ASSERT_TRUE(
            QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }));
        auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        said = message->text();
        message->accept();
    });
    {
        // Only the dialog's check runs as the other user. The scope ends before the permissions
        // are restored, which takes the owner or the superuser.
        const AsAnotherUser someone;
        static_cast<QDialog*>(dialog)->accept();
    }
    EXPECT_EQ(said, QString(kLook.unreadableFolder).arg(closed));
    EXPECT_THAT(picked, IsEmpty());
    close(dialog);
    // Opened again, as an ordinary user could not empty the folder to remove it.
    ASSERT_TRUE(QFile::setPermissions(closed, open));
}

TEST(QtTranslations, QtsOwnWordsSpeakTheEditionsLanguage)
{
    constexpr auto kEnglish = "Look in:";
    ASSERT_TRUE(installQtTranslations("ru")) << "the system's translations of Qt are missing";
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", kEnglish), "Перейти к:");
    // English brings Qt's source texts back and leaves them in place for later tests.
    EXPECT_TRUE(installQtTranslations("en"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", kEnglish), kEnglish);
}

TEST_F(LinuxDeviceTest, ComposesAMailWithThePictureAttached)
{
    desktop.offer(kPortal);
    // A mail stays Unconfirmed under the same portal answer that makes the share sheet Done.
    EXPECT_EQ(share(ShareChannel::Mail), ShareOutcome::Unconfirmed);

    ASSERT_THAT(desktop.awaitCalls(1), ElementsAre("ComposeEmail"));
    EXPECT_EQ(desktop.calls[0].signature(), "sa{sv}");
    const auto mail = qdbus_cast<QVariantMap>(desktop.calls[0].arguments().constLast());
    EXPECT_EQ(mail["subject"], "Тема");
    EXPECT_EQ(mail["body"], "Look");
    const auto attachments = qdbus_cast<QList<QDBusUnixFileDescriptor>>(mail["attachment_fds"]);
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(pictureSizeIn(attachments[0]), picture().size());
}

TEST_F(LinuxDeviceTest, TheShareSheetIsDoneOnlyWhenAProgramWasChosen)
{
    desktop.offer(kPortal);
    EXPECT_EQ(share(ShareChannel::ShareSheet), ShareOutcome::Done);
    ASSERT_THAT(desktop.awaitCalls(1), ElementsAre("OpenFile"));
    // The h is a file descriptor. It tells this OpenFile from the photo picker's, whose signature
    // is ssa{sv}.
    EXPECT_EQ(desktop.calls[0].signature(), "sha{sv}");
    EXPECT_EQ(pictureSizeIn(desktop.calls[0].arguments().at(1).value<QDBusUnixFileDescriptor>()),
              picture().size());

    desktop.portalResponse = 1;
    EXPECT_EQ(share(ShareChannel::ShareSheet), ShareOutcome::Unconfirmed);
}

TEST_F(LinuxDeviceTest, KeepsTheScreenAwakeUntilReleased)
{
    desktop.offer(kPortal);
    // The second request must not inhibit again, or a single release would leave one behind.
    // Releasing closes the request object that the first one created.
    device().setKeepAwake(true);
    device().setKeepAwake(true);
    device().setKeepAwake(false);

    ASSERT_THAT(desktop.awaitCalls(2), ElementsAre("Inhibit", "Close"));
    EXPECT_EQ(desktop.calls[0].signature(), "sua{sv}");
    EXPECT_EQ(desktop.calls[1].path(), desktop.lastRequestPath);
}

TEST_F(LinuxDeviceTest, KeepsTheReminderAsATimerWhoseTextsAreNeverExpanded)
{
    desktop.offer(kSystemd);
    // In a unit file % and $ are expanded and a line break would start a new setting. So % and $
    // are doubled, quotes and backslashes escaped, and the break is written as \n, which keeps
    // ExecStart inside the text.
    device().postReminder({"CODE", "100% \"$HOME\"", "a\\b\nExecStart=/bin/false", "OK"});
    // Reload must come before StartUnit, as systemd starts a timer from the unit files it has
    // read.
    EXPECT_THAT(desktop.awaitCalls(4), ElementsAre("StopUnit", "EnableUnitFiles", "Reload", "StartUnit"));
    EXPECT_EQ(desktop.calls.last().arguments().constFirst(), "pictureboard-CODE.timer");
    EXPECT_TRUE(readPath(units.filePath("pictureboard-CODE.timer"))->contains("OnCalendar=*-*-* "));
    EXPECT_TRUE(readPath(units.filePath("pictureboard-CODE.service"))
                    ->contains(R"("100%% \"$$HOME\"" "a\\b\nExecStart=/bin/false")"));

    // Cleared so that awaitCalls counts only the calls of the withdrawal.
    desktop.calls.clear();
    device().withdrawReminder("CODE");
    EXPECT_THAT(desktop.awaitCalls(2), ElementsAre("StopUnit", "Reload"));
    EXPECT_TRUE(units.isEmpty());
}

TEST_F(LinuxDeviceTest, MissingServicesAreAnOrdinaryState)
{
    // Nothing is offered on the bus, so each share must still answer, with Unavailable, and the
    // reminder must leave no unit folder behind.
    const auto tryEverything = [this] {
        device().postReminder({"CODE", "Title", "Body", "OK"});
        device().setKeepAwake(true);
        for (const auto channel : {ShareChannel::Mail, ShareChannel::ShareSheet, ShareChannel::SocialPhoto,
                                   ShareChannel::SocialComposer, ShareChannel::ShortMessage})
            EXPECT_EQ(share(channel), ShareOutcome::Unavailable);
        device().setKeepAwake(false);
        EXPECT_FALSE(units.exists());
    };
    tryEverything();
    // The second round runs with a device whose bus connection was never made, while the first had
    // a bus without services.
    const LinuxDevice withoutBus(folders, [] { return QDBusConnection("never connected"); });
    tryEverything();
}

}  // namespace
}  // namespace pictureboard
