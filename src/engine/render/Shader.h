#pragma once

#include <string>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/core/Object.h"

namespace Engine {

/// A function in GLSL ES 3.0 that gives a pixel its colour, the alpha not multiplied in. It serves meshes, particles,
/// UI and render passes alike. "Shaders/Flash" is the file content/Resources/Shaders/Flash.glsl:
///
///     uniform float _timeOfPicture;
///
///     vec4 Shade() {
///         return BaseColor() * vec4(1.0, 1.0, 1.0, exp(4.0 * (_timeOfPicture - Time)));
///     }
///
/// Each uniform (float, int, vec4, mat4 or sampler2D) takes the material's parameter of its name, and is 0 or white
/// without one. Beside them it may use:
///
///     float Time             game time, in seconds
///     vec2 Uv                the place on the texture, from the bottom left
///     vec4 Tint              the colours of the material, the renderer and the vertex, multiplied
///     vec3 WorldPosition     on the screen: its pixels
///     vec3 Normal            in world space, not quite of length 1
///     vec3 CameraPosition
///     vec4 BaseColor()       the material's or the image's texture, `_BaseMap`, at `Uv`, times `Tint`
///     vec4 Sample(map, uv)   any texture's colour
///     vec3 Lit(color)        a colour in the scene's light
///
/// One that does not compile is logged, and draws magenta.
class Shader : public Object {
public:
    Shader(std::string name, std::string source) : _name(std::move(name)), _source(std::move(source)) {}
    static Asset<Shader> LoadResource(std::string_view path);

    /// By its path below "Shaders"; null when there is none.
    static Asset<Shader> Find(std::string_view name);

    const std::string& Name() const { return _name; }
    const std::string& Source() const { return _source; }

private:
    std::string _name;
    std::string _source;
};

}  // namespace Engine
