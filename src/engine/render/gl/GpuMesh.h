#pragma once

#include <array>
#include <span>

#include <GLES3/gl3.h>

#include "engine/render/Mesh.h"
#include "engine/render/Painters.h"
#include "engine/render/frame/DrawList.h"

namespace Engine {

/// A mesh on the graphics side, with those of its levels of detail that have been drawn.
class GpuMesh {
public:
    void Draw(const Mesh& source, DetailLevel detail, std::span<const Instance> instances);
    void Release();

private:
    struct Level {
        GLuint layout = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLuint instances = 0;
    };

    static Level Upload(const Geometry& geometry);

    std::array<Level, DetailLevelCount> _levels;
};

/// A buffer for triangles that are drawn once.
class GpuScreenTriangles {
public:
    GpuScreenTriangles();

    void Draw(std::span<const ScreenVertex> triangles) const;

private:
    GLuint _layout = 0;
    GLuint _vertices = 0;
};

}  // namespace Engine
