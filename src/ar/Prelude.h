#pragma once

#include "engine/Engine.h"

// The module speaks the engine's language: inside its namespaces, and only there, engine names need no prefix.
namespace Orvane {
using namespace Engine;
}
