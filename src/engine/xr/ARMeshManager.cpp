/*
 * Mirrors the session's reconstructed surface patches as scene objects. Each update, while the
 * session tracks, fetches the patches, removes the pieces that are gone or outside the box, and
 * then creates or refreshes the rest. `_pieces` ties a patch's id to its renderer from one frame
 * to the next.
 */
#include "engine/xr/ARMeshManager.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/xr/ARSession.h"
#include "engine/xr/XROrigin.h"

namespace Engine {

bool ARMeshManager::IsSupported() {
    return CurrentPlatform().ar->SupportsMeshing();
}

std::vector<Ref<MeshRenderer>> ARMeshManager::Meshes() const {
    std::vector<Ref<MeshRenderer>> meshes;
    for (const Piece& piece : _pieces) {
        if (piece.renderer) meshes.push_back(piece.renderer);
    }
    return meshes;
}

void ARMeshManager::Awake() {
    _origin = Owner().GetComponentInParent<XROrigin>()->Owner();
    // A scale of exactly one counts as unset and becomes 10, so the box is 20 across. A box with
    // half extents of one on all axes therefore cannot be asked for by scale.
    if (Owner().LocalScale() == Vec3(1)) Owner().SetLocalScale(Vec3(DefaultExtents));
}

void ARMeshManager::Update() {
    if (!IsSupported() || !ARSession::IsTracking()) return;
    const std::span<const ARMeshPatch> patches = ARSession::Running()->Surroundings().ReconstructMeshes();

    std::erase_if(_pieces, [&](const Piece& piece) {
        const auto patch = std::ranges::find(patches, piece.id, &ARMeshPatch::id);
        // Only the patch's position decides, not its full extent, so a mesh may reach beyond the
        // box.
        const bool isGone = patch == patches.end() || !Encloses(patch->pose.position);
        if (isGone && piece.renderer) Destroy(piece.renderer->Owner());
        return isGone;
    });
    for (const ARMeshPatch& patch : patches) {
        if (Encloses(patch.pose.position)) Show(patch);
    }
}

// The pieces are children of the origin, not of this object, so they have to be destroyed by hand.
void ARMeshManager::OnDestroy() {
    for (const Ref<MeshRenderer>& renderer : Meshes()) Destroy(renderer->Owner());
}

bool ARMeshManager::Encloses(const Vec3& sessionPoint) const {
    // Goes from session space through the scene into this object's own space, where the box runs
    // from -1 to 1 on each axis. With a scale of 10 and none above it, a point 5 from the centre
    // along an axis becomes 0.5 and is inside; 12 becomes 1.2 and is outside.
    const Vec3 inBox = Owner().InverseTransformPoint(_origin->TransformPoint(sessionPoint));
    return glm::all(glm::lessThanEqual(glm::abs(inBox), Vec3(1)));
}

void ARMeshManager::Show(const ARMeshPatch& patch) {
    auto piece = std::ranges::find(_pieces, patch.id, &Piece::id);
    if (piece == _pieces.end()) piece = _pieces.insert(piece, {patch.id, CreateRenderer()});
    // A piece without a renderer stays listed, so no new object is made for its patch in each
    // frame.
    if (!piece->renderer) return;
    piece->renderer->mesh = patch.mesh;
    piece->renderer->Owner().SetPose(_origin->GetPose() * patch.pose);
}

Ref<MeshRenderer> ARMeshManager::CreateRenderer() const {
    if (meshTemplate) return Instantiate(meshTemplate, _origin)->GetComponent<MeshRenderer>();
    const Ref<MeshRenderer> renderer = CreateObject("ARMesh", _origin)->AddComponent<MeshRenderer>();
    // Disabled, the renderer still carries the mesh and pose for callers of `Meshes`, but draws
    // nothing.
    renderer->SetEnabled(false);
    return renderer;
}

}  // namespace Engine
