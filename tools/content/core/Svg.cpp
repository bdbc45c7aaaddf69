/*
 * Treats drawings as SVG text and turns them into pixels only when a recipe from picture is made.
 * load and compose produce the text, and the other methods find their way in it by searching for
 * the root's tags instead of parsing it. picture first replaces art elements with the drawings
 * they name, then hands the finished document to render, which uses librsvg and Cairo.
 */
#include "core/Svg.h"

#include "core/Emoji.h"
#include "core/Sources.h"

#include <QRegularExpression>

#include <librsvg/rsvg.h>

#include <memory>

namespace pictureboard::content {

namespace {

QString iconPath(const QString& weight, const QString& name)
{
    // "bold:heart" leads to bold/heart-bold.svg, but "regular:heart" to regular/heart.svg.
    const QString suffix = weight == "regular" ? QString() : '-' + weight;
    return QString("node_modules/@phosphor-icons/core/assets/%1/%2%3.svg").arg(weight, name, suffix);
}

QImage render(const QByteArray& document, QSize size, const QString& name)
{
    GError* error = nullptr;
    const auto* data = reinterpret_cast<const guint8*>(document.constData());
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(data, document.size(), &error), g_object_unref);

    // This format has the same memory layout as Cairo's ARGB32, so Cairo can draw straight into
    // the image.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The surface borrows the image's pixels, so the image must outlive it.
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                            int(image.bytesPerLine())),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);

    const RsvgRectangle viewport{0, 0, double(size.width()), double(size.height())};
    // Whichever of the two calls fails fills in the error. Without a handle, rendering is not
    // tried.
    if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error))
        fail(QString("cannot render %1: %2").arg(name, error->message));
    cairo_surface_flush(surface.get());
    return image;
}

}  // namespace

Svg::Svg(QString text, QString name)
    : m_text(std::move(text))
    , m_name(std::move(name))
{
}

Svg Svg::load(const QString& art)
{
    // A plain path has no colon, so its name is empty and it is read as a file.
    const QString family = art.section(':', 0, 0);
    const QString name = art.section(':', 1);
    if (family == "noto")
        return compose(kEmojiSize, emojiElements(name));
    return {QString::fromUtf8(readFile(name.isEmpty() ? art : iconPath(family, name))), art};
}

Svg Svg::compose(QSizeF size, const QString& elements)
{
    const QString root =
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 %1 %2">)";
    constexpr int kQuotedLength = 200;
    // Composed drawings have no name, so messages quote the start of their elements.
    return {root.arg(size.width()).arg(size.height()) + elements + "</svg>", elements.left(kQuotedLength)};
}

QSizeF Svg::size() const
{
    const QStringList numbers = viewBox().split(' ');
    // A viewBox of "0 0 64 32" gives 64 by 32.
    return {numbers.value(2).toDouble(), numbers.value(3).toDouble()};
}

QString Svg::body() const
{
    // Searching from the root tag passes over an XML declaration, and taking the last closing tag
    // keeps nested svg elements whole.
    const qsizetype start = m_text.indexOf('>', m_text.indexOf("<svg")) + 1;
    return m_text.mid(start, m_text.lastIndexOf("</svg>") - start);
}

Svg Svg::replaced(const QString& before, const QString& after) const
{
    // QString's replace works in place, hence the copy.
    return {QString(m_text).replace(before, after), m_name};
}

QString Svg::placed(const QRectF& box) const
{
    return nested(QString(R"(x="%1" y="%2" width="%3" height="%4")")
                      .arg(box.x())
                      .arg(box.y())
                      .arg(box.width())
                      .arg(box.height()));
}

Picture Svg::picture(QSize size) const
{
    // Art is embedded now, not on the worker, so its text joins the fingerprint and a changed icon
    // leads to a new rendering.
    return recipe(render, withArtEmbedded().toUtf8(), size, m_name);
}

Picture Svg::picture(double scale) const
{
    return picture((size() * scale).toSize());
}

QString Svg::viewBox() const
{
    static const QRegularExpression attribute(R"re(viewBox="([^"]+)")re");
    const QString value = attribute.match(m_text).captured(1);
    if (value.isEmpty())
        fail(m_name + " has no viewBox");
    return value;
}

QString Svg::nested(const QString& attributes) const
{
    // Keeps the root's own attributes, among them the viewBox that scales the drawing to its new
    // box.
    const qsizetype start = m_text.indexOf("<svg");
    const QString root = m_text.mid(start, m_text.indexOf('>', start) - start);
    return root + ' ' + attributes + '>' + body() + "</svg>";
}

QString Svg::withArtEmbedded() const
{
    static const QRegularExpression element(R"re(<art\s+href="([^"]+)"([^>]*)/>)re");
    QString text = m_text;
    // Each search starts again from the beginning of the changed text, so art inside embedded art
    // is replaced too.
    for (auto match = element.match(text); match.hasMatch(); match = element.match(text))
        text.replace(match.capturedStart(), match.capturedLength(),
                     load(match.captured(1)).nested(match.captured(2)));
    return text;
}

}  // namespace pictureboard::content
