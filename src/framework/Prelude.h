#pragma once

#include "ar/helpers/LogHelpers.h"
#include "ar/helpers/Utils.h"

// The templates are written in terms of the engine and the AR layer.
namespace Templates {
using namespace Engine;
using namespace Orvane::AR;
}  // namespace Templates
