#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/shapes/Curve.h"

/// The ways in which shapes become triangles.
namespace Engine {

/// `profile`, whose x is the radius, turned once about y.
Geometry Spin(const Curve& profile, int steps);

/// The inside of an anticlockwise polygon, facing -z. Its uv spans the polygon's bounds.
Geometry Fill(std::span<const Vec2> polygon);

/// A sheet cut along a closed, anticlockwise `outline`. Each half of its edge bulges in `paddingSteps`, or is flat.
Geometry Extrude(const Curve& outline, float thickness, int paddingSteps);

/// A cube of side 1. Each face carries half of the rounding of its edges, in `cornerSteps`.
Geometry Box(float cornerRadius, int cornerSteps);

}  // namespace Engine
