#pragma once

#include "engine/core/Errors.h"

namespace Engine {

/// A document does not fit what it is read into. The message names the file, where there is one, and the field.
struct ContentError : InvalidDataError {
    using InvalidDataError::InvalidDataError;
};

}  // namespace Engine
