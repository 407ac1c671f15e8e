/*
 * Picks spawn points around a camera, reads the phone's tilt and advances a flight clip's clock.
 * For the tilt, the sensor's attitude is converted to the engine's space, reduced to an elevation,
 * compared with a limit and used to flatten a vector. The gyroscope's setup and the viewing angle
 * events are global and shared by all callers, while the clock's state belongs to the caller.
 */
#include "framework/flight/SharedBirdUtils.h"

#include <cmath>

#include "engine/platform/Sensors.h"

namespace Templates::Shared::SharedBirdUtils {
namespace {

struct ViewingAngleEvents {
    Event<> found;
    Event<> notFound;
};

struct GyroscopeSetup {
    GyroscopeSetup() {
        // Members are initialised before the constructor's body runs, so the flag is already set
        // here although it is declared further down.
        if (deviceHasGyroscope) CurrentPlatform().gyroscope->SetEnabled(true);
    }

    const bool deviceHasGyroscope = CurrentPlatform().gyroscope->IsSupported();
};

bool IsInView(const Camera& camera, const Vec3& point) {
    const Vec3 seen = camera.WorldToViewportPoint(point);
    // The picture spans 0 to 1 both ways, edges included. A point behind the camera can project
    // into that range too, which the test of z rules out.
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

}  // namespace

Vec3 GetPosAroundCamera(const Camera& inViewCamera, float inMinDepth, float inMaxDepth) {
    const float radius = Random::Range(inMinDepth, inMaxDepth);
    // A full turn in radians. A radius of 5 at a quarter turn puts the point 5 units along z from
    // the camera.
    const float angle = Random::Value() * glm::two_pi<float>();
    return inViewCamera.Owner().Position() + radius * Vec3(std::cos(angle), 0, std::sin(angle));
}

Vec3 GetSpawnPosOffScreen(const Camera& inViewCamera, float inMinDepth, float inMaxDepth) {
    constexpr int MaxRetries = 5;
    Vec3 point = GetPosAroundCamera(inViewCamera, inMinDepth, inMaxDepth);
    // The count is tested before the view, so the last point drawn is returned without a look at
    // whether it is visible.
    for (int retry = 0; retry < MaxRetries && IsInView(inViewCamera, point); ++retry) {
        point = GetPosAroundCamera(inViewCamera, inMinDepth, inMaxDepth);
    }
    return point;
}

Event<>& ViewingAngleFound() {
    return Global<ViewingAngleEvents>().found;
}

Event<>& ViewingAngleNotFound() {
    return Global<ViewingAngleEvents>().notFound;
}

Task WaitForValidViewingAngle(float /*inMinAngle*/) {
    ViewingAngleFound()();
    co_return;
}

Vec3 LockVectorToElevationMinimum(Vec3 inVector, float inMinAngle) {
    // Without a gyroscope the vector comes back unchanged, whatever the limit.
    if (SetupGyroscope() && IsElevationTooLow(inMinAngle)) inVector.y = 0;
    return inVector;
}

bool SetupGyroscope() {
    return Global<GyroscopeSetup>().deviceHasGyroscope;
}

bool IsElevationTooLow(float inMinAngle) {
    SetupGyroscope();
    // The limit is capped at 0: 10 acts as 0, while -20 stays -20. An elevation of 0 or more is
    // therefore never too low.
    return Elevation(Attitude()) < std::min(inMinAngle, 0.0f);
}

Quat Attitude() {
    return GyroToLudra(CurrentPlatform().gyroscope->Attitude());
}

float Elevation(const Quat& inAttitude) {
    const Vec3 forward = inAttitude * Axis::Forward;
    return glm::degrees(std::atan2(forward.y, forward.x));
}

Quat GyroToLudra(const Quat& inQuaternion) {
    // Negating all four parts of a quaternion leaves its rotation the same, so this amounts to
    // negating x and y alone. The quarter turn about x is applied after that.
    return Euler(90, 0, 0) * Quat(-inQuaternion.w, inQuaternion.x, inQuaternion.y, -inQuaternion.z);
}

void UpdateAnimationTimeData(AnimationTimeData& inAnimData) {
    // The flag is read and cleared in one step, so each request draws one random start.
    if (std::exchange(inAnimData.NeedToRandomize, false)) {
        inAnimData.CurrAnimationTime = Random::Range(0.0f, inAnimData.AnimationLength);
    }
    if (std::exchange(inAnimData.JustResumed, false)) {
        inAnimData.ActualProcessTime = Time::Now();
    } else {
        // The wrap comes before the step, so the time can stand past the end until the next call.
        // With a length of 2, a step of 0.1 from 1.95 gives 2.05, and the next call starts from 0.
        if (inAnimData.CurrAnimationTime >= inAnimData.AnimationLength) inAnimData.CurrAnimationTime = 0;
        inAnimData.ActualProcessTime = Time::UnscaledDelta();
    }
    inAnimData.CurrAnimationTime += inAnimData.ActualProcessTime * inAnimData.AnimationSpeed;
}

}  // namespace Templates::Shared::SharedBirdUtils
