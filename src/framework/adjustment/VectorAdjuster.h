#pragma once

#include "engine/ui/controls/Toggle.h"
#include "framework/adjustment/AxisAdjuster.h"

namespace Templates::Shared::UI::Scripts {

/// Edits three numbers, with a button that goes round the step sizes. While they are linked, x stands for all three.
class VectorAdjuster final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Begins unlinked, on the first of `scalers`; throws `IndexError` when there is none. `callback` hears what
    /// `OnValueChanged` does, in place of the last one given here.
    void Initialize(std::string_view title, Vec3 initialValue, std::vector<float> scalers, bool linkEnabled,
                    std::function<void(Vec3)> callback);

    Vec3 Value() const { return CalculateValue(); }

    Event<Vec3> OnValueChanged;

private:
    void Awake() override;
    void Start() override;

    Vec3 CalculateValue() const;
    float Step() const;
    void NextStep();
    void OnLinkChanged(bool isLinked);
    void Publish();

    Ref<Label> titleText;
    Ref<Label> scaleText;
    Ref<Button> scaleButton;
    Ref<Toggle> linkToggle;
    Ref<AxisAdjuster> xAxis;
    Ref<AxisAdjuster> yAxis;
    Ref<AxisAdjuster> zAxis;

    std::vector<float> _scaleFactors;
    std::ptrdiff_t _scaleFactorIndex = 0;
    std::function<void(Vec3)> _callback;
};

}  // namespace Templates::Shared::UI::Scripts
