#pragma once

#include "engine/render/VideoPlayer.h"
#include "framework/Prelude.h"

/// Plays one of the app's packed files as soon as the player has prepared it.
class VideoLoader final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    /// Below the folder of the packed files.
    std::string videoFileName;

private:
    void Start() override { StartTask(PrepareAndPlay()); }

    Engine::Task PrepareAndPlay();
};
