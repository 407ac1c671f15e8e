/*
 * Finds shader source among the resources: Find puts the Shaders folder before the name, and
 * LoadResource wraps the file's text, or gives null without one.
 */
#include "engine/render/Shader.h"

namespace Engine {

Asset<Shader> Shader::LoadResource(std::string_view path) {
    std::optional<std::string> source = Resources::ReadBytes(path, ".glsl");
    return source ? std::make_shared<Shader>(Resources::FileOf(path, ".glsl"), std::move(*source)) : nullptr;
}

Asset<Shader> Shader::Find(std::string_view name) {
    return Resources::Load<Shader>("Shaders/" + std::string(name));
}

}  // namespace Engine
