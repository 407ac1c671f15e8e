/*
 * Paints the UI. Enabled canvases join a roster, and when Graphics paints the screen for a camera
 * or for the overlays, the canvases that belong there are laid out and their objects painted.
 * BackToFront sorts anew on each call, so changes to the sort fields need no notice.
 */
#include "engine/ui/Canvas.h"

#include <tuple>

#include "engine/content/Codecs.h"
#include "engine/content/Prefab.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Painter.h"
#include "engine/ui/layout/Measure.h"

namespace Engine {
namespace {

struct Canvases : Object {
    Canvases() { Global<Graphics>().paintingScreen.Add(this, &Canvases::Paint); }

    /// Those that are bound to `camera`; the overlays when that is null.
    void Paint(ScreenPainter& screen, const Camera* camera) {
        // The span views the shared `sorted`, so nothing that paints may call BackToFront, which
        // would clear the list under this loop.
        for (const Canvas* canvas : Canvas::BackToFront()) {
            if (canvas->BoundCamera() != camera) continue;
            for (const Placement& placement : LayOut(*canvas)) PaintObject(screen, placement);
        }
    }

    void PaintObject(ScreenPainter& screen, const Placement& placement) {
        ForEachGraphic(*placement.object, [&](const Graphic& graphic) {
            Painter painter(screen, placement, triangles);
            if (graphic.color.a * placement.tint.a > 0) graphic.Paint(painter, placement.rect);
        });
        // Particles come after the graphics, so they lie over those of the same object.
        const ParticleSystem* particles = placement.object->TryGetComponent<ParticleSystem>();
        if (particles && particles->Space() == ParticleSpace::Screen) PaintOnScreen(*particles, screen, triangles);
    }

    Roster<Canvas> enabled;
    std::vector<Canvas*> sorted;
    std::vector<ScreenVertex> triangles;
};

bool IsBelow(const Canvas* a, const Canvas* b) {
    const auto height = [](const Canvas& canvas) {
        // False sorts before true, so canvases with a camera lie below all overlays. The distance
        // is negated to put the nearer on top: -50 sorts above -100.
        return std::tuple(!canvas.BoundCamera(), canvas.sortOrder, -canvas.planeDistance);
    };
    return height(*a) < height(*b);
}

}  // namespace

void Canvas::Describe(Fields& fields) {
    fields("renderMode", renderMode);
    fields("camera", camera);
    fields("sortOrder", sortOrder);
    fields("planeDistance", planeDistance);
}

const Camera* Canvas::BoundCamera() const {
    return renderMode == RenderMode::ScreenSpaceCamera ? camera.Get() : nullptr;
}

std::span<Canvas* const> Canvas::BackToFront() {
    std::vector<Canvas*>& sorted = Global<Canvases>().sorted;
    sorted.clear();
    // Unlike a stable sort, inserting allocates nothing.
    Global<Canvases>().enabled.ForEach([&](Canvas& canvas) {
        // The upper bound lies behind all equals, so of two equal canvases the one visited later
        // ends on top.
        sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), &canvas, IsBelow), &canvas);
    });
    return sorted;
}

void Canvas::OnEnable() {
    Global<Canvases>().enabled.Join(*this, _place);
}

void Canvas::OnDisable() {
    Global<Canvases>().enabled.Leave(_place);
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("blocksTouches", blocksTouches);
}

}  // namespace Engine
