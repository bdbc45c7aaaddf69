/*
 * Decodes a JPEG from a QIODevice through libjpeg. decodeJpeg owns the state that the callbacks
 * share: start reads the header, settles colour space and scale and begins decoding, then readRows
 * fills an image of the resulting size. Errors jump back into whichever of the two is running,
 * while warnings that data are missing only set a flag, which is checked once the rows are in.
 * Conversion to sRGB and the final scaling come last, outside libjpeg.
 */
#include "platform/JpegDecoding.h"

#include <QScopeGuard>

#include <jerror.h>
#include <jpeglib.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// libjpeg reports a failure by a long jump. No function that sets the jump's target holds an object with a
// destructor, so none is skipped.

namespace pictureboard {
namespace {

constexpr qint64 kSourceBufferSize = 64 * 1024;
/// What libjpeg may hold besides the picture, such as a progressive picture's coefficients.
constexpr long kMostDecoderMemory = 256L * 1024 * 1024;
constexpr int kEighths = 8;

// The manager comes first, so the pointer that libjpeg holds to it can be cast back to the whole
// struct in stop and hear.
struct Errors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    bool isCutShort = false;
    std::array<char, JMSG_LENGTH_MAX> message{};
};

// Relies on the same layout as Errors: info->src points at the manager and is cast back to reach
// the device and buffer.
struct DeviceSource {
    jpeg_source_mgr manager{};
    QIODevice* device = nullptr;
    std::array<JOCTET, kSourceBufferSize> buffer{};
};

/// What the header says and what is made of it.
struct Header {
    StoredChannels channels = StoredChannels::Three;
    QSize wanted;               ///< The size to scale to, which libjpeg's eighths come near.
    JOCTET* profile = nullptr;  ///< Taken by malloc, as libjpeg gives it.
    unsigned profileLength = 0;
    bool isTooLarge = false;
};

// libjpeg requires that its error exit never returns. The message is formatted before the jump, so
// decodeJpeg can still read it from Errors afterwards.
[[noreturn]] void stop(j_common_ptr info)
{
    auto* errors = reinterpret_cast<Errors*>(info->err);
    info->err->format_message(info, errors->message.data());
    std::longjmp(errors->jump, 1);
}

/// Whether every component has had its first scan, so that the scan in progress only sharpens the picture.
bool onlySharpens(const jpeg_decompress_struct& info)
{
    // Before the decoding starts, and so before its table of what has come exists, nothing has been seen.
    if (!info.progressive_mode || info.coef_bits == nullptr || (info.Ss == 0 && info.Ah == 0))
        return false;
    // An entry stays negative until a scan has brought that component's DC coefficient, without
    // which the component has no picture at all.
    for (int component = 0; component < info.num_components; ++component) {
        if (info.coef_bits[component][0] < 0)
            return false;
    }
    return true;
}

/// libjpeg fills in what is missing, grey, and only warns of it.
void hear(j_common_ptr info, int level)
{
    constexpr int kWarning = -1;
    const int code = info->err->msg_code;
    if (level != kWarning || (code != JWRN_JPEG_EOF && code != JWRN_HIT_MARKER))
        return;
    // Decoding goes on after the warning, so the flag is what carries the verdict to decodeJpeg.
    if (!onlySharpens(*reinterpret_cast<j_decompress_ptr>(info)))
        reinterpret_cast<Errors*>(info->err)->isCutShort = true;
}

// Nothing to prepare: the empty buffer set in start makes the first read call fillSource.
void startSource(j_decompress_ptr) {}

boolean fillSource(j_decompress_ptr info)
{
    static const std::array<JOCTET, 2> kEnd{0xFF, JPEG_EOI};
    auto* source = reinterpret_cast<DeviceSource*>(info->src);
    const qint64 read =
        source->device->read(reinterpret_cast<char*>(source->buffer.data()), qint64(source->buffer.size()));
    if (read <= 0) {
        // The warning reaches hear, which decides whether the loss matters. A made-up end marker
        // is then supplied, because libjpeg must get at least one byte and would otherwise keep
        // asking.
        WARNMS(info, JWRN_JPEG_EOF);
        source->manager.next_input_byte = kEnd.data();
        source->manager.bytes_in_buffer = kEnd.size();
        return TRUE;
    }
    source->manager.next_input_byte = source->buffer.data();
    source->manager.bytes_in_buffer = size_t(read);
    return TRUE;
}

void skipSource(j_decompress_ptr info, long count)
{
    auto* source = reinterpret_cast<DeviceSource*>(info->src);
    if (count <= 0)
        return;
    if (size_t(count) <= source->manager.bytes_in_buffer) {
        source->manager.next_input_byte += count;
        source->manager.bytes_in_buffer -= size_t(count);
        return;
    }
    // The buffered bytes count towards the skip, so the device passes over only the rest. With the
    // buffer emptied, the next read refills from the new position.
    source->device->skip(qint64(count) - qint64(source->manager.bytes_in_buffer));
    source->manager.bytes_in_buffer = 0;
}

void endSource(j_decompress_ptr) {}

/// The smallest of libjpeg's scales in eighths that still gives at least `wanted`.
int eighthsFor(QSize stored, QSize wanted)
{
    // For 4000x3000 wanted at 1024x768, two eighths give 1000x750, which is too small, so the
    // result is three, 1500x1125. It stops at eight, the full size.
    int eighths = 1;
    while (eighths < kEighths && (qint64{stored.width()} * eighths < qint64{wanted.width()} * kEighths ||
                                  qint64{stored.height()} * eighths < qint64{wanted.height()} * kEighths))
        ++eighths;
    return eighths;
}

bool start(jpeg_decompress_struct& info, Errors& errors, DeviceSource& source, DecodingLimits limits,
           Header& header)
{
    // An error in any libjpeg call below lands here a second time and makes the function fail. The
    // target is valid only until this function returns, so readRows sets its own.
    if (setjmp(errors.jump))
        return false;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMostDecoderMemory;
    source.manager = {.next_input_byte = nullptr,
                      .bytes_in_buffer = 0,
                      .init_source = startSource,
                      .fill_input_buffer = fillSource,
                      .skip_input_data = skipSource,
                      .resync_to_restart = jpeg_resync_to_restart,
                      .term_source = endSource};
    info.src = &source.manager;
    // Markers are kept only if this is asked before the header is read; the profile is then
    // assembled from them.
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);  // The ICC profile.
    jpeg_read_header(&info, TRUE);
    jpeg_read_icc_profile(&info, &header.profile, &header.profileLength);

    const QSize stored(int(info.image_width), int(info.image_height));
    // Multiplied in 64 bits, since 65,500 by 65,500 would overflow an int. No message is set here;
    // the flag tells decodeJpeg which one to give.
    if (qint64{stored.width()} * stored.height() > limits.mostPixels) {
        header.isTooLarge = true;
        return false;
    }
    // Each output colour space must match the bytes per pixel of the format that formatOf picks,
    // because rows are written straight into the image.
    switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE:
        header.channels = StoredChannels::Grey;
        info.out_color_space = JCS_GRAYSCALE;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        header.channels = info.saw_Adobe_marker ? StoredChannels::InvertedCmyk : StoredChannels::Cmyk;
        info.out_color_space = JCS_CMYK;
        break;
    default:
        header.channels = StoredChannels::Three;
        info.out_color_space = JCS_EXT_RGBX;
    }
    const int side = limits.largestSide;
    // With a limit of 100, 10000x1 would scale to 100x0, so each side is kept at one or more.
    header.wanted = stored.width() > side || stored.height() > side
                        ? stored.scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1})
                        : stored;
    info.scale_num = eighthsFor(stored, header.wanted);
    info.scale_denom = kEighths;
    jpeg_start_decompress(&info);
    return true;
}

bool readRows(jpeg_decompress_struct& info, Errors& errors, QImage& pixels)
{
    if (setjmp(errors.jump))
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

// The four CMYK channels travel in an RGBA image merely as four bytes per pixel, until inSrgb
// interprets them.
QImage::Format formatOf(StoredChannels channels)
{
    switch (channels) {
    case StoredChannels::Grey:
        return QImage::Format_Grayscale8;
    case StoredChannels::Three:
        return QImage::Format_RGBX8888;
    case StoredChannels::Cmyk:
    case StoredChannels::InvertedCmyk:
        return QImage::Format_RGBA8888;
    }
    return QImage::Format_Invalid;
}

Failure unreadable(const QString& why)
{
    return {why, FailureCause::Unreadable};
}

}  // namespace

Result<QImage> decodeJpeg(QIODevice& bytes, DecodingLimits limits)
{
    jpeg_decompress_struct info{};
    Errors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = stop;
    errors.manager.emit_message = hear;
    const auto source = std::make_unique<DeviceSource>();
    source->device = &bytes;
    Header header;
    // Runs on every return, also after a jump. As info starts zeroed, destroying it is harmless
    // even if its creation failed.
    const auto cleanUp = qScopeGuard([&] {
        jpeg_destroy_decompress(&info);
        std::free(header.profile);  // NOLINT(cppcoreguidelines-no-malloc): libjpeg's allocation.
    });

    if (!start(info, errors, *source, limits, header)) {
        return unreadable(header.isTooLarge ? QStringLiteral("the picture is too large")
                                            : QString::fromLatin1(errors.message.data()));
    }
    // The output size is known only after start, which has applied the scale.
    QImage pixels(int(info.output_width), int(info.output_height), formatOf(header.channels));
    if (pixels.isNull())
        return unreadable("the picture is too large");
    if (!readRows(info, errors, pixels))
        return unreadable(QString::fromLatin1(errors.message.data()));
    if (errors.isCutShort)
        return unreadable("the picture is cut short");

    const QByteArrayView profile(header.profile, qsizetype(header.profileLength));
    QImage srgb = inSrgb(pixels, header.channels, profile);
    // Lets go of the unconverted pixels before scaling needs room for another image.
    pixels = {};
    // Brings 1500x1125 down to the wanted 1024x768. The ratio is already in the wanted size, so it
    // is not worked out again.
    if (srgb.size() != header.wanted)
        srgb = srgb.scaled(header.wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return srgb;
}

}  // namespace pictureboard
