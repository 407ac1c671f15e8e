#pragma once

#include "engine/ui/controls/Dropdown.h"
#include "framework/adjustment/TransformAdjuster.h"

namespace Templates::Shared::UI::Scripts {

/// For placing content by hand, on site: the operator picks an object from a list, and moves, turns and scales it.
/// What the two animation buttons do is up to the caller.
class AdjustmentPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Selects the first of `transforms`. `scales` are the step sizes, at least one.
    void Initialize(std::vector<Ref<SceneObject>> transforms, std::vector<float> scales);

    void AddFreezeButtonListener(std::function<void()> action) { freezeButton->onClick.Add(this, std::move(action)); }
    void AddStartAnimationButtonListener(std::function<void()> action) {
        startAnimationButton->onClick.Add(this, std::move(action));
    }
    void ShowAnimationButtons(bool show);
    void ClearAnimationListeners();

    /// With an empty reference for a missing entry.
    Event<Ref<SceneObject>> NewTransformSelected;

private:
    void Awake() override;

    void FillDropdown();
    void BindHandlers();
    Ref<SceneObject> CurrentTransform() const;
    void EditCurrentTransform();

    Ref<Dropdown> transformDropdown;
    Ref<TransformAdjuster> transformAdjuster;
    Ref<Button> freezeButton;
    Ref<Button> startAnimationButton;

    std::vector<Ref<SceneObject>> _transforms;
    std::vector<float> _scales;
    bool _isBound = false;
};

}  // namespace Templates::Shared::UI::Scripts
