#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct HalfPlane;

/// The way in which an image appears as its fill amount grows.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A sprite, tinted by the colour; without one, a rectangle of that colour.
///
///     "Image": { "color": "#00000080" }
///     "Image": { "sprite": "Sprites/Star", "keepAspect": true }
///     "Image": { "sprite": "Sprites/Panel", "border": 48, "color": "#ffd166" }
///     "Image": { "sprite": "Sprites/Bar", "fill": "Right", "fillAmount": 0.4 }
///     "Image": { "sprite": "Sprites/Ring", "fill": "Clockwise", "fillAmount": 0.25 }
///     "Image": { "sprite": "Sprites/Gauge", "fill": "Clockwise", "fillStart": -90, "fillSweep": 180,
///                "fillCenter": "Bottom" }
///     "Image": { "material": "Materials/Reticle", "blocksTouches": false }
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    Vec2 NaturalSize(float width) const override;
    void Paint(Painter& painter, const Rect& rect) const override;

    Asset<Texture> sprite;
    /// Draws the image in place of the plain UI shader.
    Asset<Material> material;
    /// The sprite keeps its shape, as large as fits.
    bool keepAspect = false;

    /// In the sprite's pixels: the frame that keeps its thickness while the middle stretches. It is drawn
    /// `borderScale` times as thick, and thinner where the rectangle is too small for it.
    Insets border;
    float borderScale = 1;

    /// How much is shown, from 0 to 1.
    float fillAmount = 1;
    FillDirection fill = FillDirection::Right;
    /// Of a turning fill: where it begins, in degrees clockwise from the top, how far it goes, and about what.
    float fillStart = 0;
    float fillSweep = 360;
    Anchor fillCenter;

private:
    void AddLinearFill(Painter& painter, const Rect& rect) const;
    void AddTurningFill(Painter& painter, const Rect& rect) const;
    void AddSlices(Painter& painter, const Rect& rect, std::span<const HalfPlane> mask = {}) const;
};

/// A picture that is made while the app runs, such as a camera's or a video's, stretched over the rectangle.
/// Without one it draws nothing. `"RawImage": { "texture": "Sprites/Poster" }`
class RawImage final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter, const Rect& rect) const override;

    Asset<Texture> texture;
};

}  // namespace Engine
