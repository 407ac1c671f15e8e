#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "sim/phone/Phone.h"

namespace Desktop {

/// Keeps the phone pointed at the nearest active object of one name, with or without "(Clone)". While there is none
/// the phone stays as it is.
class Aim {
public:
    explicit Aim(std::string_view name) : _name(name), _cloneName(_name + "(Clone)") {}

    /// Called before each frame.
    void Steer(Sim::Phone& phone);

private:
    /// The scene is searched when its number of objects has changed, and after this many frames in any case.
    static constexpr int FramesPerSearch = 15;

    void RefreshCandidates();

    std::string _name;
    std::string _cloneName;
    /// Inactive ones too, so that one that comes out of a pool is seen at once.
    std::vector<Engine::Ref<Engine::SceneObject>> _candidates;
    std::size_t _searchedObjectCount = 0;
    int _framesUntilSearch = 0;
};

}  // namespace Desktop
