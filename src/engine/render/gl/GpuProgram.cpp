/*
 * Compiles and links the GLSL of a shader into programs, one for each variant when it is first
 * asked for. Link wraps the author's text in the engine's own, and Build sorts the uniforms into
 * those the engine sets and those left to the material. A failure is thrown as a GraphicsError,
 * which GpuShader logs before it falls back to the broken shader.
 */
#include "engine/render/gl/GpuProgram.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/GraphicsError.h"
#include "engine/render/gl/ShaderText.h"

namespace Engine {
namespace {

/// Returns the compiler's complaints, or nothing when it has none.
std::string AttachStage(GLuint program, GLenum kind, ProgramVariant variant, std::string_view body) {
    // The version has to be the very first line of GLSL. The defines are written as 0 or 1, which
    // the #if lines in the shader text test.
    const std::string text =
        fmt::format("#version 300 es\n#define ON_SCREEN {:d}\n#define TEXTURED {:d}\n#define MATT {:d}\n{}{}",
                    variant.onScreen, variant.textured, variant.matt, ShaderText::Common, body);
    const char* const characters = text.c_str();
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &characters, nullptr);
    glCompileShader(stage);

    GLint compiled = GL_FALSE;
    char complaints[1024] = "";
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) glGetShaderInfoLog(stage, sizeof complaints, nullptr, complaints);
    glAttachShader(program, stage);
    // An attached stage is only marked here, and goes when its program does.
    glDeleteShader(stage);
    return complaints;
}

// Complaints from the compiler win over those of the linker, which fails as a consequence of them.
GLuint Link(std::string_view shade, ProgramVariant variant) {
    const GLuint program = glCreateProgram();
    std::string complaints = AttachStage(program, GL_VERTEX_SHADER, variant, ShaderText::Vertex);
    complaints += AttachStage(program, GL_FRAGMENT_SHADER, variant,
                              fmt::format("{}{}{}", ShaderText::BeforeShade, shade, ShaderText::AfterShade));
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    char linkerComplaints[1024] = "";
    glGetProgramInfoLog(program, sizeof linkerComplaints, nullptr, linkerComplaints);
    glDeleteProgram(program);
    throw GraphicsError(std::string(Trim(complaints.empty() ? linkerComplaints : complaints.c_str())));
}

std::vector<GpuProgram::Parameter> UniformsOf(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::vector<GpuProgram::Parameter> uniforms;
    for (GLint i = 0; i < count; ++i) {
        char name[256] = "";
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof name, nullptr, &elements, &type, name);
        uniforms.push_back({name, type, glGetUniformLocation(program, name)});
    }
    return uniforms;
}

GpuProgram Build(std::string_view shade, ProgramVariant variant) {
    GpuProgram program{.id = Link(shade, variant)};
    program.parameters = UniformsOf(program.id);
    // Takes an engine uniform off the list, so that the material's parameters do not overwrite it.
    // The location is -1 if the program does not use it.
    const auto takeOwn = [&](const char* name) {
        std::erase_if(program.parameters,
                      [name](const GpuProgram::Parameter& uniform) { return uniform.name == name; });
        return glGetUniformLocation(program.id, name);
    };
    program.viewProjection = takeOwn("ViewProjection");
    program.cameraPosition = takeOwn("CameraPosition");
    program.time = takeOwn("Time");
    program.materialColor = takeOwn("MaterialColor");
    program.tiling = takeOwn("Tiling");
    program.gloss = takeOwn("Gloss");
    program.blending = takeOwn("Blending");
    // It stays on unit 0.
    takeOwn("_BaseMap");
    return program;
}

}  // namespace

const GpuProgram& GpuShader::Program(const Shader& source, ProgramVariant variant) {
    // The index packs the three flags into bits: textured and matt without onScreen is 2 | 4 = 6.
    GpuProgram& program = _programs[variant.Index()];
    if (!program.id && !_isBroken) {
        try {
            program = Build(source.Source(), variant);
        } catch (const GraphicsError& error) {
            Log::Error("{}: {}", source.Name(), error.what());
            // The flag covers all variants, so the error is logged once and those not yet built go
            // straight to the fallback. Those already built stay in use.
            _isBroken = true;
        }
    }
    // This build is outside the try, so a failure here reaches the caller.
    if (!program.id) program = Build(ShaderText::Broken, variant);
    return program;
}

// Variants that were never built have the id 0, which glDeleteProgram ignores.
void GpuShader::Release() {
    for (const GpuProgram& program : _programs) glDeleteProgram(program.id);
}

}  // namespace Engine
