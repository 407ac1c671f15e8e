#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class BlendMode { Opaque, Alpha, Additive };
/// Which side of a triangle is left undrawn.
enum class CullMode { Off, Front, Back };

/// How a surface looks. It is a JSON file below content/Resources, or is written out where it is used; every key is
/// optional:
///
///     { "color": "#ffffff", "texture": "Art/Paving", "tiling": [8, 8], "lit": true, "gloss": 0.5,
///       "blend": "Opaque", "cull": "Back", "depthTest": true, "order": 0, "occluder": false,
///       "shader": "Shaders/Water", "parameters": { "_speed": 2, "_foam": "#ffffff", "_ripples": "Art/Ripples" } }
///
/// What is opaque is drawn first and hides what lies behind it; what is blended follows from back to front. On the
/// screen everything is blended. All who load a material share it: copy it to change it for one user alone.
class Material {
public:
    using Parameter = std::variant<float, Color, Mat4, Asset<Texture>>;

    Material() = default;
    explicit Material(Asset<Shader> customShader) : shader(std::move(customShader)) {}
    static Asset<Material> LoadResource(std::string_view path);

    /// That of its file, without folder and extension.
    std::string name;
    /// Without one the surface shows its colour times its texture.
    Asset<Shader> shader;
    Color color;
    Asset<Texture> texture;
    /// Makes the texture repeat, so many times for each unit of uv.
    std::optional<Vec2> tiling;
    /// Whether the light shades it. A shader decides that for itself.
    bool lit = true;
    /// The strength of the highlight and the bright rim, from 0 (matt, and quicker to draw) to 1.
    float gloss = 0.5f;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    /// Without it the surface shows through whatever was drawn before.
    bool depthTest = true;
    /// Among the opaque and among the blended, lower is drawn first, whatever the distance.
    int order = 0;
    /// An occluder is not seen itself, and hides what lies behind it.
    bool occluder = false;

    // The shader's parameters. "_BaseColor", "_BaseMap" and "_Cull" are `color`, `texture` and `cull`. Only the first
    // use of a name allocates; one that was never set reads as 0, white or null.

    void SetFloat(std::string_view parameter, float value) { Set(parameter, value); }
    void SetInt(std::string_view parameter, int value);
    void SetMatrix(std::string_view parameter, const Mat4& value) { Set(parameter, value); }
    void SetTexture(std::string_view parameter, Asset<Texture> value);

    float GetFloat(std::string_view parameter) const { return Get(parameter, 0.0f); }
    int GetInt(std::string_view parameter) const;
    Color GetColor(std::string_view parameter) const;
    Mat4 GetMatrix(std::string_view parameter) const { return Get(parameter, Mat4(1)); }
    Asset<Texture> GetTexture(std::string_view parameter) const;

    void Describe(Fields& fields);

private:
    void Set(std::string_view parameter, Parameter value);

    template <class T>
    T Get(std::string_view parameter, T fallback) const {
        const auto found = _parameters.find(parameter);
        const T* const value = found == _parameters.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    std::map<std::string, Parameter, std::less<>> _parameters;
};

}  // namespace Engine
