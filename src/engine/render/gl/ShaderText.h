/*
 * Holds the GLSL from which the engine's programs are put together. The vertex stage is Common and
 * Vertex; the fragment stage is Common, BeforeShade, a body that defines Shade(), and AfterShade,
 * whose main() calls it. ON_SCREEN, TEXTURED and MATT must be defined as numbers ahead of all
 * this. Shade() returns colour that is not multiplied by alpha; AfterShade does that.
 */
#pragma once

#include <string_view>

/// The GLSL that surrounds a shader's `Shade()`, and the engine's own shaders.
namespace Engine::ShaderText {

/// Both stages start with this.
inline constexpr std::string_view Common = R"(
precision highp float;
precision highp int;

uniform mat4 ViewProjection;
uniform vec3 CameraPosition;
uniform float Time;

// The sun stands high behind the viewer's right shoulder, so that a scene is as bright at one location as at another.
vec3 ToSun(vec3 position) {
    vec2 back = CameraPosition.xz - position.xz + vec2(0.0, -0.001);
    vec2 level = mat2(0.48, 0.36, -0.36, 0.48) * normalize(back);
    return vec3(level.x, 0.8, level.y);
}

// A cool sky, a warm bounce from the ground, and a sun that wraps far round so that no side is dull.
vec3 Daylight(vec3 normal, vec3 toSun) {
    vec3 ambient = mix(vec3(0.67, 0.62, 0.64), vec3(0.70, 0.73, 0.80), 0.5 + 0.5 * normal.y);
    return ambient + vec3(0.38, 0.34, 0.24) * smoothstep(-0.45, 0.95, dot(normal, toSun));
}
)";

// The locations must agree with the attribute numbers in the mesh code. Each column of rows holds
// one row of the world matrix, so the product takes the dot of (position, 1) with each: the row
// (1, 0, 0, 5) moves an x of 2 to 7. The sign of the determinant tells whether the instance is
// mirrored, and turns the normal back if so. With MATT the daylight is already in Tint when it
// reaches the fragment stage.
inline constexpr std::string_view Vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
#if !ON_SCREEN
layout(location = 1) in vec3 normal;
layout(location = 4) in vec4 tint;
layout(location = 5) in mat3x4 rows;
#endif

uniform vec4 MaterialColor;
uniform vec2 Tiling;

out vec2 Uv;
out vec4 Tint;
out vec3 WorldPosition;
out vec3 Normal;

void main() {
    Uv = uv * Tiling;
    Tint = color * MaterialColor;
#if ON_SCREEN
    WorldPosition = position;
    Normal = vec3(0.0, 0.0, -1.0);
#else
    Tint *= tint;
    WorldPosition = vec4(position, 1.0) * rows;
    // The cofactors keep normals upright under any scale; a mirror turns them over.
    mat3 cofactors = mat3(cross(rows[1].xyz, rows[2].xyz), cross(rows[2].xyz, rows[0].xyz),
                          cross(rows[0].xyz, rows[1].xyz));
    Normal = normalize(normal * cofactors) * (dot(rows[0].xyz, cofactors[0]) < 0.0 ? -1.0 : 1.0);
#endif
#if MATT
    Tint.rgb *= Daylight(Normal, ToSun(WorldPosition));
#endif
    gl_Position = ViewProjection * vec4(WorldPosition, 1.0);
}
)";

// Textures are stored with alpha multiplied in, so Sample divides it out again: a stored 0.25 at
// alpha 0.5 is a colour of 0.5. The floor of 0.001 keeps clear texels from dividing by zero. Lit
// turns the normal towards the viewer on back faces. The closing #line makes the compiler count
// lines from the start of the author's text.
inline constexpr std::string_view BeforeShade = R"(
in vec2 Uv;
in vec4 Tint;
in vec3 WorldPosition;
in vec3 Normal;
out vec4 FragmentColor;

uniform sampler2D _BaseMap;
uniform float Gloss;
// The least alpha, and how much of what lies behind is covered.
uniform vec2 Blending;

vec4 Sample(sampler2D map, vec2 uv) {
    vec4 texel = texture(map, uv);
    return vec4(texel.rgb / max(texel.a, 0.001), texel.a);
}

vec4 BaseColor() {
#if TEXTURED
    return Sample(_BaseMap, Uv) * Tint;
#else
    return Tint;
#endif
}

vec3 Lit(vec3 color) {
    vec3 normal = normalize(gl_FrontFacing ? Normal : -Normal);
    vec3 toEye = normalize(CameraPosition - WorldPosition);
    vec3 toSun = ToSun(WorldPosition);
    float facing = clamp(dot(normal, toEye), 0.0, 1.0);
    // The highlight comes from above the viewer, so that toys shine from whichever side they are seen.
    float shine = smoothstep(0.93, 1.0, dot(normal, normalize(1.6 * toEye + toSun)));
    float rim = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
    vec3 shaded = color * (Daylight(normal, toSun) + 0.16 * facing - 0.07);
    return mix(shaded, vec3(1.0), Gloss * (0.6 * shine * shine + 0.45 * rim));
}
#line 1
)";

// With Blending at (0, 1), a colour of 0.8 at alpha 0.5 comes out as 0.4 with alpha 0.5. At (1, 1)
// alpha is raised to 1, so an opaque surface ignores what Shade() returned for it.
inline constexpr std::string_view AfterShade = R"(
void main() {
    vec4 color = clamp(Shade(), 0.0, 1.0);
    float alpha = max(color.a, Blending.x);
    FragmentColor = vec4(color.rgb * alpha, alpha * Blending.y);
}
)";

// Serves unlit and matt surfaces alike, as any daylight is already in Tint.
inline constexpr std::string_view Plain = "vec4 Shade() { return BaseColor(); }";
inline constexpr std::string_view Glossy =
    "vec4 Shade() { vec4 base = BaseColor(); return vec4(Lit(base.rgb), base.a); }";
// Solid magenta. It relies on no texture or uniform.
inline constexpr std::string_view Broken = "vec4 Shade() { return vec4(1.0, 0.0, 1.0, 1.0); }";

}  // namespace Engine::ShaderText
