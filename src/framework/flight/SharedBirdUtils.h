#pragma once

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

/// What the games with flying units share: where units appear, how the phone is tilted, and the flight clock.
namespace Templates::Shared::SharedBirdUtils {

inline constexpr float MAX_RAYCAST_DISTANCE = 1000;

/// A random point at the camera's height, in a ring around it. A negative depth lies on the opposite side.
Vec3 GetPosAroundCamera(const Camera& inViewCamera, float inMinDepth, float inMaxDepth);
/// The same, out of view if six tries find such a point.
Vec3 GetSpawnPosOffScreen(const Camera& inViewCamera, float inMinDepth, float inMaxDepth);

Event<>& ViewingAngleFound();
Event<>& ViewingAngleNotFound();
/// Every angle counts as valid, so this raises `ViewingAngleFound` at once.
Task WaitForValidViewingAngle(float inMinAngle);

/// `inVector`, with a height of 0 while the phone's elevation is too low.
Vec3 LockVectorToElevationMinimum(Vec3 inVector, float inMinAngle);

/// Switches the gyroscope on, once, and tells whether the device has one.
bool SetupGyroscope();
bool IsElevationTooLow(float inMinAngle);
Quat Attitude();
/// In degrees: the angle of the forward direction in the x-y plane.
float Elevation(const Quat& inAttitude);
/// The sensor's right-handed attitude in the engine's space.
Quat GyroToLudra(const Quat& inQuaternion);

/// The clock that scrubs one unit's flight clip. Times are seconds.
struct AnimationTimeData {
    bool JustResumed = false;
    bool OutOfFocus = false;
    bool NeedToRandomize = false;
    /// The last step.
    float ActualProcessTime = 0;
    float CurrAnimationTime = 0;
    float AnimationSpeed = 0;
    float AnimationLength = 0;
};

/// Once a frame. The first step after a resume jumps past the clip's end, so the next starts the clip again.
void UpdateAnimationTimeData(AnimationTimeData& inAnimData);

}  // namespace Templates::Shared::SharedBirdUtils
