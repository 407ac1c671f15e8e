#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "framework/Prelude.h"

namespace Templates::Shared {

/// A button with a growing core, to be tapped as late as one dares.
class RhythmButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCoreSize(float scale) { core->Owner().SetLocalScale(Vec3(scale)); }
    /// Shows the button and grows its core over `scaleTime` seconds. A sequence that still runs is dropped.
    void StartSequence(float startScale, float endScale, float scaleTime);
    void OnHitButton() { SendResult(CoreSize()); }
    /// Ends the sequence and hides the button.
    void SendResult(float result);

    /// The core's scale at the tap; 0 when it grew to its end untapped.
    std::function<void(float result)> onHit;

    Ref<Button> hitButton;
    Ref<SceneObject> buttonContainer;
    Ref<Image> core;

private:
    void Awake() override;

    float CoreSize() const { return core->Owner().LocalScale().x; }
    Task Grow(float startScale, float endScale, float scaleTime);
};

}  // namespace Templates::Shared
