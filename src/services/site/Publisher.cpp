/*
 * Runs the publishing of a board as a chain of steps, where each request names the member function
 * that takes its reply. The folder comes first, then the own pictures one by one, the element
 * records, the preview and at last the post. The steps share m_board, whose picture sources are
 * rewritten to web addresses on the way, so the records must be built after the last picture.
 * Failures, cancelling and success all end in finish().
 */
#include "services/site/Publisher.h"

#include "data/Main.h"
#include "data/stores/UserFiles.h"
#include "platform/Storage.h"
#include "services/site/Distrust.h"
#include "services/site/SiteRequests.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace pictureboard {
namespace {

/// A field of a URL-encoded reply.
QString fieldOf(const QByteArray& reply, const QString& name)
{
    // A plus stands for a space and is replaced before decoding; a real plus arrives as %2B and is
    // decoded afterwards, so it survives.
    const QUrlQuery fields(QString::fromUtf8(reply.trimmed()).replace('+', ' '));
    return safeLabel(fields.queryItemValue(name, QUrl::FullyDecoded));
}

}  // namespace

Publisher::Publisher(Publication publication, QObject* owner)
    : Disposable(owner)
    , m_board(std::move(publication))
{
    send(sitePost("/checkserver.php", "rnd=" + randomText()), &Publisher::takeFolder);
}

void Publisher::takeFolder(const QByteArray& reply)
{
    m_symbolsDir = fieldOf(reply, "url");
    if (fieldOf(reply, "status") == "ok" && m_symbolsDir.startsWith('/'))
        uploadNextPicture();
    else
        finish(Outcome::Failed);
}

// Its own next step, until no own picture is left. With own pictures at 2 and 5, the first call
// uploads 2 and sets m_nextElement to 3, the second finds 5, and the third goes on to
// sendElements().
void Publisher::uploadNextPicture(const QByteArray&)
{
    const auto picture =
        std::find_if(m_board.elements.begin() + m_nextElement, m_board.elements.end(), isOwnPicture);
    if (picture == m_board.elements.end()) {
        sendElements();
        return;
    }
    // Checked before the file is read, so a source that is not the address of an own picture ends
    // the chain with nothing uploaded for it.
    if (!isOwnPictureAddress(picture->source)) {
        finish(Outcome::Failed);
        return;
    }
    m_nextElement = picture - m_board.elements.begin() + 1;
    const QString pathOnSite = m_symbolsDir + picture->source.section('/', -1);
    // The element takes its address on the site while the old one is kept for reading the file.
    // With the folder "/u/", "x/y.png" gets the path "/u/y.png" and is uploaded under the name
    // "u/y.png".
    const QString file = std::exchange(picture->source, Main::ASSETS_URL + pathOnSite);
    upload("/savesymbol.php", pathOnSite.mid(1), file, &Publisher::uploadNextPicture);
}

void Publisher::sendElements()
{
    // Set before the request goes out, since from here on cancel() must do nothing.
    m_hasSentElements = true;
    QJsonArray records;
    for (WebElementItem& element : m_board.elements) {
        // The list runs from the lowest up, so the position, 0, 1, 2 and so on, serves as the
        // depth. It must be set before toJson() reads it.
        element.depth = int(records.size());
        records.append(toJson(element, m_board.uid));
    }
    const QString symbols = QJsonDocument(records).toJson(QJsonDocument::Compact);
    send(sitePost("/savedb.php", "rnd=" + randomText(), {{"symbols", symbols}}), &Publisher::uploadPreview);
}

void Publisher::uploadPreview(const QByteArray&)
{
    if (isPreviewAddress(m_board.preview))
        upload("/saveimage.php", m_board.uid, m_board.preview, &Publisher::makePost);
    else
        finish(Outcome::Failed);
}

void Publisher::makePost(const QByteArray& reply)
{
    // The reply says where the preview was stored; the post needs both parts to make its picture
    // address.
    const QString base = fieldOf(reply, "base");
    const QString filename = fieldOf(reply, "filename");
    if (base.isEmpty() || filename.isEmpty()) {
        finish(Outcome::Failed);
        return;
    }
    const FormFields post{{"lang", Main::LOCALE},
                          {"imgpath", "http://" + base + filename},
                          {"title", m_board.title},
                          {"desc", m_board.desc},
                          {"comments", "true"},
                          {"template", "true"},
                          {"pro", "true"},
                          {"bgimage", m_board.bgimage},
                          {"uid", m_board.uid},
                          {"width", QString::number(m_board.stage.width())},
                          {"height", QString::number(m_board.stage.height())}};
    send(sitePost("/makepost.php", "random=" + randomText(), post), &Publisher::succeed);
}

void Publisher::cancel()
{
    if (!m_hasSentElements)
        finish(Outcome::Cancelled);
}

void Publisher::send(const HttpRequest& request, Step next)
{
    // The request in flight is dropped with the publisher, so that a cancel need not wait for the site.
    sendRequest(request, this, [this, next](const Result<QByteArray>& reply) {
        if (reply)
            (this->*next)(*reply);
        else
            finish(Outcome::Failed);
    });
}

void Publisher::upload(const QString& path, const QString& name, const QString& address, Step next)
{
    // The bytes are read before a request is made, so an unreadable picture or preview ends the
    // chain without sending it.
    if (const Result<QByteArray> bytes = readFile(address))
        send(siteUpload(path, name, *bytes), next);
    else
        finish(Outcome::PictureMissing);
}

void Publisher::finish(Outcome outcome)
{
    // The flag is raised before the signal, so a slot that calls cancel() cannot cause a second
    // finished().
    if (std::exchange(m_finished, true))
        return;
    emit finished(outcome);
    dispose();
}

}  // namespace pictureboard
