/*
 * Keeps vertex, index and instance buffers on the graphics side and draws from them. A mesh's
 * geometry is uploaded once for each level of detail, on its first draw, while its instances are
 * sent anew with every draw. Screen triangles share one buffer that is refilled each time. The
 * helpers work on whatever is bound, so the order of calls matters: first the layout, then a
 * buffer, then the attributes that read from it.
 */
#include "engine/render/gl/GpuMesh.h"

#include <cstddef>

namespace Engine {
namespace {

/// As the vertex shaders number them.
enum Attribute : GLuint { Position, Normal, Uv, VertexColor, InstanceTint, InstanceRows };

enum class Step { PerVertex, PerInstance };

// Ties the attribute to the buffer bound to GL_ARRAY_BUFFER at this moment, and records that in
// the bound layout. Binding another buffer later does not change it.
template <class Record>
void PointAttribute(GLuint attribute, int floats, std::size_t offset, Step step = Step::PerVertex) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Record), reinterpret_cast<void*>(offset));
    // A divisor of 1 moves on once per instance, and 0 once per vertex.
    glVertexAttribDivisor(attribute, step == Step::PerInstance);
}

GLuint BindNewLayout() {
    GLuint layout = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    return layout;
}

GLuint BindNewBuffer(GLenum kind) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(kind, buffer);
    return buffer;
}

// Replaces the whole storage, so the number of elements may differ from the last time.
template <class Elements>
void FillBuffer(GLenum kind, const Elements& elements, GLenum usage) {
    glBufferData(kind, std::span(elements).size_bytes(), elements.data(), usage);
}

}  // namespace

void GpuMesh::Draw(const Mesh& source, DetailLevel detail, std::span<const Instance> instances) {
    const Geometry& geometry = source.GetGeometry(detail);
    Level& level = _levels[static_cast<std::size_t>(detail)];
    if (!level.layout) level = Upload(geometry);

    glBindVertexArray(level.layout);
    // The layout does not remember this binding, so it is made again before filling.
    glBindBuffer(GL_ARRAY_BUFFER, level.instances);
    FillBuffer(GL_ARRAY_BUFFER, instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, std::ssize(geometry.indices), GL_UNSIGNED_INT, nullptr,
                            std::ssize(instances));
}

// Levels that were never drawn hold zeros, which OpenGL ignores when deleting.
void GpuMesh::Release() {
    for (const Level& level : _levels) {
        glDeleteVertexArrays(1, &level.layout);
        for (const GLuint buffer : {level.vertices, level.indices, level.instances}) glDeleteBuffers(1, &buffer);
    }
}

GpuMesh::Level GpuMesh::Upload(const Geometry& geometry) {
    Level level{.layout = BindNewLayout()};
    // The layout does remember the index buffer, so it must be bound first; drawing then needs no
    // index binding.
    level.indices = BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, GL_STATIC_DRAW);

    level.vertices = BindNewBuffer(GL_ARRAY_BUFFER);
    FillBuffer(GL_ARRAY_BUFFER, geometry.vertices, GL_STATIC_DRAW);
    PointAttribute<Vertex>(Position, 3, offsetof(Vertex, position));
    PointAttribute<Vertex>(Normal, 3, offsetof(Vertex, normal));
    PointAttribute<Vertex>(Uv, 2, offsetof(Vertex, uv));
    PointAttribute<Vertex>(VertexColor, 4, offsetof(Vertex, color));

    level.instances = BindNewBuffer(GL_ARRAY_BUFFER);
    PointAttribute<Instance>(InstanceTint, 4, offsetof(Instance, tint), Step::PerInstance);
    // The rows take attributes 5, 6 and 7; with Vec4 at 16 bytes, the last starts 32 bytes after
    // the first.
    for (const int row : {0, 1, 2}) {
        PointAttribute<Instance>(InstanceRows + row, 4, offsetof(Instance, rows) + row * sizeof(Vec4),
                                 Step::PerInstance);
    }
    return level;
}

// The layout is declared before the buffer and so is bound first, ready to record the attributes.
GpuScreenTriangles::GpuScreenTriangles() : _layout(BindNewLayout()), _vertices(BindNewBuffer(GL_ARRAY_BUFFER)) {
    PointAttribute<ScreenVertex>(Position, 2, offsetof(ScreenVertex, position));
    PointAttribute<ScreenVertex>(Uv, 2, offsetof(ScreenVertex, uv));
    PointAttribute<ScreenVertex>(VertexColor, 4, offsetof(ScreenVertex, color));
}

void GpuScreenTriangles::Draw(std::span<const ScreenVertex> triangles) const {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    FillBuffer(GL_ARRAY_BUFFER, triangles, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, std::ssize(triangles));
}

}  // namespace Engine
