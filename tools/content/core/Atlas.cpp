/*
 * Packs named pictures into one image and writes an XML list of their places. `packAtlas` checks
 * the names and works out the fingerprint at once, but drawing and packing wait until the recipe
 * is made. `arrange` then fills in the place of each piece, which `paste` and `describe` read, so
 * it must run before them.
 */
#include "core/Atlas.h"

#include "core/Sources.h"

#include <QSet>
#include <QXmlStreamWriter>

#include <algorithm>

namespace pictureboard::content {

namespace {

// Each piece brings its own border, so neighbouring pictures lie at least four pixels apart.
constexpr int kBorder = 2;
constexpr QMargins kBorders(kBorder, kBorder, kBorder, kBorder);
constexpr int kLongestSide = 4096;

struct Piece {
    QString name;
    QImage image;
    // Where the picture itself lies on the page, without its border.
    QRect place;
};

/// Places the pieces on shelves no longer than `width`, and returns the size that they take.
QSize shelve(const std::vector<Piece*>& tallestFirst, int width)
{
    QRect taken;
    QPoint next;
    for (Piece* piece : tallestFirst) {
        const QSize cell = piece->image.size().grownBy(kBorders);
        // A cell that would pass the right edge starts a new shelf below everything placed so far.
        // One that is wider than the page is placed all the same; the returned size then exceeds
        // `width`, and `arrange` tries a larger side.
        if (next.x() + cell.width() > width)
            next = {0, taken.height()};
        piece->place = QRect(next, cell) - kBorders;
        taken |= QRect(next, cell);
        next.rx() += cell.width();
    }
    return taken.size();
}

/// Places the pieces within the smallest square that holds them, its side being a power of two.
QSize arrange(std::vector<Piece>& pieces, const QString& imageName)
{
    // Sorting pointers leaves `pieces` in the order of the sprites, which `describe` keeps. The
    // sort is stable, so pieces of equal height always land in the same order.
    std::vector<Piece*> order;
    std::ranges::transform(pieces, std::back_inserter(order), [](Piece& piece) { return &piece; });
    std::ranges::stable_sort(order, std::greater(), [](const Piece* piece) { return piece->image.height(); });
    // Four pictures of 252 pixels have cells of 256. Side 256 would need four shelves, 1024 high,
    // so side 512 is the first to hold them. The result is the space taken, which can be less than
    // the side.
    for (int side = 1; side <= kLongestSide; side *= 2) {
        const QSize size = shelve(order, side);
        if (size.width() <= side && size.height() <= side)
            return size;
    }
    fail(QString("%1 does not fit %2 pixels a side").arg(imageName).arg(kLongestSide));
}

void paste(const Piece& piece, QImage& page)
{
    const QImage& image = piece.image;
    for (int y = -kBorder; y < image.height() + kBorder; ++y) {
        // Clamping repeats the outermost pixels: rows -2 and -1 both read row 0. The casts need
        // 32-bit pixels, which the conversion in `pack` provides.
        const auto* from =
            reinterpret_cast<const QRgb*>(image.scanLine(std::clamp(y, 0, image.height() - 1)));
        // The place lies at least a border's width inside the page, so the negative offsets below
        // stay within it.
        auto* to = reinterpret_cast<QRgb*>(page.scanLine(piece.place.y() + y)) + piece.place.x();
        for (int x = -kBorder; x < image.width() + kBorder; ++x)
            to[x] = from[std::clamp(x, 0, image.width() - 1)];
    }
}

QByteArray describe(const std::vector<Piece>& pieces, const QString& imageName)
{
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("TextureAtlas");
    xml.writeAttribute("imagePath", imageName);
    for (const Piece& piece : pieces) {
        xml.writeEmptyElement("SubTexture");
        xml.writeAttribute("name", piece.name);
        xml.writeAttribute("x", QString::number(piece.place.x()));
        xml.writeAttribute("y", QString::number(piece.place.y()));
        xml.writeAttribute("width", QString::number(piece.place.width()));
        xml.writeAttribute("height", QString::number(piece.place.height()));
    }
    xml.writeEndDocument();
    return document;
}

Atlas pack(const QString& imageName, const std::vector<Sprite>& sprites)
{
    constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;
    std::vector<Piece> pieces;
    pieces.reserve(sprites.size());
    for (const Sprite& sprite : sprites)
        pieces.push_back({sprite.name, sprite.picture.make().convertToFormat(kFormat)});
    QImage page(arrange(pieces, imageName), kFormat);
    // A new QImage has undefined contents, and the gaps between cells are never pasted over.
    page.fill(Qt::transparent);
    for (const Piece& piece : pieces)
        paste(piece, page);
    return {page, describe(pieces, imageName)};
}

}  // namespace

Recipe<Atlas> packAtlas(const QString& imageName, const std::vector<Sprite>& sprites)
{
    QByteArray fingerprint;
    QSet<QString> names;
    for (const Sprite& sprite : sprites) {
        if (names.contains(sprite.name))
            fail(QString("%1 holds %2 twice").arg(imageName, sprite.name));
        names << sprite.name;
        // Each step takes in the previous fingerprint, so the names, the pictures and their order
        // all count.
        fingerprint = fingerprintOf(fingerprint, sprite.name, sprite.picture.fingerprint);
    }
    return {fingerprint, [=] { return pack(imageName, sprites); }};
}

}  // namespace pictureboard::content
