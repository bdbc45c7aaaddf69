#pragma once

namespace pictureboard {

/// A fragment program, in OpenGL ES 2's language. It is compiled when first used, once for each context, and
/// is known by its address: make it a constant.
///
/// The source can use what is declared for it:
///
///     varying vec4 color;       // of the vertices
///     varying vec2 uv;          // of the vertices
///     uniform float alpha;      // the object's, times that of its containers
///     vec4 texel(vec2 uv);      // the texture's premultiplied colour; uv is held to 0 to 1
///
/// and sets gl_FragColor to a premultiplied colour.
struct Shader {
    const char* name;
    const char* source;
};

}  // namespace pictureboard
