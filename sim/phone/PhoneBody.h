#pragma once

#include "engine/core/Math.h"
#include "sim/plaza/Locations.h"

namespace Sim {

/// Where the phone is on the plaza, and where its back camera points. It is held upright, and turns on the spot.
class PhoneBody {
public:
    /// Degrees clockwise from the plaza's z, from -180 to 180.
    float Yaw() const { return _yaw; }
    /// Degrees above the horizon, from -90 to 90.
    float Pitch() const { return _pitch; }

    Engine::Pose GetPose() const { return {position, Engine::Euler(-_pitch, _yaw, 0)}; }
    /// The rotation without its pitch.
    Engine::Quat Heading() const { return Engine::Euler(0, _yaw, 0); }

    void Look(float yaw, float pitch);
    void Turn(float yawBy, float pitchBy) { Look(_yaw + yawBy, _pitch + pitchBy); }
    /// Stays as it is when the phone is at `point`.
    void LookAt(const Engine::Vec3& point);

    /// Carries it that many metres over the ground, as seen from its heading.
    void Walk(float right, float forward) { position += Heading() * Engine::Vec3(right, 0, forward); }

    Engine::Vec3 position = Plaza::VisitorStart;

private:
    float _yaw = 0;
    float _pitch = 0;
};

}  // namespace Sim
