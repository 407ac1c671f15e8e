#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Geometry.h"

namespace Engine {

class SceneObject;

/// The main scene of a glTF 2.0 file in its single-file form, plain or compressed with Draco: its nodes and their
/// triangles, with normals, texture coordinates and colours. Pictures, skins and animations are passed over.
///
/// The file's space is right-handed; its x is negated to give ours.
class GltfModel {
public:
    /// Throws `InvalidDataError` for a file that is damaged, is too large or needs what is not supported, such as
    /// another file. It touches nothing but `glb`, so any thread may call it.
    static GltfModel Import(std::string_view glb);

    /// Builds an object for each node below `parent`, with one `MeshRenderer` for a node that has a mesh.
    void Instantiate(Ref<SceneObject> parent) const;

private:
    class Importer;

    /// Listed after its parent.
    struct Node {
        std::string name;
        std::optional<std::size_t> parent;
        Pose pose;
        Vec3 scale{1};
        std::optional<std::size_t> mesh;
    };

    std::vector<Node> _nodes;
    std::vector<Geometry> _meshes;
};

}  // namespace Engine
