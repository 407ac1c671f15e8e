#include "engine/render/frame/SceneCollector.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void SceneCollector::Collect(DrawList& list, LayerMask seen, LayerMask occluding) const {
    Global<Roster<MeshRenderer>>().ForEach([&](const MeshRenderer& renderer) {
        const Material& material = renderer.material ? *renderer.material : _defaultMaterial;
        if (!renderer.mesh || !(material.occluder ? occluding : seen).Has(renderer.Owner().Layer())) return;
        list.Add(*renderer.mesh, material, renderer.Owner().LocalToWorld(), renderer.color);
    });

    Global<Roster<ParticleSystem>>().ForEach([&](const ParticleSystem& system) {
        if (system.Space() == ParticleSpace::Screen || !seen.Has(system.Owner().Layer())) return;
        const Mesh& mesh = system.GetMesh() ? *system.GetMesh() : _quad;
        for (std::size_t i = 0; i < system.ParticleCount(); ++i) {
            const auto [position, rotation, scale, color] = system.LookOf(i);
            list.Add(mesh, system.GetMaterial(),
                     ComposeMatrix(position, list.GetView().pose.rotation * rotation, scale), color);
        }
    });
}

void SceneCollector::PaintScreenParticles(ScreenPainter& painter) {
    Global<Roster<ParticleSystem>>().ForEach([&](const ParticleSystem& system) {
        if (system.Space() != ParticleSpace::Screen) return;
        const Geometry& quad = _quad.GetGeometry();
        _triangles.clear();
        for (std::size_t i = 0; i < system.ParticleCount(); ++i) {
            const auto [position, rotation, scale, color] = system.LookOf(i);
            for (const std::uint32_t index : quad.indices) {
                const Vertex& corner = quad.vertices[index];
                _triangles.push_back({position + rotation * (scale * corner.position), corner.uv, color});
            }
        }
        painter.Draw({.triangles = _triangles, .material = &system.GetMaterial()});
    });
}

}  // namespace Engine
