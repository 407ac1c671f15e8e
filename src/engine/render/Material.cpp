/*
 * Gives a material's settings two ways in: fields of its own, and parameters looked up by name. A
 * few reserved names lead to the fields, and the rest go to a map whose values each hold one type
 * at a time. Reading a parameter as another type than it was stored in yields the fallback.
 */
#include "engine/render/Material.h"

#include <cmath>

#include "engine/content/Codecs.h"

namespace Engine {

/// A number, a colour or a texture's path.
template <>
struct Codec<Material::Parameter> {
    // The JSON value alone picks the type: 2 is a float, "#ffffff" a colour and "Art/Ripples" a
    // texture. `emplace` switches the variant first, so that the value is read in place.
    static void Read(const JsonCursor& from, Material::Parameter& parameter) {
        if (from.Value().IsNumber()) {
            ReadValue(from, parameter.emplace<float>());
        } else if (from.Value().IsArray() || from.AsString().starts_with('#')) {
            ReadValue(from, parameter.emplace<Color>());
        } else {
            ReadValue(from, parameter.emplace<Asset<Texture>>());
        }
    }
};

namespace {

constexpr std::string_view BaseColor = "_BaseColor";
constexpr std::string_view BaseMap = "_BaseMap";
constexpr std::string_view Cull = "_Cull";

}  // namespace

Asset<Material> Material::LoadResource(std::string_view path) {
    const Asset<Material> material = Resources::LoadDescribed<Material>(path);
    // "Art/Paving" gives "Paving". Without a slash `rfind` returns `npos`, which wraps to 0 when 1
    // is added, so the whole path is kept.
    if (material) material->name = path.substr(path.rfind('/') + 1);
    return material;
}

void Material::SetInt(std::string_view parameter, int value) {
    if (parameter != Cull) return Set(parameter, static_cast<float>(value));
    // Checked before the cast, so `cull` never takes a value outside the enum from here.
    if (value < 0 || value > static_cast<int>(CullMode::Back)) throw ArgumentError("_Cull is 0, 1 or 2");
    cull = static_cast<CullMode>(value);
}

void Material::SetTexture(std::string_view parameter, Asset<Texture> value) {
    if (parameter != BaseMap) return Set(parameter, std::move(value));
    texture = std::move(value);
}

int Material::GetInt(std::string_view parameter) const {
    // Other integers are stored as floats, hence the rounding to the nearest.
    return parameter == Cull ? static_cast<int>(cull) : static_cast<int>(std::lround(GetFloat(parameter)));
}

Color Material::GetColor(std::string_view parameter) const {
    return parameter == BaseColor ? color : Get(parameter, Color());
}

Asset<Texture> Material::GetTexture(std::string_view parameter) const {
    return parameter == BaseMap ? texture : Get(parameter, Asset<Texture>());
}

void Material::Describe(Fields& fields) {
    fields("shader", shader);
    fields("color", color);
    fields("texture", texture);
    fields("tiling", tiling);
    fields("lit", lit);
    fields("gloss", gloss);
    fields("blend", blend);
    fields("cull", cull);
    fields("depthTest", depthTest);
    fields("order", order);
    fields("occluder", occluder);
    fields("parameters", _parameters);
}

void Material::Set(std::string_view parameter, Parameter value) {
    // The transparent comparison finds a `string_view` without building a string. Assigning may
    // also change the type that the name holds.
    if (const auto known = _parameters.find(parameter); known != _parameters.end()) {
        known->second = std::move(value);
    } else {
        _parameters.emplace(parameter, std::move(value));
    }
}

}  // namespace Engine
