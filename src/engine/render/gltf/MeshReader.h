#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/gltf/Document.h"

namespace Engine::Gltf {

/// Turns the meshes of a document into sound geometry in our space.
class MeshReader {
public:
    /// Vertices and indices of all meshes together. A small file could otherwise name the same data without end.
    static constexpr std::size_t MaxElements = 16'000'000;

    explicit MeshReader(const Document& document) : _document(document) {}

    /// All its primitives in one, each with its material's colour multiplied in.
    Geometry Read(const MeshRecord& mesh);

private:
    Geometry ReadPrimitive(const PrimitiveRecord& primitive);

    const Document& _document;
    std::size_t _elements = 0;
};

}  // namespace Engine::Gltf
