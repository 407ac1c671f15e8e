/*
 * Walks the rosters of renderers and particle systems and hands what it finds to a draw list or a
 * screen painter. Collect serves one camera and leaves out particles in screen space, which
 * PaintScreenParticles paints unless an active canvas above them does.
 */
#include "engine/render/frame/SceneCollector.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void SceneCollector::Collect(DrawList& list, LayerMask seen, LayerMask occluding) const {
    Global<Roster<MeshRenderer>>().ForEach([&](const MeshRenderer& renderer) {
        const Material& material = renderer.material ? *renderer.material : _defaultMaterial;
        // Occluders are tested against the other mask, so one on a layer that this camera does not
        // see is still added when another camera of the stack sees it.
        if (!renderer.mesh || !(material.occluder ? occluding : seen).Has(renderer.Owner().Layer())) return;
        list.Add(*renderer.mesh, material, renderer.Owner().LocalToWorld(), renderer.color);
    });

    Global<Roster<ParticleSystem>>().ForEach([&](const ParticleSystem& system) {
        if (system.Space() == ParticleSpace::Screen || !seen.Has(system.Owner().Layer())) return;
        const Mesh& mesh = system.GetMesh() ? *system.GetMesh() : _quad;
        for (std::size_t i = 0; i < system.ParticleCount(); ++i) {
            const auto [position, rotation, scale, color] = system.LookOf(i);
            // The view's rotation is applied last, so an unturned particle lies parallel to the
            // picture, and its own rotation turns it from there.
            list.Add(mesh, system.GetMaterial(),
                     ComposeMatrix(position, list.GetView().pose.rotation * rotation, scale), color);
        }
    });
}

void SceneCollector::PaintScreenParticles(ScreenPainter& painter) {
    Global<Roster<ParticleSystem>>().ForEach([&](const ParticleSystem& system) {
        if (system.Space() != ParticleSpace::Screen) return;
        // A canvas has drawn them with its objects.
        const Ref<Canvas> canvas = system.Owner().GetComponentInParent<Canvas>();
        // Leaves just this system out; the walk goes on with the next.
        if (canvas && canvas->IsActiveAndEnabled()) return;
        PaintOnScreen(system, painter, _triangles);
    });
}

}  // namespace Engine
