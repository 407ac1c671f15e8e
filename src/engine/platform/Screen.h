#pragma once

#include "engine/core/Math.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The display. Positions on it are in pixels from its bottom left corner.
class Screen {
public:
    virtual ~Screen() = default;

    virtual glm::ivec2 Size() const = 0;
    virtual ScreenOrientation Orientation() const = 0;

    /// False leaves it to the system's setting.
    virtual void KeepAwake(bool keepAwake) = 0;
};

}  // namespace Engine
