#pragma once

/// The renderer's GLSL. Most of a frame is the few instructions of SHAPE_FRAGMENT, so its variants carry nothing they
/// do not need.

namespace brannoc::shaders {

inline constexpr const char* SHAPE_VERTEX = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pagePosition;
layout(location = 2) in vec4 color;
uniform vec4 view;  // scale, then offset
out vec2 uv;
#ifdef EVEN
flat out vec4 tint;  // each triangle's corners share it
#else
out vec4 tint;
#endif
void main() {
    uv = pagePosition;
    tint = color;
    gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
})";

/// The page is read at full precision: at a lower one a software renderer rounds every texel through half floats, a few
/// instructions more for every pixel.
inline constexpr const char* SHAPE_FRAGMENT = R"(
in vec2 uv;
#ifdef EVEN
flat in vec4 tint;
#else
in vec4 tint;
#endif
uniform highp sampler2D page;
uniform vec4 recolor[3];
out vec4 result;
#ifdef UNBIASED
#define READ texture(page, uv)  // a blue-first page has no mipmaps to choose from
#else
#define READ texture(page, uv, -0.36)  // the bias keeps the full raster down to a scale of 0.55
#endif
void main() {
#if defined(UNTINTED)
    result = READ;
#elif defined(TEXTURED)
    result = tint * READ;
#else
    result = tint;
#endif
#ifdef RECOLORED
    result.rgb = clamp(vec3(dot(recolor[0], result), dot(recolor[1], result), dot(recolor[2], result)), 0.0, result.a);
#endif
})";

/// One triangle that covers the target.
inline constexpr const char* COVER_VERTEX = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

/// A page's texels as they are, one for each pixel of a target of the same size.
inline constexpr const char* COPY_FRAGMENT = R"(
uniform highp sampler2D page;
out vec4 result;
void main() {
    result = texelFetch(page, ivec2(gl_FragCoord.xy), 0);
})";

/// Blurs a silhouette along one axis; the second pass also tints it and lays the content over it.
inline constexpr const char* HALO_FRAGMENT = R"(
in vec2 uv;
uniform sampler2D silhouette;
uniform sampler2D content;
uniform vec2 stride;
uniform vec2 offset;
uniform float spread;  // in strides
uniform vec4 halo;     // colour, then strength
out vec4 result;
void main() {
    float sum = 0.0;
    float total = 0.0;
    float reach = ceil(spread * 2.5);
    for (float i = -reach; i <= reach; ++i) {
        float weight = exp(-0.5 * i * i / (spread * spread));
        sum += weight * textureLod(silhouette, uv - offset + stride * i, 0.0).a;
        total += weight;
    }
#ifdef COMPOSED
    vec4 over = texture(content, uv);
    result = over + (1.0 - over.a) * vec4(halo.rgb, 1.0) * min(sum / total * halo.a, 1.0);
#else
    result = vec4(sum / total);
#endif
})";

}  // namespace brannoc::shaders
