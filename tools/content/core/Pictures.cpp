/*
 * Reads pictures, crops them to a given shape and encodes them.
 */
#include "core/Pictures.h"

#include "core/Sources.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace pictureboard::content {

namespace {

constexpr int kJpegQuality = 88;
constexpr int kPngQuality = 60;  ///< Light compression: several times quicker, for a tenth more bytes.

}  // namespace

Picture loadPicture(const QString& path)
{
    const auto load = [path] {
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull())
            fail(QString("cannot decode %1: %2").arg(path, reader.errorString()));
        return image;
    };
    // The fingerprint comes from the file's stamp straight away, while decoding waits until the
    // picture is made.
    return {fingerprintOf(stampOf(path)), load};
}

QImage covering(const QImage& image, QSize size)
{
    // This is the largest part of the image with the proportions of `size`. For 100 by 100 out of
    // 400 by 300 it is 300 by 300, cut from (50, 0).
    const QSize part = size.scaled(image.size(), Qt::KeepAspectRatio);
    const QPoint corner((image.width() - part.width()) / 2, (image.height() - part.height()) / 2);
    return image.copy({corner, part}).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray encoded(const QImage& image, const QString& path)
{
    // `path` only supplies the format through its suffix; the bytes go to the buffer.
    const QByteArray type = QFileInfo(path).suffix().toLatin1();
    QBuffer buffer;
    if (!image.save(&buffer, type.constData(), type == "png" ? kPngQuality : kJpegQuality))
        fail("cannot encode " + path);
    return buffer.data();
}

}  // namespace pictureboard::content
