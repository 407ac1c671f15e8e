/*
 * Projects a location's points through a pinhole camera and makes up a keypoint and a descriptor
 * for each that lands in the picture, up to a limit.
 */
#include "sim/kelo/localiser/Features.h"

namespace Sim::Kelo {

using namespace Engine;

namespace {

// In pixels.
constexpr Vec2 PictureSize{480, 640};
constexpr float FocalLength = 550;

}  // namespace

Features::Features() {
    keypoints.reserve(MostKeypoints * 2);
    descriptors.reserve(MostKeypoints * DescriptorSize);
}

void Features::Clear() {
    keypoints.clear();
    descriptors.clear();
}

void Features::Extract(const LocationDatabase& database, const Pose& cameraInVenue) {
    // From the location's space to the venue's, then to the camera's.
    const Pose location = cameraInVenue.Inverse() * database.origin;
    for (std::size_t i = 0; i < database.points.size() && Count() < MostKeypoints; ++i) {
        const Vec3 point = location.position + location.rotation * database.points[i];
        if (point.z <= 0) continue;
        // Pixels count downwards, hence -y. A point at (1, 1, 5) is scaled by 110 and lands on
        // (350, 210).
        const Vec2 pixel = PictureSize / 2.0f + Vec2(point.x, -point.y) * (FocalLength / point.z);
        if (!glm::all(glm::lessThanEqual(Vec2(0), pixel) && glm::lessThan(pixel, PictureSize))) continue;

        keypoints.insert(keypoints.end(), {static_cast<std::int32_t>(pixel.x), static_cast<std::int32_t>(pixel.y)});
        // Of length 1, and the same whenever that point is seen.
        descriptors.resize(descriptors.size() + DescriptorSize);
        // The rest stays 0 from `resize`. Point 300 sets element 44, as point 44 does.
        descriptors[descriptors.size() - DescriptorSize + i % DescriptorSize] = 1;
    }
}

}  // namespace Sim::Kelo
