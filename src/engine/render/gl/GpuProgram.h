#pragma once

#include <array>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/Shader.h"

namespace Engine {

/// What a program leaves out when it is not needed, since in software every step of a pixel counts.
struct ProgramVariant {
    static constexpr std::size_t Count = 8;

    bool onScreen = false;
    bool textured = false;
    /// Lit at the vertices alone.
    bool matt = false;

    std::size_t Index() const { return onScreen | textured << 1 | matt << 2; }
};

struct GpuProgram {
    /// A uniform that the shader's author declared.
    struct Parameter {
        std::string name;
        GLenum type;
        GLint location;
    };

    GLuint id = 0;
    GLint viewProjection, cameraPosition, time, materialColor, tiling, gloss, blending;
    std::vector<Parameter> parameters;
};

/// A shader on the graphics side, each variant compiled when it is first used.
class GpuShader {
public:
    const GpuProgram& Program(const Shader& source, ProgramVariant variant);
    void Release();

private:
    std::array<GpuProgram, ProgramVariant::Count> _programs{};
    bool _isBroken = false;
};

}  // namespace Engine
