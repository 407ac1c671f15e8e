/*
 * Turns a mesh into a binary glTF file held in one string. Compress feeds the faces to Draco and
 * reports what was encoded; Describe builds the JSON from those counts and the size of the bytes,
 * so compression has to come first. Chunk wraps both parts, and EncodeGlb puts the file header in
 * front. The order of the attribute table ties the parts together, so it must be the same for the
 * Draco data and the accessors.
 */
#include "scan/Glb.h"

#include <limits>
#include <stdexcept>

#include <draco/compression/encode.h>
#include <draco/mesh/triangle_soup_mesh_builder.h>
#include <glm/gtc/color_space.hpp>
#include <nlohmann/json.hpp>

namespace Tools {
namespace {

using namespace Engine;
using nlohmann::json;

constexpr char DracoExtension[] = "KHR_draco_mesh_compression";
constexpr int Float = 5126, UnsignedInt = 5125;

/// glTF's space is right-handed, its triangles run anticlockwise, and its colours are amounts of light.
constexpr Vec3 Mirror{-1, 1, 1};
// Swapping the last two corners reverses the way a triangle runs: face 2 is read from indices 6, 8
// and 7.
constexpr int CornerOrder[] = {0, 2, 1};

/// An attribute's place here is its number, both inside the compressed data and as an accessor.
constexpr struct {
    const char* name;
    draco::GeometryAttribute::Type type;
    int bits;
    Vec3 (*of)(const Vertex&);
} Attributes[] = {
    {"POSITION", draco::GeometryAttribute::POSITION, 15, [](const Vertex& v) { return v.position * Mirror; }},
    {"NORMAL", draco::GeometryAttribute::NORMAL, 8, [](const Vertex& v) { return v.normal * Mirror; }},
    {"COLOR_0", draco::GeometryAttribute::COLOR, 8,
     [](const Vertex& v) { return glm::convertSRGBToLinear(Vec3(v.color.ToVec4())); }},
};

struct Compressed {
    std::string bytes;
    std::size_t vertexCount;
    std::size_t indexCount;
};

Compressed Compress(const Geometry& geometry) {
    const auto faces = static_cast<std::uint32_t>(geometry.indices.size() / 3);
    draco::TriangleSoupMeshBuilder builder;
    builder.Start(static_cast<int>(faces));
    draco::Encoder encoder;
    // The encoder counts points and faces only when asked to. The accessors must state these
    // counts, which can differ from the geometry's own.
    encoder.SetTrackEncodedProperties(true);

    for (const auto& attribute : Attributes) {
        const int number = builder.AddAttribute(attribute.type, 3, draco::DT_FLOAT32);
        encoder.SetAttributeQuantization(attribute.type, attribute.bits);
        for (std::uint32_t face = 0; face < faces; ++face) {
            Vec3 corners[3];
            for (int i = 0; i < 3; ++i)
                corners[i] = attribute.of(geometry.vertices[geometry.indices[3 * face + CornerOrder[i]]]);
            builder.SetAttributeValuesForFace(number, draco::FaceIndex(face), &corners[0], &corners[1], &corners[2]);
        }
    }

    // Finalize merges corners that are equal in all attributes, so separate triangles become a
    // connected mesh again. It gives null when it fails.
    const std::unique_ptr<draco::Mesh> mesh = builder.Finalize();
    draco::EncoderBuffer buffer;
    if (!mesh || !encoder.EncodeMeshToBuffer(*mesh, &buffer).ok()) throw std::runtime_error("Draco refused the mesh");
    return {{buffer.data(), buffer.size()}, encoder.num_encoded_points(), 3 * encoder.num_encoded_faces()};
}

json DescribeAccessors(const Geometry& geometry, const Compressed& compressed) {
    // The parentheses matter: they make one equal accessor for each attribute, where braces would
    // make a list of a number and an object.
    json accessors(std::size(Attributes),
                   {{"componentType", Float}, {"type", "VEC3"}, {"count", compressed.vertexCount}});
    accessors.push_back({{"componentType", UnsignedInt}, {"type", "SCALAR"}, {"count", compressed.indexCount}});

    // glTF requires bounds for positions. They are taken after mirroring, as that is what is
    // stored: x from 2 to 5 becomes -5 to -2.
    Vec3 low(std::numeric_limits<float>::max()), high = -low;
    for (const Vertex& vertex : geometry.vertices) {
        low = glm::min(low, vertex.position * Mirror);
        high = glm::max(high, vertex.position * Mirror);
    }
    accessors[0]["min"] = {low.x, low.y, low.z};
    accessors[0]["max"] = {high.x, high.y, high.z};
    return accessors;
}

json Describe(const Geometry& geometry, const Compressed& compressed, const std::string& nodeName) {
    // The index accessor comes after those of the three attributes, so its number is 3.
    json primitive{{"indices", std::size(Attributes)}};
    for (std::size_t i = 0; i < std::size(Attributes); ++i) primitive["attributes"][Attributes[i].name] = i;
    primitive["extensions"][DracoExtension] = {{"bufferView", 0}, {"attributes", primitive["attributes"]}};

    json document{
        {"asset", {{"version", "2.0"}}}, {"scene", 0}, {"accessors", DescribeAccessors(geometry, compressed)}};
    document["extensionsUsed"][0] = document["extensionsRequired"][0] = DracoExtension;
    document["scenes"][0]["nodes"][0] = 0;
    document["nodes"][0] = {{"name", nodeName}, {"mesh", 0}};
    document["meshes"][0]["primitives"][0] = primitive;
    document["bufferViews"][0] = {{"buffer", 0}, {"byteLength", compressed.bytes.size()}};
    // This is the length before padding; the format lets the binary chunk be up to 3 bytes longer.
    document["buffers"][0]["byteLength"] = compressed.bytes.size();
    return document;
}

std::string Number(std::size_t value) {
    const auto number = static_cast<std::uint32_t>(value);
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

std::string Chunk(const std::string& kind, std::string bytes, char padding) {
    // Chunks must end on a multiple of 4: 5 bytes get 3 more, and the outer remainder turns 4 into
    // 0 for 8 bytes. The length written below includes the padding.
    bytes.append((4 - bytes.size() % 4) % 4, padding);
    return Number(bytes.size()) + kind + bytes;
}

}  // namespace

std::string EncodeGlb(const Geometry& geometry, const std::string& nodeName) {
    constexpr std::size_t HeaderSize = 12;
    const Compressed compressed = Compress(geometry);
    const std::string chunks = Chunk("JSON", Describe(geometry, compressed, nodeName).dump(), ' ') +
                               Chunk(std::string("BIN") + '\0', compressed.bytes, '\0');
    // The total counts the header too, so 100 bytes of chunks give 112.
    return "glTF" + Number(2) + Number(HeaderSize + chunks.size()) + chunks;
}

}  // namespace Tools
