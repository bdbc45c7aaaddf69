/*
 * Writes JPEGs in memory and checks what decodeImage makes of them. The colour test encodes flat
 * patches with libjpeg in several storage forms, each with an ICC profile, and compares the
 * decoded pixels with what LittleCMS computes from the same values. One Storage record steers both
 * the encoder and the reference, so the two cannot drift apart. The other test cuts pictures
 * written by Qt at chosen markers and expects either a picture or an Unreadable failure.
 */
#include "platform/ImageLoading.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <gmock/gmock.h>
#include <jpeglib.h>
#include <lcms2.h>

#include <cstdio>

namespace pictureboard {
namespace {

constexpr int kPatch = 16;  ///< Two blocks, so that every patch is coded flat.

/// A colour profile made by LittleCMS, in the form that a file carries.
QByteArray saved(cmsHPROFILE profile)
{
    // The first save, without a buffer, only asks for the size, and the second fills the buffer.
    // The profile is closed here, so a caller hands it over and must not use it again.
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(qsizetype(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

// A curve of gamma 1.0 lies far from sRGB's, so a decoder that ignored the profile would show: a
// stored 128 is about half the light, which sRGB writes as about 188.
QByteArray linearGrey()
{
    cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
    const QByteArray profile = saved(cmsCreateGrayProfile(cmsD50_xyY(), linear));
    cmsFreeToneCurve(linear);
    return profile;
}

// Empty when the file cannot be opened, which the colour test takes as its reason to skip.
QByteArray ghostscriptCmyk()
{
    QFile file("/usr/share/color/icc/ghostscript/default_cmyk.icc");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// How a JPEG stores its channels: the colour space that it is written in, and whether Adobe's marker says
/// that the inks are inverted.
struct Storage {
    const char* name;
    J_COLOR_SPACE space;
    // Also chooses the table of test values: four channels take the inks, one the greys and three
    // the Lab values.
    int channels;
    QByteArray profile;
    cmsUInt32Number profileFormat;  ///< The channels' layout as the profile sees them.
    // When set, jpegOf stores 255 minus each value and writes Adobe's marker, while referenceOf
    // still gets the plain values.
    bool isInverted = false;
};

/// One patch for each of the values, in a row, as a JPEG of the highest quality with the profile.
QByteArray jpegOf(const Storage& storage, const std::vector<std::array<uchar, 4>>& values)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // libjpeg's standard handler ends the process on a fatal error, so no call below returns one
    // to check.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // A null buffer makes libjpeg allocate the memory. It outlives jpeg_destroy_compress, so it is
    // copied and freed at the end.
    unsigned char* output = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &output, &size);
    info.image_width = JDIMENSION(kPatch * values.size());
    info.image_height = kPatch;
    info.input_components = storage.channels;
    // libjpeg takes CMYK samples as its input for YCCK and does the conversion itself.
    info.in_color_space = storage.space == JCS_YCCK ? JCS_CMYK : storage.space;
    // The defaults depend on in_color_space and would turn RGB into YCbCr, so the stored space is
    // set after them. That call in turn sets write_Adobe_marker, so the marker's own line has to
    // come last.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, storage.space);
    info.write_Adobe_marker = storage.isInverted || storage.space == JCS_RGB;
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    // libjpeg accepts the profile's markers only between the start of compression and the first
    // scanline.
    jpeg_write_icc_profile(&info, reinterpret_cast<const JOCTET*>(storage.profile.constData()),
                           unsigned(storage.profile.size()));
    // One row is enough, because every line of the picture is the same. With inversion an ink of
    // 20 goes in as 235.
    std::vector<uchar> row;
    for (const auto& value : values) {
        for (int x = 0; x < kPatch; ++x) {
            for (int channel = 0; channel < storage.channels; ++channel)
                row.push_back(storage.isInverted ? 255 - value[channel] : value[channel]);
        }
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(output), qsizetype(size));
    std::free(output);  // NOLINT(cppcoreguidelines-no-malloc): libjpeg's allocation.
    return bytes;
}

/// What LittleCMS makes of the values through the profile, by its own intent and with black-point
/// compensation.
std::vector<std::array<uchar, 3>> referenceOf(const Storage& storage,
                                              const std::vector<std::array<uchar, 4>>& values)
{
    cmsHPROFILE source =
        cmsOpenProfileFromMem(storage.profile.constData(), cmsUInt32Number(storage.profile.size()));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform =
        cmsCreateTransform(source, storage.profileFormat, srgb, TYPE_RGB_8,
                           cmsGetHeaderRenderingIntent(source), cmsFLAGS_BLACKPOINTCOMPENSATION);
    // Every value has four bytes, and profileFormat decides how many of them LittleCMS reads: for
    // grey only the first.
    std::vector<std::array<uchar, 3>> colours(values.size());
    for (size_t at = 0; at < values.size(); ++at)
        cmsDoTransform(transform, values[at].data(), colours[at].data(), 1);
    cmsDeleteTransform(transform);
    cmsCloseProfile(srgb);
    cmsCloseProfile(source);
    return colours;
}

TEST(JpegDecoding, StoredColoursComeOutAsTheirProfileMeansThemWhateverItsColourSpace)
{
    const QByteArray cmyk = ghostscriptCmyk();
    if (cmyk.isEmpty())
        GTEST_SKIP() << "no CMYK profile is installed";
    // Lab travels as JCS_RGB, which here means three channels that libjpeg stores without
    // converting them.
    const Storage storages[] = {
        {"CMYK inverted, as Adobe's", JCS_CMYK, 4, cmyk, TYPE_CMYK_8, true},
        {"CMYK", JCS_CMYK, 4, cmyk, TYPE_CMYK_8},
        {"YCCK", JCS_YCCK, 4, cmyk, TYPE_CMYK_8, true},
        {"grey", JCS_GRAYSCALE, 1, linearGrey(), TYPE_GRAY_8},
        {"Lab", JCS_RGB, 3, saved(cmsCreateLab4Profile(nullptr)), TYPE_Lab_8},
    };
    // Mid red, grey, a pale blue, black and paper white, as each stores them.
    const std::vector<std::array<uchar, 4>> inks{
        {20, 180, 160, 10}, {120, 100, 100, 30}, {90, 40, 0, 0}, {200, 200, 200, 255}, {0, 0, 0, 0}};
    const std::vector<std::array<uchar, 4>> greys{{200}, {128}, {30}, {0}, {255}};
    // In eight bits a and b are offset by 128, so {137, 128, 128} is a neutral grey with a
    // lightness of 137 / 255, about 54 %.
    const std::vector<std::array<uchar, 4>> labs{{130, 190, 170}, {137, 128, 128}, {180, 120, 90}};
    for (const Storage& storage : storages) {
        SCOPED_TRACE(storage.name);
        const auto& values = storage.channels == 4 ? inks : storage.channels == 1 ? greys : labs;
        const auto decoded = decodeImage(jpegOf(storage, values));
        ASSERT_TRUE(decoded) << decoded.failure().message.toStdString();
        const auto reference = referenceOf(storage, values);
        for (size_t at = 0; at < values.size(); ++at) {
            // Reads the middle of each patch, at x = 8, 24, 40 and so on, away from the edges
            // where neighbours may blend.
            const QRgb colour = decoded->pixel(int(at) * kPatch + kPatch / 2, kPatch / 2);
            constexpr int kLevels = 3;
            EXPECT_NEAR(qRed(colour), reference[at][0], kLevels) << at;
            EXPECT_NEAR(qGreen(colour), reference[at][1], kLevels) << at;
            EXPECT_NEAR(qBlue(colour), reference[at][2], kLevels) << at;
        }
    }
}

// Red follows x, green follows y and blue wraps at 256, which gives the scans plenty of detail to
// code.
QByteArray photo(bool isProgressive)
{
    QImage picture(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y, (x * y) % 256));
    }
    QBuffer buffer;
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(isProgressive);
    EXPECT_TRUE(writer.write(picture));
    return buffer.data();
}

TEST(JpegDecoding, APictureWhoseDataBreakOffIsRefusedWhateverItEndsWith)
{
    // The end-of-image marker, which makes a cut file look finished.
    const QByteArray end("\xFF\xD9");
    const QByteArray baseline = photo(false);
    const QByteArray progressive = photo(true);
    // FF DA opens a scan. Inside the coded data an FF byte is followed by a zero or a restart
    // marker, so the search does not stop there.
    const qsizetype lastScan = progressive.lastIndexOf("\xFF\xDA");
    const qsizetype secondScan = progressive.indexOf("\xFF\xDA", progressive.indexOf("\xFF\xDA") + 2);
    // Otherwise dropping the last scan would leave no more than the first one.
    ASSERT_GT(lastScan, secondScan);
    // A progressive picture counts as shown once its early scans are whole, since later ones only
    // refine it. The last case cuts midway between the start of the last scan and the end of the
    // file: 30000 and 40000 would give 35000.
    const struct {
        const char* name;
        QByteArray bytes;
        bool isShown;
    } cases[] = {
        {"whole", baseline, true},
        {"half", baseline.first(baseline.size() / 2), false},
        {"half with an end", baseline.first(baseline.size() / 2) + end, false},
        {"a progressive one's first scan cut, with an end", progressive.first(secondScan / 2) + end, false},
        {"a progressive one without its last scan, with an end", progressive.first(lastScan) + end, true},
        {"a progressive one cut in its last scan, with an end",
         progressive.first((lastScan + progressive.size()) / 2) + end, true},
    };
    for (const auto& [name, bytes, isShown] : cases) {
        SCOPED_TRACE(name);
        const auto decoded = decodeImage(bytes);
        EXPECT_EQ(bool(decoded), isShown);
        if (!decoded) {
            EXPECT_EQ(decoded.failure().cause, FailureCause::Unreadable);
        }
    }
}

}  // namespace
}  // namespace pictureboard
