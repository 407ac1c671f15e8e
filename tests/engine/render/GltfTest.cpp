/*
 * Builds small binary glTF files in memory and checks what the importer makes of them. Every file
 * starts from one valid triangle, and a JSON patch laid over its description changes or breaks a
 * chosen part. The lengths in the file are worked out after the patch, so only the intended fault
 * is left for the importer to find. A good file is followed through to positions, facing and
 * colour in the scene. Bad ones have to end in an invalid-data error, even when decoding runs out
 * of memory.
 */
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/gltf/GltfModel.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

template <class Number>
std::string Bytes(std::initializer_list<Number> numbers) {
    // The numbers go out in the machine's own byte order. glTF is little-endian, so this relies on
    // a little-endian machine.
    return {reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(Number)};
}

/// One red triangle that faces +z, below a turned and shifted node, with `patch` merged over its description and
/// `moreData` after its own data.
std::string TriangleFile(std::string_view patch = "{}", std::string_view moreData = "") {
    // Each position takes 12 bytes and 4 of filler, so three of them fill the 48 bytes at a stride
    // of 16. Four 16-bit indices follow, of which three are used, making 56 bytes in all.
    Json document = Json::Parse(R"({
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Stand", "translation": [1, 2, 3], "rotation": [0, 0.70710678, 0, 0.70710678], "children": [1]},
                  {"mesh": 0, "matrix": [2,0,0,0, 0,2,0,0, 0,0,2,0, 0,0,5,1]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0.214, 0, 1]}}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}],
        "bufferViews": [{"buffer": 0, "byteLength": 48, "byteStride": 16}, {"buffer": 0, "byteOffset": 48, "byteLength": 8}],
        "buffers": [{"byteLength": 56}]})");
    // A list in the patch replaces the whole list here, so a patch has to repeat the entries it
    // wants to keep.
    document.Merge(Json::Parse(patch));
    const std::string text = document.ToString();
    // The filler is NAN, which would spoil the positions if the stride were ignored. The spare
    // index 3 names a vertex that doesn't exist.
    const std::string data = Bytes<float>({0, 0, 0, NAN, 1, 0, 0, NAN, 0, 1, 0, NAN}) +
                             Bytes<std::uint16_t>({0, 1, 2, 3}) + std::string(moreData);

    const auto number = [](std::size_t value) { return Bytes({static_cast<std::uint32_t>(value)}); };
    // The zero that ends the chunk's type is added as a character, because a literal "BIN\0" would
    // be cut off at it. The 12 in the total is the size of the file's header.
    const std::string chunks = number(text.size()) + "JSON" + text + number(data.size()) + "BIN" + '\0' + data;
    return "glTF" + number(2) + number(12 + chunks.size()) + chunks;
}

using GltfTest = RuntimeTest;

/// While it lives, the process can map little more than it has mapped already.
class ScarceMemory {
public:
    ScarceMemory() {
        ::getrlimit(RLIMIT_AS, &_usual);
        // Only the soft limit is lowered, to 2 GiB above what is mapped now. The hard one stays,
        // because an ordinary process couldn't raise it again in the destructor.
        const rlimit scarce{.rlim_cur = MappedBytes() + (1ull << 31), .rlim_max = _usual.rlim_max};
        ::setrlimit(RLIMIT_AS, &scarce);
    }

    ~ScarceMemory() { ::setrlimit(RLIMIT_AS, &_usual); }

private:
    static rlim_t MappedBytes() {
        rlim_t pages = 0;
        // The first number in `statm` is the size of the whole address space in pages, the same
        // quantity that `RLIMIT_AS` bounds.
        std::ifstream("/proc/self/statm") >> pages;
        return pages * ::sysconf(_SC_PAGESIZE);
    }

    rlimit _usual{};
};

TEST_F(GltfTest, ASceneArrivesMirroredIntoOurSpaceWithItsFrontsKept) {
    const Ref<SceneObject> parent = CreateObject("Parent");
    GltfModel::Import(TriangleFile()).Instantiate(parent);

    const Ref<MeshRenderer> renderer = parent->Find("Stand")->GetComponentInChildren<MeshRenderer>();
    const Geometry& geometry = renderer->mesh->GetGeometry();
    std::vector<Vec3> corners;
    // Corners are read in index order, since that order decides which side is the front.
    for (const auto i : geometry.indices)
        corners.push_back(renderer->Owner().TransformPoint(geometry.vertices[i].position));

    // In the file's space they are (6, 2, 3), (6, 2, 1) and (6, 4, 3), facing +x.
    EXPECT_THAT(corners,
                ElementsAre(IsNear(Vec3(-6, 2, 3), 1e-4), IsNear(Vec3(-6, 4, 3), 1e-4), IsNear(Vec3(-6, 2, 1), 1e-4)));
    // Mirroring x turns +x into -x. It would also turn the triangle inside out, so the last two
    // corners change places. The file holds no normals; the one checked here is made on import.
    EXPECT_THAT(renderer->Owner().Rotation() * geometry.vertices[0].normal, IsNear(-Axis::Right, 1e-4));
    // The file's colours are linear, and 0.214 is 0.5 in sRGB.
    EXPECT_NEAR(geometry.vertices[0].color.g, 0.5, 0.01);
}

TEST_F(GltfTest, AHostileFileIsRefused) {
    // Both accessors are written anew, so that a case can change the count or offset of one and
    // keep the other valid.
    const auto accessors = [](std::string_view positions, std::string_view indices) {
        return fmt::format(R"({{"accessors": [{{"bufferView": 0, "componentType": 5126, "type": "VEC3", {}}},
                                              {{"bufferView": 1, "componentType": 5123, "type": "SCALAR", {}}}]}})",
                           positions, indices);
    };
    std::string chain;
    // Each node has the next one as its child, and the closing `{}` is the hundredth. This is a
    // proper tree, so depth alone is what rules it out.
    for (int i = 1; i < 100; ++i) chain += fmt::format(R"({{"children": [{}]}},)", i);

    // Some faults show only in the arithmetic. An offset of 4294967295 plus a length of 2 would
    // wrap to 1 in 32 bits. Starting the indices 2 bytes late reads 1, 2, 3, and there is no
    // vertex 3.
    const std::pair<std::string, std::string_view> cases[] = {
        {R"({"nodes": [{"children": [1]}, {"children": [0]}]})", "do not form a tree"},
        {R"({"nodes": [{"children": [1, 1]}, {}]})", "do not form a tree"},
        {R"({"nodes": [)" + chain + "{}]}", "nest too deeply"},
        {R"({"nodes": [{"children": [7]}]})", "no node 7"},
        {R"({"nodes": [{"mesh": 1}]})", "mesh is missing"},
        {R"({"nodes": [{"matrix": [1]}]})", "16 numbers"},
        {R"({"scene": -1})", "not a whole number"},
        {R"({"materials": []})", "no material 0"},
        {R"({"buffers": [{"uri": "/etc/passwd"}]})", "outside its own chunk"},
        {R"({"bufferViews": [{"buffer": 0, "byteOffset": 4294967295, "byteLength": 2}]})", "overruns the data"},
        {R"({"bufferViews": [{"buffer": 0, "byteLength": 48, "byteStride": 0}]})", "overlap"},
        {R"({"bufferViews": [{"buffer": 0, "byteLength": 48}]})", "out of range"},
        {accessors(R"("count": 4000000000)", R"("count": 3)"), "overruns its buffer view"},
        {accessors(R"("count": 3)", R"("count": 3, "byteOffset": 2)"), "vertex that is missing"},
        {accessors(R"("count": 3)", R"("count": 2)"), "lacks corners"},
        {R"({"extensionsRequired": ["EXT_unheard_of"]})", "needs EXT_unheard_of"},
        {R"({"meshes": [{"primitives": [{"attributes": {}, "extensions":
                {"KHR_draco_mesh_compression": {"bufferView": 0, "attributes": {}}}}]}]})",
         "compressed data is damaged"},
    };
    for (const auto& fault : cases) {
        // The message is compared too, so a file refused for some other reason doesn't pass.
        EXPECT_THAT([&] { GltfModel::Import(TriangleFile(fault.first)); },
                    ThrowsMessage<InvalidDataError>(HasSubstr(fault.second)));
    }

    const std::string file = TriangleFile();
    // The cuts leave nothing, part of the 12-byte header, and two different parts of the JSON
    // text.
    for (const int length : {0, 10, 30, 300}) {
        EXPECT_THROW(GltfModel::Import(file.substr(0, length)), InvalidDataError);
    }
}

TEST_F(GltfTest, CompressedDataThatAsksForMoreRoomThanThereIsIsRefused) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "The sanitizer needs all the room it reserved";
#endif
    // Version 2.2 of a mesh packed by edgebreaker, with one vertex and 1,431,655,765 faces and symbols: the decoder
    // makes room for all of them before it reads on.
    const std::string faces = Bytes<std::uint8_t>({0xd5, 0xaa, 0xd5, 0xaa, 0x05});
    const std::string greedy =
        "DRACO" + Bytes<std::uint8_t>({2, 2, 1, 1, 0, 0, 0, 1}) + faces + '\0' + faces + std::string(64, '\0');
    // The third view starts at byte 56, right behind the triangle's own data, where `greedy` is
    // appended.
    const std::string patch = fmt::format(R"({{
        "bufferViews": [{{"buffer": 0, "byteLength": 48, "byteStride": 16}}, {{"buffer": 0, "byteOffset": 48, "byteLength": 8}},
                        {{"buffer": 0, "byteOffset": 56, "byteLength": {}}}],
        "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}, "extensions":
                {{"KHR_draco_mesh_compression": {{"bufferView": 2, "attributes": {{"POSITION": 0}}}}}}}}]}}]}})",
                                          greedy.size());
    const std::string file = TriangleFile(patch, greedy);

    // The file is built before the limit applies, and the limit is lifted when the test's scope
    // ends. The failed allocation has to surface as the same error as any damaged data.
    const ScarceMemory scarce;
    EXPECT_THAT([&] { GltfModel::Import(file); },
                ThrowsMessage<InvalidDataError>(HasSubstr("compressed data is damaged")));
}

}  // namespace
}  // namespace Tests
