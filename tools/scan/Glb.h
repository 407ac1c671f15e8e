#pragma once

#include <string>

#include "engine/render/Geometry.h"

namespace Tools {

/// A glTF file in its single-file form, of one node with `geometry`'s positions, normals and colours compressed with
/// Draco. Throws `std::runtime_error` when Draco fails.
std::string EncodeGlb(const Engine::Geometry& geometry, const std::string& nodeName);

}  // namespace Tools
