/*
 * Builds the requests that the site's services send, all on top of sitePost(), which sets the
 * address and the limit on the reply.
 */
#include "services/site/SiteRequests.h"

#include "data/Main.h"
#include "data/StoredValues.h"
#include "display/time/Random.h"

namespace pictureboard {
namespace {

constexpr auto kUploadTimeout = std::chrono::minutes(2);

}  // namespace

HttpRequest sitePost(const QString& path, const QByteArray& query, const FormFields& form)
{
    HttpRequest request = formPost(QUrl(Main::ASSETS_URL + path + '?' + query), form);
    request.largestReply = kLargestReply;
    return request;
}

HttpRequest siteUpload(const QString& path, const QString& name, const QByteArray& bytes)
{
    // The slash stays unescaped so that a name may hold folders: "a b/c.png" becomes
    // "a%20b/c.png". The file's bytes then replace the empty form as the body.
    HttpRequest request =
        sitePost(path, "imgname=" + QUrl::toPercentEncoding(name, "/") + '&' + randomText());
    request.body = bytes;
    request.contentType = "application/octet-stream";
    request.timeout = kUploadTimeout;
    return request;
}

QByteArray randomText()
{
    return storedText(randomUnit()).toLatin1();
}

}  // namespace pictureboard
