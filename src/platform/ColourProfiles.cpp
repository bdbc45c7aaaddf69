#include "platform/ColourProfiles.h"

#include <lcms2.h>

namespace pictureboard {
namespace {

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDeleter>;

int channelCount(StoredChannels channels)
{
    switch (channels) {
    case StoredChannels::Grey:
        return 1;
    case StoredChannels::Three:
        return 3;
    case StoredChannels::Cmyk:
    case StoredChannels::InvertedCmyk:
        return 4;
    }
    return 0;
}

/// How LittleCMS is to read the stored pixels: in the profile's colour space, with the byte that pads three
/// channels to four passed over.
cmsUInt32Number storedFormat(StoredChannels channels, cmsColorSpaceSignature space)
{
    const cmsUInt32Number format =
        COLORSPACE_SH(_cmsLCMScolorSpace(space)) | CHANNELS_SH(channelCount(channels)) | BYTES_SH(1);
    switch (channels) {
    case StoredChannels::Grey:
    case StoredChannels::Cmyk:
        return format;
    case StoredChannels::Three:
        return format | EXTRA_SH(1);
    case StoredChannels::InvertedCmyk:
        return format | FLAVOR_SH(1);
    }
    return format;
}

/// The transform from the profile into sRGB, or none where the profile does not describe such pixels.
Transform transformFrom(QByteArrayView iccProfile, StoredChannels channels)
{
    if (iccProfile.isEmpty())
        return {};
    const Profile source(cmsOpenProfileFromMem(iccProfile.data(), cmsUInt32Number(iccProfile.size())));
    if (!source || int(cmsChannelsOf(cmsGetColorSpace(source.get()))) != channelCount(channels))
        return {};
    const Profile srgb(cmsCreate_sRGBProfile());
    return Transform(cmsCreateTransform(source.get(), storedFormat(channels, cmsGetColorSpace(source.get())),
                                        srgb.get(), TYPE_RGBA_8, cmsGetHeaderRenderingIntent(source.get()),
                                        cmsFLAGS_BLACKPOINTCOMPENSATION));
}

/// RGB by the inks alone, for CMYK that names no profile.
QImage inksAsRgb(const QImage& stored, bool isInverted)
{
    constexpr int kFull = 255;
    QImage rgb(stored.size(), QImage::Format_RGBX8888);
    for (int y = 0; y < stored.height(); ++y) {
        const uchar* in = stored.constScanLine(y);
        uchar* out = rgb.scanLine(y);
        for (int x = 0; x < stored.width(); ++x, in += 4, out += 4) {
            // What is left of the paper's white under each ink, and under the black.
            const auto left = [isInverted](uchar ink) { return isInverted ? ink : kFull - ink; };
            const int black = left(in[3]);
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = uchar(left(in[channel]) * black / kFull);
            out[3] = kFull;
        }
    }
    return rgb;
}

}  // namespace

QImage inSrgb(const QImage& stored, StoredChannels channels, QByteArrayView profile)
{
    const Transform transform = transformFrom(profile, channels);
    if (!transform) {
        if (channels == StoredChannels::Cmyk || channels == StoredChannels::InvertedCmyk)
            return inksAsRgb(stored, channels == StoredChannels::InvertedCmyk);
        return stored.convertToFormat(QImage::Format_RGBX8888);
    }
    QImage srgb(stored.size(), QImage::Format_RGBX8888);
    srgb.fill(Qt::white);  // The transform leaves the fourth byte as it finds it.
    for (int y = 0; y < stored.height(); ++y)
        cmsDoTransform(transform.get(), stored.constScanLine(y), srgb.scanLine(y),
                       cmsUInt32Number(stored.width()));
    return srgb;
}

}  // namespace pictureboard
