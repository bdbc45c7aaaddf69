/*
 * Sends a rating and a review as two requests in a row, the second started by the success of the
 * first. Both carry the item's id and nonce; the rating travels in the query, the review in the
 * form.
 */
#include "services/site/Vote.h"

#include "data/Loc.h"
#include "display/time/Clock.h"
#include "services/site/SiteRequests.h"

namespace pictureboard {
namespace {

HttpRequest ratingRequest(const WebItem& item, int stars)
{
    // Milliseconds are rounded to the nearest second: 1700000000600 gives 1700000001.
    const qint64 unixSeconds = std::llround(double(currentTimeMs()) / 1000);
    return sitePost("/wp-admin/admin-ajax.php", encodeForm({{"action", "postratings"},
                                                            {"pid", item.id},
                                                            {"rate", QString::number(stars)},
                                                            {"postratings_" + item.id + "_nonce", item.nonce},
                                                            {"_", QString::number(unixSeconds)}}));
}

HttpRequest reviewRequest(const WebItem& item, const QString& review)
{
    return sitePost(
        "/app-comments-post.php", randomText(),
        {{"id", item.id}, {"nonce", item.nonce}, {"author", loc("COMMENT_AUTHOR")}, {"comment", review}});
}

void sendThen(const HttpRequest& request, QObject* context, std::function<void()> next)
{
    // A failed request drops the continuation, and with it the rest of the chain.
    sendRequest(request, context, [next = std::move(next)](const Result<QByteArray>& reply) {
        if (reply)
            next();
    });
}

}  // namespace

void sendVote(const WebItem& item, int stars, const QString& review, QObject* context,
              const std::function<void()>& accepted)
{
    // Captures copies of the item, the review and the callback, because it may run long after
    // sendVote() has returned.
    const auto sendReview = [=] { sendThen(reviewRequest(item, review), context, accepted); };
    // With 4 stars and a review, `accepted` waits for both requests; with 4 stars alone it follows
    // the rating. With 0 stars the review goes out directly.
    if (stars > 0)
        sendThen(ratingRequest(item, stars), context, review.isEmpty() ? accepted : sendReview);
    else if (!review.isEmpty())
        sendReview();
}

}  // namespace pictureboard
