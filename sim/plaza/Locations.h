#pragma once

#include <string_view>

#include <glm/glm.hpp>

/// The simulated venue. Its space is the engine's kind (metres, y up), with the paving at height 0 and the fountain
/// just beyond the origin.
namespace Sim::Plaza {

/// A localised spot. Its origin is on open paving before its landmark, and its z points at the landmark.
struct Location {
    std::string_view name;
    glm::vec3 position;
    /// Degrees clockwise from the venue's z.
    float yaw;
};

inline constexpr Location Locations[] = {
    {"Fountain", {0, 0, -3}, 0},
    {"Gate", {4.5f, 0, -7.5f}, 90},
};

/// From a location's origin to the front of its landmark. The paving is open that far all round, but for one thing.
inline constexpr float LandmarkDistance = 2.6f;
/// That thing, in the location's space. It is solid, 0.7 m wide and about 1.6 m high, so a character can hide behind
/// it.
inline constexpr glm::vec3 HidingPlace{1.7f, 0, -1};

/// Where the visitor first holds the phone, level and facing the fountain: 4.5 m before either location.
inline constexpr glm::vec3 VisitorStart{0, 1.5f, -7.5f};

}  // namespace Sim::Plaza
