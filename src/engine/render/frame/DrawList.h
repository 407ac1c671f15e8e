#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/frame/View.h"

namespace Engine {

/// One copy of a mesh, as the vertex shader reads it.
struct Instance {
    /// The upper three rows of its transform.
    std::array<Vec4, 3> rows;
    Color tint;
};

/// In the order in which they are drawn.
enum class DrawStage { Occluders, Opaque, Blended };

struct DrawCall {
    const Mesh* mesh;
    const Material* material;
    DetailLevel detail;
    BlendMode blend;
    bool mirrored;
    std::span<const Instance> instances;
};

/// What one view sees: culled, given a level of detail, sorted, and gathered into as few calls as may be. It keeps
/// its memory from frame to frame.
class DrawList {
public:
    /// Empties the list.
    void Begin(const View& view);
    void Add(const Mesh& mesh, const Material& material, const Mat4& transform, const Color& tint);
    /// Comes after the last `Add`.
    void Finish();

    const View& GetView() const { return _view; }
    std::span<const DrawCall> Calls(DrawStage stage) const { return _calls[static_cast<std::size_t>(stage)]; }
    bool ShowsAnything() const { return !Calls(DrawStage::Opaque).empty() || !Calls(DrawStage::Blended).empty(); }

private:
    struct Item {
        DrawCall call;
        DrawStage stage;
        float distance;
        /// Into `_added`.
        std::size_t index;
    };

    static bool GoesBefore(const Item& a, const Item& b);

    bool Sees(const Bounds& bounds) const;

    View _view;
    /// Of the view's frustum, facing inwards.
    std::array<Vec4, 6> _planes;
    std::vector<Item> _items;
    std::vector<Instance> _added;
    std::vector<Instance> _sorted;
    std::array<std::vector<DrawCall>, 3> _calls;
};

}  // namespace Engine
