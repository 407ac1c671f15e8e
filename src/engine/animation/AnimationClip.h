#pragma once

#include <string>
#include <vector>

#include "engine/animation/KeyframeCurve.h"
#include "engine/content/Fields.h"

namespace Engine {

/// Keyframed movement of an animator's object and its descendants.
///
///     { "length": 8, "loop": true, "tracks": {
///         "Bird.path":      [[2, 0, 0], [0, 1, 2], [-2, 0, 0], [0, 0, -2], [2, 0, 0]],
///         "WingL.rotation": { "period": 0.4, "values": [[0, 0, 40], [0, 0, -30], [0, 0, 40]] },
///         "Head/Hat.scale": { "0": 1, "0.5": 1.3, "2": [1, 0.8, 1], "curve": "Linear" },
///         "Glasses.active": { "0": false, "1.5": true } } }
///
/// A track is named after a descendant (or none, for the animator's own object: ".scale") and a property: the local
/// `position`, `rotation` (Euler degrees, so 0 to 360 is a full turn) or `scale`, `active`, or `path`, a position that
/// also turns the object to where it is going.
///
/// Its keys stand under their times in seconds, or in a list that is spread evenly from 0 to `length`. A track with a
/// `period` runs over that time instead, again and again. To repeat without a jump, end on the first value. The `curve`
/// is an `Interpolation`: "Flowing" for a path and "Smooth" for the rest, unless it is given.
struct AnimationClip {
    enum class Property { Position, Rotation, Scale, Active };

    struct Track {
        std::string target;
        Property property = Property::Position;
        /// The curve is a path, and the rotation looks along it.
        bool isHeading = false;
        float period = 0;
        KeyframeCurve curve;
    };

    void Describe(Fields& fields);

    /// In seconds.
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
};

}  // namespace Engine
