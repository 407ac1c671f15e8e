#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Prelude.h"

namespace Templates::Shared {

class AudioManager;

/// The round clock. In the last ten seconds it shakes, swells and reddens ever more. Times are in seconds.
class UITimer final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateTimer(float inTotalTime, float inTimeRemaining);
    /// Winds it up, calms it, and arms the ten-second warning.
    void ResetTimer(float inTotalTime);

private:
    void Awake() override { SetUp(); }
    void Start() override { clockRoot->SetLocalRotation({}); }

    /// Only the first call counts: a game may set its clock before it first shows it.
    void SetUp();
    void PlaySounds(float remaining);
    void Agitate(float remaining);
    void Tint(const Color& color);

    Ref<Label> timeText;
    /// Fills as the time runs out.
    Ref<Image> slider;
    Ref<SceneObject> timerHand;
    Ref<SceneObject> clockRoot;
    Ref<Image> clockFace;
    Ref<Image> clockBody;

    std::array<Ref<Image>, 4> clockImages;
    std::optional<Vec3> _initialClock;
    bool _tenSecondWarningPlayed = false;
    Ref<AudioManager> _audioManager;
};

}  // namespace Templates::Shared
