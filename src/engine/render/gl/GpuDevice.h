#pragma once

#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GpuCache.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuProgram.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {

/// All that the renderer asks of OpenGL. It knows nothing of cameras or the scene.
class GpuDevice {
public:
    /// Throws `GraphicsError`.
    GpuDevice();

    /// Comes before each piece of work: takes the context, and frees what belonged to assets that are gone.
    void Begin();

    void SetTarget(const RenderTarget& target);
    /// Wipes depth too.
    void ClearColor(const Color& color);
    void ClearDepth();

    void Draw(const DrawCall& call, const View& view);
    /// `screenSize` is what the batch's positions call the target's size.
    void Draw(const ScreenBatch& batch, const Vec2& screenSize);
    /// Covers the target with `from`, through `material` if there is one.
    void Cover(const Texture& from, const Material* material);

    void ReadTarget(Bitmap& into);

private:
    /// How something is drawn, whatever its triangles.
    struct Brush {
        const Material& material;
        const Texture* texture;
        BlendMode blend;
        bool onScreen = false;
    };

    void DrawFlat(std::span<const ScreenVertex> triangles, const Brush& brush, const Vec2& screenSize);
    void Use(const Brush& brush, const Mat4& viewProjection, const Vec3& eye);
    const GpuProgram& ProgramFor(const Brush& brush);
    void SetParameters(const GpuProgram& program, const Brush& brush);

    GlContext _context;
    GpuCache<GpuMesh> _meshes;
    GpuCache<GpuShader> _shaders;
    GpuCache<GpuTexture> _textures;
    GpuScreenTriangles _screenTriangles;
    glm::ivec2 _targetSize{0};

    Shader _plainShader;
    Shader _glossyShader;
    Material _plainMaterial;
    Texture _white{Bitmap({1, 1}, Color()), MipMaps::Off};
};

}  // namespace Engine
