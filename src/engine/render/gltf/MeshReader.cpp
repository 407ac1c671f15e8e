/*
 * Builds one `Geometry` from the primitives of a mesh, checking the numbers and converting them to
 * the engine's space, winding and colours. `PrimitiveData` supplies the raw elements. Positions
 * are read first, since their count is what the indices and the other attributes are measured
 * against. `_elements` adds up over calls of `Read`, so one reader has to serve the whole document
 * for the limit to hold.
 */
#include "engine/render/gltf/MeshReader.h"

#include <algorithm>
#include <numeric>

#include <glm/gtc/color_space.hpp>

#include "engine/render/gltf/PrimitiveData.h"

namespace Engine::Gltf {
namespace {

/// Beyond any venue, and small enough to be squared.
constexpr float LargestNumber = 1e9f;

/// The file's colours are amounts of light.
Color AsDisplayed(const Vec4& linear) {
    // A light of 0.5 becomes about 0.735; alpha passes through unchanged.
    const Vec4 color = glm::convertLinearToSRGB(linear);
    return {color.r, color.g, color.b, color.a};
}

std::vector<Vec4> ReadSane(const PrimitiveData& data, std::string_view name) {
    std::vector<Vec4> elements = data.Attribute(name);
    for (const Vec4& element : elements) {
        // Written as "less than" so that NaN, for which the comparison is false, is refused along
        // with infinity.
        Require(glm::all(glm::lessThan(glm::abs(element), Vec4(LargestNumber))), "a vertex has a number out of range");
    }
    return elements;
}

/// Returns whether there is such an attribute.
template <class Set>
bool Fill(std::vector<Vertex>& vertices, const std::vector<Vec4>& elements, Set set) {
    // A missing attribute passes and leaves the vertices as they were. Otherwise equal lengths
    // keep `vertices[i]` within range.
    Require(elements.empty() || elements.size() == vertices.size(), "a mesh's attributes differ in length");
    for (std::size_t i = 0; i < elements.size(); ++i) set(vertices[i], elements[i]);
    return !elements.empty();
}

std::vector<std::uint32_t> ReadTriangles(const PrimitiveData& data, std::size_t vertexCount) {
    std::optional<std::vector<std::uint32_t>> indices = data.Indices();
    if (!indices) {
        // Without indices, six vertices give 0, 1, 2 and 3, 4, 5.
        indices.emplace(vertexCount);
        std::iota(indices->begin(), indices->end(), 0);
    }
    // Covers the counted-up indices too, so five vertices without indices are refused. The swap
    // below would step past the end of an incomplete triple.
    Require(indices->size() % 3 == 0, "a triangle lacks corners");
    Require(std::ranges::all_of(*indices, [=](std::uint32_t index) { return index < vertexCount; }),
            "a triangle names a vertex that is missing");

    // The file's corners run anticlockwise.
    for (std::size_t i = 0; i < indices->size(); i += 3) std::swap((*indices)[i + 1], (*indices)[i + 2]);
    return std::move(*indices);
}

}  // namespace

Geometry MeshReader::Read(const MeshRecord& mesh) {
    Geometry whole;
    for (const PrimitiveRecord& primitive : mesh.primitives) {
        const Color tint = primitive.material
                               ? AsDisplayed(Get(_document.materials, *primitive.material, "material").baseColorFactor)
                               : Color();
        // Primitives have no placement of their own, hence the identity matrix.
        whole.Append(ReadPrimitive(primitive), Mat4(1), tint);
    }
    return whole;
}

Geometry MeshReader::ReadPrimitive(const PrimitiveRecord& primitive) {
    Require(primitive.mode == PrimitiveRecord::Triangles, "only lists of triangles are supported");
    const std::unique_ptr<PrimitiveData> data = PrimitiveData::Open(_document, primitive);
    const std::vector<Vec4> positions = ReadSane(*data, "POSITION");

    Geometry geometry{.indices = ReadTriangles(*data, positions.size())};
    // The total is carried from mesh to mesh: a single triangle with its own indices adds 3 + 3.
    // Exactly `MaxElements` still passes.
    _elements += positions.size() + geometry.indices.size();
    Require(_elements <= MaxElements, "it is too large");

    std::vector<Vertex>& vertices = geometry.vertices;
    for (const Vec4& position : positions) vertices.push_back({Mirrored(position)});
    // The file counts v from the top of the picture, so 0.25 becomes 0.75.
    Fill(vertices, ReadSane(*data, "TEXCOORD_0"), [](Vertex& vertex, Vec2 uv) { vertex.uv = {uv.x, 1 - uv.y}; });
    // A colour of three numbers arrives with alpha 1, from `Filler`.
    Fill(vertices, ReadSane(*data, "COLOR_0"), [](Vertex& vertex, Vec4 color) { vertex.color = AsDisplayed(color); });
    const auto setNormal = [](Vertex& vertex, Vec3 normal) { vertex.normal = Mirrored(normal); };
    // Comes last, as normals worked out here need the positions and the final order of corners.
    if (!Fill(vertices, ReadSane(*data, "NORMAL"), setNormal)) geometry.ComputeNormals();
    return geometry;
}

}  // namespace Engine::Gltf
