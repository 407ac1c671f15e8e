/*
 * Reads a binary glTF file into records of its JSON and a chunk of binary data. Parse checks the
 * header and splits the chunks; FromJsonText fills the document, with the Describe methods naming
 * the members to read. BytesOf then resolves a buffer view to its bytes, checking the bounds. What
 * cannot be imported ends in an InvalidDataError.
 */
#include "engine/render/gltf/Document.h"

#include <cstring>

#include "engine/content/Codecs.h"

namespace Engine::Gltf {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view DracoExtension = "KHR_draco_mesh_compression";

/// An object of which only one member is wanted.
template <class T>
struct Holding {
    std::string_view name;
    // A reference, so reading the holder writes straight into the caller's variable.
    T& value;

    void Describe(Fields& fields) { fields(name, value); }
};

// Reads a member one object further down, such as baseColorFactor within pbrMetallicRoughness,
// without a record type for the object between.
template <class T>
void NestedField(Fields& fields, std::string_view outer, std::string_view inner, T& value) {
    Holding<T> holder{inner, value};
    fields(outer, holder);
}

std::string_view Take(std::string_view& bytes, std::size_t count) {
    Require(count <= bytes.size(), "it is cut off");
    // The exchange hands back the old view, which is then cut to length: taking 2 from "abcdef"
    // returns "ab" and leaves "cdef".
    return std::exchange(bytes, bytes.substr(count)).substr(0, count);
}

std::uint32_t TakeNumber(std::string_view& bytes) {
    std::uint32_t number = 0;
    // Copied because the bytes may not be aligned for a number. They are taken in the file's
    // little-endian order as they stand, so the host must share it.
    std::memcpy(&number, Take(bytes, sizeof number).data(), sizeof number);
    return number;
}

/// Empty when the next chunk is of another kind.
std::string_view TakeChunk(std::string_view& bytes, std::string_view kind) {
    const std::uint32_t size = TakeNumber(bytes);
    const bool isOfKind = Take(bytes, kind.size()) == kind;
    // Taken whatever its kind, so the view moves past the chunk either way.
    const std::string_view chunk = Take(bytes, size);
    return isOfKind ? chunk : "";
}

}  // namespace

void Refuse(std::string_view why) {
    throw InvalidDataError("The glTF file cannot be imported: " + std::string(why));
}

Document Document::Parse(std::string_view glb) {
    // Noted before Take shortens the view, since the header gives the length of the whole file.
    const std::size_t fileSize = glb.size();
    Require(Take(glb, 4) == "glTF" && TakeNumber(glb) == 2, "it is not in the single-file form of version 2");
    Require(TakeNumber(glb) == fileSize, "it is not as long as it says");

    auto document = FromJsonText<Document>(TakeChunk(glb, "JSON"));
    // The suffix keeps the zero as the fourth character. A plain literal would end after three,
    // and the kind would be read a byte short. A file may end after its JSON, and then the chunk
    // stays empty.
    if (!glb.empty()) document.binaryChunk = TakeChunk(glb, "BIN\0"sv);
    return document;
}

std::string_view Document::BytesOf(Index bufferView) const {
    const BufferViewRecord& view = Get(bufferViews, bufferView, "buffer view");
    // Only the first buffer, and only without a uri, stands for the file's own binary chunk.
    Require(!Get(buffers, view.buffer, "buffer").uri && view.buffer == 0, "it keeps data outside its own chunk");
    // Added as size_t, so that a large offset and length do not wrap round in a narrower type. An
    // offset of 100 and a length of 50 need at least 150 bytes.
    Require(std::size_t{view.byteOffset} + view.byteLength <= binaryChunk.size(), "a buffer view overruns the data");
    return binaryChunk.substr(view.byteOffset, view.byteLength);
}

void Document::Describe(Fields& fields) {
    // Kept only for the check below. Extensions that a file uses without requiring them do not
    // stop the import.
    std::vector<std::string> required;
    fields("extensionsRequired", required);
    for (const std::string& extension : required) {
        Require(extension == DracoExtension || extension == "KHR_materials_unlit", "it needs " + extension);
    }
    fields("buffers", buffers);
    fields("bufferViews", bufferViews);
    fields("accessors", accessors);
    fields("materials", materials);
    fields("meshes", meshes);
    fields("nodes", nodes);
    fields("scenes", scenes);
    fields("scene", scene);
}

void BufferRecord::Describe(Fields& fields) {
    fields("uri", uri);
}

void BufferViewRecord::Describe(Fields& fields) {
    fields.Required("buffer", buffer);
    fields("byteOffset", byteOffset);
    fields.Required("byteLength", byteLength);
    fields("byteStride", byteStride);
}

void AccessorRecord::Describe(Fields& fields) {
    fields("bufferView", bufferView);
    fields("byteOffset", byteOffset);
    fields.Required("componentType", componentType);
    fields("normalized", normalized);
    fields.Required("count", count);
    fields.Required("type", type);

    // Read only to be refused: ignoring it would import the accessor without its replaced values.
    Json sparse;
    fields("sparse", sparse);
    fields.Check(sparse.IsNull(), "sparse", "this is not supported");
}

void DracoRecord::Describe(Fields& fields) {
    fields.Required("bufferView", bufferView);
    fields.Required("attributes", attributes);
}

void PrimitiveRecord::Describe(Fields& fields) {
    fields.Required("attributes", attributes);
    fields("indices", indices);
    fields("material", material);
    fields("mode", mode);
    // The Draco record sits under its extension's name within extensions, so it is reached through
    // a holder.
    NestedField(fields, "extensions", DracoExtension, draco);
}

void MeshRecord::Describe(Fields& fields) {
    fields("primitives", primitives);
}

void MaterialRecord::Describe(Fields& fields) {
    NestedField(fields, "pbrMetallicRoughness", "baseColorFactor", baseColorFactor);
}

// Both forms of a transform, the matrix and the separate parts, are read as they stand; nothing
// here combines them or chooses between them.
void NodeRecord::Describe(Fields& fields) {
    fields("name", name);
    fields("children", children);
    fields("mesh", mesh);
    fields("matrix", matrix);
    fields("translation", translation);
    fields("rotation", rotation);
    fields("scale", scale);
}

void SceneRecord::Describe(Fields& fields) {
    fields("nodes", nodes);
}

}  // namespace Engine::Gltf
