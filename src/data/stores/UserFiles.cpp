/*
 * Makes fresh storage addresses for pictures and previews, tells which folder an address lies in,
 * and turns a picture into PNG bytes in memory before they are written. The same folder constants
 * serve the naming and the test, so a folder is renamed in one place.
 */
#include "data/stores/UserFiles.h"

#include "platform/Guid.h"
#include "platform/Storage.h"

#include <QBuffer>

namespace pictureboard {

namespace {

const QString kOwnPictures = "mysymbols/";
const QString kPreviews = "boards/";

bool liesIn(const QString& folder, const QString& address)
{
    // The prefix ends in the folder's slash, so boards2/ does not pass for boards/. An address
    // without a local path counts as empty and fails.
    return isStorageAddress(address) &&
           localPath(address).value_or("").startsWith(storageFolder() + '/' + folder);
}

}  // namespace

QString newOwnPictureAddress()
{
    return storageAddress(kOwnPictures + "my" + newGuid() + ".png");
}

QString newPreviewAddress()
{
    return storageAddress(kPreviews + newUid() + ".jpg");
}

bool isOwnPictureAddress(const QString& address)
{
    return liesIn(kOwnPictures, address);
}

bool isPreviewAddress(const QString& address)
{
    return liesIn(kPreviews, address);
}

Result<> writeOwnPicture(const QString& address, const QImage& picture)
{
    constexpr int kFastestCompression = 85;  // Qt maps this quality to zlib's level 1.
    QBuffer png;
    if (!picture.save(&png, "png", kFastestCompression))
        return Failure{address + ": the picture cannot be encoded"};
    return writeFile(address, png.data());
}

QString newUid()
{
    constexpr int kUidLength = 12;
    return newGuid().left(kUidLength);
}

}  // namespace pictureboard
