#pragma once

#include "engine/core/Errors.h"

namespace Engine {

/// The device cannot draw, or not what was asked of it.
struct GraphicsError : Error {
    using Error::Error;
};

}  // namespace Engine
