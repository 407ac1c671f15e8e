#pragma once

#include "engine/Engine.h"

/// Switches on the parts of a standee as it starts: the first eight of its list, or as many of those as it has.
class StandeeActivation final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    static constexpr std::size_t PartCount = 8;

    void Start() override;

    std::vector<Engine::Ref<Engine::SceneObject>> activationObjects;
};
