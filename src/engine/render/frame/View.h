#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A place to look from and a lens to look through.
struct View {
    Pose pose;
    /// A perspective that is centred on the forward direction.
    Mat4 projection{1};
    /// The height of the target, in its own pixels.
    int pixelHeight = 0;

    Mat4 ViewProjection() const {
        const Pose inverse = pose.Inverse();
        return projection * ComposeMatrix(inverse.position, inverse.rotation, Vec3(1));
    }
};

}  // namespace Engine
