/*
 * Turns a line style into a texture and a mesh. The style sets m_shape and the texture together,
 * and update then builds the geometry from the smoothed points and that shape, so the shape has to
 * be complete before update runs.
 */
#include "drawing/strokes/TextureLine.h"

#include "display/assets/AssetStore.h"

namespace pictureboard {
namespace {

/// The outermost pixel fades out, which takes half a pixel from each side.
constexpr double kFadedWidth = 1;

// The smallest of the three edge distances decides how much of a pixel is covered. Only u is
// wrapped, because it counts repetitions and v does not.
constexpr Shader kLineShader{"TextureLine", R"(
    void main()
    {
        float coverage = clamp(min(color.r, min(color.g, color.b)), 0.0, 1.0);
        gl_FragColor = texel(vec2(fract(uv.x), uv.y)) * coverage;
    })"};

QImage paintOf(const LineStyle& style)
{
    if (style.isTexture())
        return assets().texture(style.textureName).image();
    QImage plain(1, 1, QImage::Format_RGBX8888);
    plain.fill(toQColor(style.color));
    return plain;
}

}  // namespace

TextureLine::TextureLine(const LineStyle& style)
    : Mesh(kLineShader)
{
    setStyle(style);
}

void TextureLine::setStyle(const LineStyle& style)
{
    const QImage paint = paintOf(style);
    // This also clears the period of an earlier style. For a style that repeats, a thickness of 9
    // gives a band of 10, and a 64 × 32 texture then has a period of 20 and is scaled down to 20 ×
    // 10.
    m_shape = {style.thickness + kFadedWidth, style.leftType, style.rightType};
    if (style.repeat)
        m_shape.period = m_shape.thickness * paint.width() / paint.height();

    // A texture finer than the band would shimmer.
    const QSizeF shown(m_shape.period.value_or(paint.width()), m_shape.thickness);
    setMeshTexture(Texture(paint.scaled(shown.toSize().boundedTo(paint.size()), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation)));
    update();
}

void TextureLine::update()
{
    setGeometry(lineMesh(smoothed(points()), m_shape));
}

void holdLinePaints()
{
    for (const QString& name : assets().textureNames(kLineTexturePrefix))
        assets().texture(name).holdPixels();
}

}  // namespace pictureboard
