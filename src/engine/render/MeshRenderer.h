#pragma once

#include "engine/core/Roster.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Draws a mesh at its object's pose, for the cameras that see the object's layer. A negative scale mirrors it.
///
///     "MeshRenderer": { "mesh": "Sphere", "color": "#ff8800" }
///     "MeshRenderer": { "mesh": { "shape": "Torus", "radius": 0.05 }, "material": { "lit": false } }
///
/// Renderers that share a mesh and a material are drawn in one go, whatever their colours.
class MeshRenderer : public Component {
public:
    Asset<Mesh> mesh;
    /// Shared with its other users. Without one the mesh is lit and a little glossy.
    Asset<Material> material;
    /// Multiplies the material's colour, for this renderer alone. An alpha below 1 makes the mesh see-through.
    Color color;

    /// `material`, first replaced with a copy unless it already is this renderer's own.
    const Asset<Material>& OwnMaterial();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Asset<Material> _ownMaterial;
    RosterPlace _place;
};

}  // namespace Engine
