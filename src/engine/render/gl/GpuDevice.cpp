/*
 * Turns requests to draw meshes, screen triangles and whole-target copies into OpenGL state, a
 * program and its uniforms. Work starts with Begin, then SetTarget, whose size the clip
 * rectangles, Cover and ReadTarget go by. Each draw sets the scissor, depth, culling and write
 * masks it relies on, so draws do not depend on what the one before left behind. They meet in Use,
 * which picks a program by material and blend mode, fills the engine's own uniforms and then those
 * of the shader's author.
 */
#include "engine/render/gl/GpuDevice.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Time.h"
#include "engine/render/gl/ShaderText.h"

namespace Engine {
namespace {

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetWrites(bool color, bool depth) {
    glColorMask(color, color, color, color);
    glDepthMask(depth);
}

}  // namespace

// The context is the first member, so it is already current when the screen triangles make their
// buffers and when this body sets state, and it is the last to be destroyed.
GpuDevice::GpuDevice()
    : _plainShader("the plain shader", std::string(ShaderText::Plain)),
      _glossyShader("the glossy shader", std::string(ShaderText::Glossy)) {
    // Shaders put out colours with the alpha multiplied in, so this one rule serves adding too.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A surface at the very depth already stored still passes, so a mesh can be drawn again over
    // itself.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

// The context has to be current before the caches let go of anything, since names are deleted in
// whichever context is current.
void GpuDevice::Begin() {
    _context.MakeCurrent();
    _meshes.ReleaseOrphans();
    _shaders.ReleaseOrphans();
    _textures.ReleaseOrphans();
}

void GpuDevice::SetTarget(const RenderTarget& target) {
    _textures[target].BindAsTarget(target);
    _targetSize = target.Size();
}

void GpuDevice::ClearColor(const Color& color) {
    // A clear obeys the scissor and the write masks, so a clip or a blended draw from before would
    // otherwise leave part of the target, or its depth, uncleared.
    glDisable(GL_SCISSOR_TEST);
    SetWrites(true, true);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GpuDevice::ClearDepth() {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GpuDevice::Draw(const DrawCall& call, const View& view) {
    const Material& material = *call.material;
    glDisable(GL_SCISSOR_TEST);
    Switch(GL_DEPTH_TEST, material.depthTest);
    // An occluder leaves only depth, and a blended mesh leaves only colour, so what is drawn later
    // behind the blended one is not hidden by it.
    SetWrites(!material.occluder, call.blend == BlendMode::Opaque);
    Switch(GL_CULL_FACE, material.cull != CullMode::Off);
    glCullFace(material.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Mirroring reverses the winding on screen. Swapping the front face along with it keeps the
    // culling right, and also the side that the lighting takes from gl_FrontFacing.
    glFrontFace(call.mirrored ? GL_CCW : GL_CW);

    Use({material, material.texture.get(), call.blend}, view.ViewProjection(), view.pose.position);
    _meshes[*call.mesh].Draw(*call.mesh, call.detail, call.instances);
}

void GpuDevice::Draw(const ScreenBatch& batch, const Vec2& screenSize) {
    if (batch.triangles.empty()) return;
    Switch(GL_SCISSOR_TEST, batch.clip.has_value());
    if (batch.clip) {
        // Goes from the batch's units to target pixels: with a screen of 800 by 600 on a target of
        // 1600 by 1200, the point (400, 150) becomes (800, 300). Both corners are rounded, not the
        // size, so clips that share an edge still meet.
        const auto toTarget = [&](const Vec2& point) {
            return glm::ivec2(glm::round(glm::clamp(point / screenSize, 0.0f, 1.0f) * Vec2(_targetSize)));
        };
        // A clip that is inside out gets a size of 0 and draws nothing; glScissor refuses negative
        // sizes.
        const glm::ivec2 low = toTarget(batch.clip->min), size = glm::max(toTarget(batch.clip->max) - low, 0);
        glScissor(low.x, low.y, size.x, size.y);
    }

    const Material& material = batch.material ? *batch.material : _plainMaterial;
    // Screen triangles are never opaque: whatever is not additive is blended by alpha.
    const BlendMode blend = material.blend == BlendMode::Additive ? BlendMode::Additive : BlendMode::Alpha;
    DrawFlat(batch.triangles, {material, batch.texture ? batch.texture : material.texture.get(), blend, true},
             screenSize);
}

void GpuDevice::Cover(const Texture& from, const Material* material) {
    const Vec2 size = _targetSize;
    // One triangle of twice the size covers the target without a seam. For 100 by 50 the corners
    // are (0, 0), (0, 100) and (200, 0); the long edge passes through (100, 50), where the texture
    // coordinates are (1, 1).
    const ScreenVertex triangle[] = {{{0, 0}, {0, 0}}, {{0, 2 * size.y}, {0, 2}}, {{2 * size.x, 0}, {2, 0}}};
    glDisable(GL_SCISSOR_TEST);
    DrawFlat(triangle, {material ? *material : _plainMaterial, &from, BlendMode::Opaque, true}, size);
}

void GpuDevice::ReadTarget(Bitmap& into) {
    if (into.size != _targetSize) into = Bitmap(_targetSize);
    glReadPixels(0, 0, into.size.x, into.size.y, GL_RGBA, GL_UNSIGNED_BYTE, into.bytes.data());
}

void GpuDevice::DrawFlat(std::span<const ScreenVertex> triangles, const Brush& brush, const Vec2& screenSize) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetWrites(true, false);
    Use(brush, glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y), Vec3(0));
    _screenTriangles.Draw(triangles);
}

// Locations of -1, for uniforms that the linker dropped, are ignored by OpenGL, so none is checked
// here.
void GpuDevice::Use(const Brush& brush, const Mat4& viewProjection, const Vec3& eye) {
    const GpuProgram& program = ProgramFor(brush);
    const Material& material = brush.material;
    glUseProgram(program.id);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program.cameraPosition, 1, glm::value_ptr(eye));
    glUniform1f(program.time, Time::Now());
    glUniform4fv(program.materialColor, 1, glm::value_ptr(material.color.ToVec4()));
    glUniform2fv(program.tiling, 1, glm::value_ptr(material.tiling.value_or(Vec2(1))));
    glUniform1f(program.gloss, material.gloss);
    // Gives (1, 1) for opaque, (0, 1) for alpha and (0, 0) for additive. The last writes an alpha
    // of 0, so the blend rule keeps all that lies behind and adds to it.
    glUniform2f(program.blending, brush.blend == BlendMode::Opaque, brush.blend != BlendMode::Additive);
    Switch(GL_BLEND, brush.blend != BlendMode::Opaque);
    SetParameters(program, brush);
}

const GpuProgram& GpuDevice::ProgramFor(const Brush& brush) {
    const Material& material = brush.material;
    // No colour is written for an occluder, so the cheapest variant will do.
    if (material.occluder && !brush.onScreen) return _shaders[_plainShader].Program(_plainShader, {});

    // A material with its own shader does its own lighting. Gloss is lit at each pixel, so it
    // excludes the matt variant, which would apply the daylight a second time.
    const bool isLit = material.lit && !material.shader && !brush.onScreen;
    const bool isGlossy = isLit && material.gloss > 0;
    const Shader& shader = material.shader ? *material.shader : isGlossy ? _glossyShader : _plainShader;
    return _shaders[shader].Program(shader, {brush.onScreen, brush.texture != nullptr, isLit && !isGlossy});
}

void GpuDevice::SetParameters(const GpuProgram& program, const Brush& brush) {
    const Material& material = brush.material;
    int units = 0;
    const auto bind = [&](const Texture* texture) {
        const Texture& bound = texture ? *texture : _white;
        _textures[bound].Bind(bound, units, material.tiling ? Wrap::Repeat : Wrap::Clamp);
        return units++;
    };
    // The base texture comes first and so takes unit 0, even when there is none and the stand-by
    // texture fills in. The samplers below then get 1, 2 and so on.
    bind(brush.texture);

    for (const auto& [name, type, location] : program.parameters) {
        switch (type) {
            case GL_FLOAT: glUniform1f(location, material.GetFloat(name)); break;
            case GL_BOOL:
            case GL_INT: glUniform1i(location, material.GetInt(name)); break;
            case GL_FLOAT_VEC3: glUniform3fv(location, 1, glm::value_ptr(material.GetColor(name).ToVec4())); break;
            case GL_FLOAT_VEC4: glUniform4fv(location, 1, glm::value_ptr(material.GetColor(name).ToVec4())); break;
            case GL_FLOAT_MAT4:
                glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(material.GetMatrix(name)));
                break;
            case GL_SAMPLER_2D: glUniform1i(location, bind(material.GetTexture(name).get())); break;
        }
    }
}

}  // namespace Engine
