#pragma once

#include "engine/ui/RectTransform.h"
#include "experiences/common/queueline/QueuelineUI.h"
#include "experiences/moraby/MorabyExperienceData.h"
#include "framework/widgets/QuickTimeEventSystem.h"

namespace Moraby::Scripts {

/// The screens of a queue-line game, with a reticle, the catch button and the arrow gauge.
class MorabyUI final : public QueuelineUI {
public:
    void Describe(Fields& fields) override;

    void SetupUIForExperienceStarted() override;
    void SetupUIForRoundBegin() override;

    /// Only while the experience panel is shown.
    void ToggleReticle(bool value);
    /// On the screen, whether it is shown or not. Known from the first `ToggleReticle` on.
    Vec2 GetReticlePosition() const { return _reticlePosition; }

    Action onCatchButterfly;

    Ref<QuickTimeEventSystem> quickTimeEventSystem;
    Ref<RectTransform> catchButterflyReticle;

private:
    void Awake() override;
    void Start() override;

    void OnCatchButterflyPressed() { Invoke(onCatchButterfly); }

    Asset<MorabyExperienceData> _morabyExperienceData;
    Ref<Button> _catchButterflyButton;
    Vec2 _reticlePosition{0};
};

}  // namespace Moraby::Scripts
