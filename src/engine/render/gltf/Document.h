/*
 * Holds a glTF file as plain records that name each other by number: a node names a mesh, a
 * primitive its accessors, an accessor its buffer view, and each number is a place in one of the
 * lists of `Document`. The records do no checking of these numbers themselves. Code that follows
 * one goes through `Get` or its own `Require`, and both end in `Refuse`, which throws.
 * `Document::Parse` comes first; the readers then share the document by const reference.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Fields;
}

/// What the importer reads of a glTF file, under the format's own names. Nothing in it is to be trusted.
namespace Engine::Gltf {

using Index = std::uint32_t;
using Attributes = std::map<std::string, Index, std::less<>>;

/// Throws `InvalidDataError`.
[[noreturn]] void Refuse(std::string_view why);

inline void Require(bool holds, std::string_view why) {
    if (!holds) Refuse(why);
}

// An index equal to the size is refused too: with 3 meshes, 2 is the last that passes. The result
// points into `list`, so it lasts until the list changes or goes.
template <class Record>
const Record& Get(const std::vector<Record>& list, Index index, std::string_view what) {
    if (index >= list.size()) Refuse("it has no " + std::string(what) + " " + std::to_string(index));
    return list[index];
}

/// From the file's space to ours.
inline Vec3 Mirrored(const Vec3& vector) {
    // For positions and normals. A rotation needs other signs, which `GltfModel` gives it.
    return {-vector.x, vector.y, vector.z};
}

struct BufferRecord {
    std::optional<std::string> uri;

    void Describe(Fields& fields);
};

struct BufferViewRecord {
    Index buffer = 0;
    std::uint32_t byteOffset = 0;
    std::uint32_t byteLength = 0;
    // Without it the elements lie close together, and the reader steps by the size of one element.
    std::optional<std::uint8_t> byteStride;

    void Describe(Fields& fields);
};

struct AccessorRecord {
    std::optional<Index> bufferView;
    std::uint32_t byteOffset = 0;
    int componentType = 0;
    bool normalized = false;
    std::uint32_t count = 0;
    std::string type;

    void Describe(Fields& fields);
};

// Its numbers are ids within the compressed data, whereas those in `PrimitiveRecord::attributes`
// are places in `accessors`. A compressed attribute is looked up by name in both.
struct DracoRecord {
    Index bufferView = 0;
    /// By their numbers inside the compressed data.
    Attributes attributes;

    void Describe(Fields& fields);
};

struct PrimitiveRecord {
    static constexpr int Triangles = 4;

    Attributes attributes;
    std::optional<Index> indices;
    std::optional<Index> material;
    int mode = Triangles;
    std::optional<DracoRecord> draco;

    void Describe(Fields& fields);
};

struct MeshRecord {
    std::vector<PrimitiveRecord> primitives;

    void Describe(Fields& fields);
};

struct MaterialRecord {
    Vec4 baseColorFactor{1};

    void Describe(Fields& fields);
};

struct NodeRecord {
    std::string name;
    std::vector<Index> children;
    std::optional<Index> mesh;
    // Empty, or 16 numbers column by column, which then replace the three parts below.
    std::vector<float> matrix;
    Vec3 translation{0};
    // In the order x, y, z, w, so this is no turn at all.
    Vec4 rotation{0, 0, 0, 1};
    Vec3 scale{1};

    void Describe(Fields& fields);
};

struct SceneRecord {
    std::vector<Index> nodes;

    void Describe(Fields& fields);
};

struct Document {
    /// It goes on referring to `glb`.
    static Document Parse(std::string_view glb);

    std::string_view BytesOf(Index bufferView) const;

    void Describe(Fields& fields);

    std::vector<BufferRecord> buffers;
    std::vector<BufferViewRecord> bufferViews;
    std::vector<AccessorRecord> accessors;
    std::vector<MaterialRecord> materials;
    std::vector<MeshRecord> meshes;
    std::vector<NodeRecord> nodes;
    std::vector<SceneRecord> scenes;
    Index scene = 0;
    std::string_view binaryChunk;
};

}  // namespace Engine::Gltf
