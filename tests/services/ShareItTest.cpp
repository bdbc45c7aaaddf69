/*
 * Calls the sharing operations on a fake device and checks the results they report and the content
 * they hand over. run() makes a new ShareIt with a picture of 4 by 3, calls one operation through
 * a member pointer and returns what was reported, while fake keeps the shares of all runs in a
 * test. The outcome set in fake before a run decides what the device answers.
 */
#include "services/ShareIt.h"

#include "data/Loc.h"
#include "data/Main.h"
#include "support/data/LoadedData.h"
#include "support/data/MainForTests.h"
#include "support/platform/FakeDevice.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Operation = void (ShareIt::*)();

class ShareItTest : public testing::Test {
protected:
    // Nothing is waited for, so results have to be reported before the operation returns. A score
    // of 0 gives the plain subject, without a number.
    QList<ShareResult> run(Operation operation, int score = 0)
    {
        QList<ShareResult> results;
        ShareIt share(QImage(4, 3, QImage::Format_RGB32), nullptr, score);
        QObject::connect(&share, &ShareIt::changed,
                         [&](const ShareResult& result) { results.append(result); });
        (share.*operation)();
        return results;
    }

    static ShareResult success(const QString& key) { return {loc(key), NotifType::Success}; }
    static ShareResult error(const QString& key) { return {loc(key), NotifType::Error}; }

    LoadedData data;
    FakeDevice fake;
};

TEST_F(ShareItTest, ReportsOnlyWhatIsConfirmedOrMissing)
{
    const std::tuple<Operation, ShareChannel, QString, QString> cases[] = {
        {&ShareIt::sendImageEmail, ShareChannel::Mail, "EMAIL_IMAGE_POSTED", "EMAIL_NOT_AVAILABLE"},
        {&ShareIt::sendGenericMessageWithImage, ShareChannel::ShareSheet, "EMAIL_IMAGE_POSTED",
         "SHARE_DOESNT_WORK"},
        {&ShareIt::shareSocialComposer, ShareChannel::SocialComposer, "EMAIL_IMAGE_POSTED",
         "SHARE_DOESNT_WORK"},
        {&ShareIt::loginFacebook, ShareChannel::SocialPhoto, "EMAIL_IMAGE_POSTED", "FB_DOESNT_WORK"},
        {&ShareIt::postTwitterPic, ShareChannel::ShortMessage, "TWITTER_IMAGE_POSTED",
         "TWITTER_DOESNT_WORK"}};
    // Each operation runs three times: a confirmed share reports success, an unconfirmed one stays
    // silent, because nobody knows whether it was sent, and an unavailable one reports the error
    // of its own channel.
    for (const auto& [operation, channel, doneKey, missingKey] : cases) {
        fake.shareOutcome = ShareOutcome::Done;
        EXPECT_THAT(run(operation), ElementsAre(success(doneKey)));
        EXPECT_EQ(fake.shares.last().channel, channel);
        // The size shows that the picture given to ShareIt is the one handed over.
        EXPECT_EQ(fake.shares.last().content.picture.size(), QSize(4, 3));
        fake.shareOutcome = ShareOutcome::Unconfirmed;
        EXPECT_THAT(run(operation), IsEmpty());
        fake.shareOutcome = ShareOutcome::Unavailable;
        EXPECT_THAT(run(operation), ElementsAre(error(missingKey)));
    }
}

TEST_F(ShareItTest, NamesTheScore)
{
    // This run without a score becomes shares[0]; the three below, with 57, become 1 to 3 in the
    // order of their list.
    run(&ShareIt::sendImageEmail);
    for (const Operation operation :
         {&ShareIt::sendImageEmail, &ShareIt::shareSocialComposer, &ShareIt::postTwitterPic})
        run(operation, 57);
    EXPECT_EQ(fake.shares[0].content.subject, loc("EMAIL_SUBJECT"));
    EXPECT_EQ(fake.shares[1].content.subject, loc("EMAIL_SUBJECT_CLOUD") + " 57");
    // In this message the number follows the text directly, while the other two put a space before
    // it.
    EXPECT_EQ(fake.shares[2].content.message, loc("EMAIL_SUBJECT_CLOUD") + "57");
    EXPECT_EQ(fake.shares[3].content.message, loc("TWITTER_MESSAGE_CLOUD") + " 57");
}

TEST_F(ShareItTest, PostsNothingWithoutALogin)
{
    // A login that is not confirmed is no error, so neither operation reports one, but neither may
    // share the picture.
    fake.loginOutcome = ShareOutcome::Unconfirmed;
    EXPECT_THAT(run(&ShareIt::loginFacebook), IsEmpty());
    EXPECT_THAT(run(&ShareIt::postPhotoFacebook), IsEmpty());
    fake.hasSocialNetwork = false;
    EXPECT_THAT(run(&ShareIt::loginFacebook), ElementsAre(error("FB_DOESNT_WORK")));
    // Covers all three runs above, since the fake collects shares for the whole test.
    EXPECT_THAT(fake.shares, IsEmpty());
}

TEST_F(ShareItTest, AMissingSocialNetworkIsReportedFirstWhenTheBuildExpectsOne)
{
    fake.hasSocialNetwork = false;
    // Without an application id the missing network goes unmentioned.
    EXPECT_THAT(run(&ShareIt::sendImageEmail), ElementsAre(success("EMAIL_IMAGE_POSTED")));
    MainForTests::edition().FACEBOOK_APP_ID = "1";
    // The error does not stop the mail: both results arrive, the error first.
    EXPECT_THAT(run(&ShareIt::sendImageEmail),
                ElementsAre(error("FB_DOESNT_WORK"), success("EMAIL_IMAGE_POSTED")));
}

}  // namespace
}  // namespace pictureboard
