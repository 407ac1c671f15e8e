#pragma once

#include <vector>

#include "engine/render/Painters.h"
#include "engine/render/frame/DrawList.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Turns the scene's renderers and particles into things to draw.
class SceneCollector {
public:
    /// Adds what is on the layers `seen`, and the occluders on the layers `occluding`.
    void Collect(DrawList& list, LayerMask seen, LayerMask occluding) const;

    void PaintScreenParticles(ScreenPainter& painter);

private:
    Material _defaultMaterial;
    Mesh _quad{Shape{ShapeKind::Quad}};
    std::vector<ScreenVertex> _triangles;
};

}  // namespace Engine
