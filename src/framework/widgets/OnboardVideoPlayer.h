#pragma once

#include "engine/ui/Image.h"
#include "framework/Prelude.h"

namespace Templates::Shared {

/// A flip-book: shows its pictures in turn, round and round, beginning with the second.
class OnboardVideoPlayer final : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Asset<Texture>> videoFrames;
    Ref<Image> spriteImage;
    /// Seconds for each picture.
    float playbackSpeed = 0.32f;

private:
    void Update() override;

    std::size_t _currFrameIndex = 0;
    float _lastFrameTime = 0;
};

}  // namespace Templates::Shared
