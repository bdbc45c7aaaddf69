/*
 * Answers photo, login and share requests from the fake's public fields and calls back before the
 * request returns, so a test sets the fields first and can read the records right afterwards.
 */
#include "support/platform/FakeDevice.h"

namespace pictureboard {

void FakeDevice::pickPhoto(const PickerLook& look, QObject*, PhotoPicked picked)
{
    ++photoPicks;
    pickerLook = look;
    if (photoToPick)
        picked(*photoToPick);
}

void FakeDevice::addPhoto(const QImage& picture, QObject*, Callback<> added)
{
    // With photoRefusals at 2, two pictures fail and go unrecorded, and the third is added.
    if (photoRefusals > 0) {
        --photoRefusals;
        added(Failure{"The photo library refuses"});
        return;
    }
    addedPhotos.append(picture);
    added({});
}

Result<> FakeDevice::setUpSocialNetwork(const QString&)
{
    return hasSocialNetwork ? Result<>() : Failure{"No social network"};
}

void FakeDevice::logInToSocialNetwork(QObject*, ShareEnded ended)
{
    const ShareOutcome outcome = hasSocialNetwork ? loginOutcome : ShareOutcome::Unavailable;
    // A login that ends in another way than Done also clears an earlier login.
    loggedIn = outcome == ShareOutcome::Done;
    ended(outcome);
}

void FakeDevice::share(ShareChannel channel, const ShareContent& content, QObject*, ShareEnded ended)
{
    // A share is recorded even when its outcome is not Done, unless sharing is unavailable.
    if (shareOutcome != ShareOutcome::Unavailable)
        shares.append({channel, content});
    ended(shareOutcome);
}

}  // namespace pictureboard
