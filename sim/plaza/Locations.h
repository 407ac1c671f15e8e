#pragma once

#include <string_view>

#include <glm/glm.hpp>

/// The simulated venue. Its space is the engine's kind (metres, y up), with the paving at height 0 and the middle
/// of the fountain at the origin.
namespace Sim::Plaza {

/// A localised spot. Its origin is on open paving three metres before its landmark, and its z points at the landmark.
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

/// Where the visitor first holds the phone, level and facing the fountain: 4.5 m before either location.
inline constexpr glm::vec3 VisitorStart{0, 1.5f, -7.5f};

}  // namespace Sim::Plaza
