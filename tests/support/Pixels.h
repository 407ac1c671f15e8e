#pragma once

#include "engine/render/Graphics.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {

/// The screen as it stands, at a tenth of its size.
inline Bitmap Screenshot() {
    return Global<Graphics>().DrawNow({108, 240});
}

/// The colour at a viewport point.
inline Color ColorAt(const Bitmap& picture, const Vec2& viewport = Vec2(0.5f)) {
    const glm::ivec2 pixel = viewport * Vec2(picture.size);
    return picture.ColorAt(pixel.x, pixel.y);
}

/// A colour that an eye would take for 0xRRGGBB.
MATCHER_P(LooksLike, rgb, fmt::format("looks like #{:06x}", rgb)) {
    const glm::ivec3 seen = glm::round(Vec3(arg.ToVec4()) * 255.0f);
    *result_listener << fmt::format("#{:02x}{:02x}{:02x}", seen.r, seen.g, seen.b);
    const glm::ivec3 expected(rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff);
    return glm::all(glm::lessThanEqual(glm::abs(seen - expected), glm::ivec3(4)));
}

}  // namespace Tests
