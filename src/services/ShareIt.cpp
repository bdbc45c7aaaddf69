/*
 * Sends one picture through the device's sharing channels and reports the outcome as a toast. Each
 * operation picks its channel, texts and message keys, then goes through share(), which sets up
 * the social network before the first use. Posting a photo may take a login first, whose callback
 * resumes the post.
 */
#include "services/ShareIt.h"

#include "data/Loc.h"
#include "data/Main.h"
#include "platform/device/Device.h"

namespace pictureboard {

ShareIt::ShareIt(QImage picture, QObject* owner, int cloudGameScore)
    : Disposable(owner)
    , m_picture(std::move(picture))
    , m_cloudGameScore(cloudGameScore)
{
}

void ShareIt::loginFacebook()
{
    // Setup has to precede the login check, which asks the network about its user. The later call
    // from share() then does nothing.
    init();
    if (device().isLoggedInToSocialNetwork()) {
        postPhotoFacebook();
        return;
    }
    device().logInToSocialNetwork(this, [this](ShareOutcome outcome) {
        if (outcome == ShareOutcome::Done)
            postPhotoFacebook();
        else if (outcome == ShareOutcome::Unavailable)
            emit changed({loc("FB_DOESNT_WORK"), NotifType::Error});
    });
}

void ShareIt::postPhotoFacebook()
{
    // Checked here as well, since this can be called without loginFacebook().
    if (device().isLoggedInToSocialNetwork())
        share(ShareChannel::SocialPhoto, {.subject = textOf("EMAIL_SUBJECT")}, "FB_DOESNT_WORK");
}

void ShareIt::sendImageEmail()
{
    share(ShareChannel::Mail, {.subject = textOf("EMAIL_SUBJECT"), .message = loc("EMAIL_BODY")},
          "EMAIL_NOT_AVAILABLE");
}

void ShareIt::sendGenericMessageWithImage()
{
    share(ShareChannel::ShareSheet, {.subject = textOf("EMAIL_SUBJECT"), .message = loc("EMAIL_BODY")},
          "SHARE_DOESNT_WORK");
}

void ShareIt::shareSocialComposer()
{
    share(ShareChannel::SocialComposer, {.message = textOf("EMAIL_SUBJECT", ""), .link = Main::ASSETS_URL},
          "SHARE_DOESNT_WORK");
}

void ShareIt::postTwitterPic()
{
    share(ShareChannel::ShortMessage, {.message = textOf("TWITTER_MESSAGE")}, "TWITTER_DOESNT_WORK",
          "TWITTER_IMAGE_POSTED");
}

// Waits for the first operation, by which time the owner is listening. A build without an application id
// expects no social network, so it has nothing to report.
void ShareIt::init()
{
    // The flag is set before anything else, so setup is tried once and its failure reported once.
    if (std::exchange(m_initialised, true) || Main::FACEBOOK_APP_ID.isEmpty())
        return;
    if (!device().setUpSocialNetwork(Main::FACEBOOK_APP_ID))
        emit changed({loc("FB_DOESNT_WORK"), NotifType::Error});
}

void ShareIt::share(ShareChannel channel, ShareContent content, const char* unavailableKey,
                    const char* doneKey)
{
    init();
    // Filled in here, so callers pass only the texts.
    content.picture = m_picture;
    // Only the pointers to the keys are kept until the outcome arrives, so callers must pass
    // string literals. An Unconfirmed outcome matches neither branch and stays silent.
    device().share(channel, content, this, [this, unavailableKey, doneKey](ShareOutcome outcome) {
        if (outcome == ShareOutcome::Done)
            emit changed({loc(doneKey), NotifType::Success});
        else if (outcome == ShareOutcome::Unavailable)
            emit changed({loc(unavailableKey), NotifType::Error});
    });
}

QString ShareIt::textOf(const QString& key, const QString& beforeScore) const
{
    // A score of 7 with "TWITTER_MESSAGE" gives the text of "TWITTER_MESSAGE_CLOUD", a space and
    // "7". The composer passes an empty separator, so there the number follows directly. Zero or
    // less selects the plain text.
    return m_cloudGameScore > 0 ? loc(key + "_CLOUD") + beforeScore + QString::number(m_cloudGameScore)
                                : loc(key);
}

}  // namespace pictureboard
