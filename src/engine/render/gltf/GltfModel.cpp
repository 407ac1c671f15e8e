/*
 * Turns a glTF file into flat lists of nodes and geometries, and those into scene objects.
 * `Importer` reads the meshes in file order, so a node's mesh number also fits `_meshes`, then
 * walks the chosen scene depth first and lists a node before its children. `Instantiate` leans on
 * both facts, and looks up parents and meshes without further checks. Importing fills plain data;
 * objects and `Mesh` assets come into being in `Instantiate`.
 */
#include "engine/render/gltf/GltfModel.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/gltf/MeshReader.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

/// The scene walks its trees by recursion.
constexpr int MaxDepth = 64;

/// A node gives its pose either as a matrix or in parts.
void TakeApart(const Mat4& matrix, Pose& pose, Vec3& scale) {
    // The columns are where the three axes end up, so their lengths are the scale.
    const glm::mat3 axes(matrix);
    scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // A negative determinant means a mirroring, which no rotation can express, so x takes the
    // sign. Columns (-2, 0, 0), (0, 3, 0), (0, 0, 4) have determinant -24 and give the scale (-2,
    // 3, 4) with no turn.
    if (glm::determinant(axes) < 0) scale.x = -scale.x;
    // The rotation comes from the z and y columns alone, so a flipped x does not disturb it. Shear
    // is lost.
    pose = {matrix[3], LookRotation(Normalized(axes[2]), Normalized(axes[1]))};
}

}  // namespace

// Good for one import, since `Import` moves the model out.
class GltfModel::Importer {
public:
    explicit Importer(std::string_view glb)
        : _document(Gltf::Document::Parse(glb)), _isPlaced(_document.nodes.size()) {}

    GltfModel Import() {
        Gltf::MeshReader reader(_document);
        for (const Gltf::MeshRecord& mesh : _document.meshes) _model._meshes.push_back(reader.Read(mesh));
        // A file without scenes still yields its meshes, but no nodes. The move is spelled out
        // because a member would otherwise be copied.
        if (_document.scenes.empty()) return std::move(_model);

        for (const Gltf::Index root : Gltf::Get(_document.scenes, _document.scene, "scene").nodes) AddTree(root, {}, 1);
        return std::move(_model);
    }

private:
    void AddTree(Gltf::Index index, std::optional<std::size_t> parent, int depth) {
        // `Get` has to come first: it proves the index before `_isPlaced` is read with it.
        const Gltf::NodeRecord& record = Gltf::Get(_document.nodes, index, "node");
        // Refuses a node with two parents as well as a cycle, which would otherwise recurse until
        // the depth limit.
        Gltf::Require(!_isPlaced[index], "its nodes do not form a tree");
        Gltf::Require(depth <= MaxDepth, "its nodes nest too deeply");
        Gltf::Require(!record.mesh || *record.mesh < _document.meshes.size(), "a node's mesh is missing");
        _isPlaced[index] = true;

        Node node{record.name.empty() ? "Node-" + std::to_string(index) : record.name, parent};
        node.mesh = record.mesh;
        SetPose(node, record);
        // Kept as a number, because the calls below grow `_nodes` and may move its elements.
        const std::size_t place = _model._nodes.size();
        _model._nodes.push_back(std::move(node));
        for (const Gltf::Index child : record.children) AddTree(child, place, depth + 1);
    }

    static void SetPose(Node& node, const Gltf::NodeRecord& record) {
        Pose pose{record.translation, Quat(record.rotation.w, Vec3(record.rotation))};
        node.scale = record.scale;
        if (!record.matrix.empty()) {
            Gltf::Require(record.matrix.size() == 16, "a node's matrix does not have 16 numbers");
            // `make_mat4` reads 16 floats unasked, hence the check before it.
            TakeApart(glm::make_mat4(record.matrix.data()), pose, node.scale);
        }
        const Quat& turn = pose.rotation;
        // Negating x reverses turns about y and z and leaves those about x alone: 90 degrees about
        // y become -90. The scale stays as it is.
        node.pose = {Gltf::Mirrored(pose.position), Quat(turn.w, turn.x, -turn.y, -turn.z)};
    }

    // Must stand before `_isPlaced`, whose size is taken from it during construction.
    Gltf::Document _document;
    std::vector<bool> _isPlaced;
    GltfModel _model;
};

GltfModel GltfModel::Import(std::string_view glb) {
    return Importer(glb).Import();
}

void GltfModel::Instantiate(Ref<SceneObject> parent) const {
    std::vector<Asset<Mesh>> meshes;
    for (const Geometry& geometry : _meshes) meshes.push_back(std::make_shared<Mesh>(geometry));

    std::vector<Ref<SceneObject>> objects;
    for (const Node& node : _nodes) {
        // `objects` grows in step with `_nodes`, so a parent's place finds its finished object.
        const Ref<SceneObject> object = CreateObject(node.name, node.parent ? objects[*node.parent] : parent);
        object->SetLocalPosition(node.pose.position);
        object->SetLocalRotation(node.pose.rotation);
        object->SetLocalScale(node.scale);
        if (node.mesh) object->AddComponent<MeshRenderer>()->mesh = meshes[*node.mesh];
        objects.push_back(object);
    }
}

}  // namespace Engine
