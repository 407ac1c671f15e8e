#pragma once

#include "framework/application/AbstractApplication.h"

namespace Main {
using namespace Templates;
using namespace Templates::Shared;
}  // namespace Main
