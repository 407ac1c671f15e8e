/*
 * Joins three axis editors into one vector. A change on any axis publishes the whole vector, first
 * to the callback and then to the event. The step size is shared by the axes and cycles through a
 * list, and the link toggle lets x stand for all three.
 */
#include "framework/adjustment/VectorAdjuster.h"

namespace Templates::Shared::UI::Scripts {

void VectorAdjuster::Describe(Fields& fields) {
    fields("titleText", titleText);
    fields("scaleText", scaleText);
    fields("scaleButton", scaleButton);
    fields("linkToggle", linkToggle);
    fields("xAxis", xAxis);
    fields("yAxis", yAxis);
    fields("zAxis", zAxis);
}

void VectorAdjuster::Awake() {
    Utils::CheckObject(titleText, "titleText");
    Utils::CheckObject(scaleText, "scaleText");
    Utils::CheckObject(scaleButton, "scaleButton");
    Utils::CheckObject(linkToggle, "linkToggle");
    Utils::CheckObject(xAxis, "xAxis");
    Utils::CheckObject(yAxis, "yAxis");
    Utils::CheckObject(zAxis, "zAxis");
}

void VectorAdjuster::Start() {
    scaleButton->onClick.Add(this, &VectorAdjuster::NextStep);
    linkToggle->onValueChanged.Add(this, &VectorAdjuster::OnLinkChanged);
}

// The step sizes must not be empty, since the first is looked up at once. Each call starts again
// from that first one.
void VectorAdjuster::Initialize(std::string_view title, Vec3 initialValue, std::vector<float> scalers, bool linkEnabled,
                                std::function<void(Vec3)> callback) {
    titleText->SetText(title);
    _scaleFactors = std::move(scalers);
    _scaleFactorIndex = 0;
    _callback = std::move(callback);

    // The axes are filled without publishing, so no mixture of old and new components gets out
    // while this runs.
    const auto onAxisChanged = Bind(this, &VectorAdjuster::Publish);
    xAxis->Initialize("X", initialValue.x, Step(), onAxisChanged);
    yAxis->Initialize("Y", initialValue.y, Step(), onAxisChanged);
    zAxis->Initialize("Z", initialValue.z, Step(), onAxisChanged);
    scaleText->SetText(ToText(Step()));

    // Last: unlinking publishes the axes, which must not still hold the values of what was edited before.
    linkToggle->SetIsOn(false);
    linkToggle->Owner().SetActive(linkEnabled);
}

// While linked, the hidden y and z are ignored: x = 2 gives (2, 2, 2) whatever they hold.
Vec3 VectorAdjuster::CalculateValue() const {
    if (linkToggle->IsOn()) return Vec3(xAxis->Value());
    return {xAxis->Value(), yAxis->Value(), zAxis->Value()};
}

float VectorAdjuster::Step() const {
    return At(_scaleFactors, _scaleFactorIndex, "the step sizes");
}

void VectorAdjuster::NextStep() {
    if (_scaleFactors.empty()) return;
    // Wraps round at the end: with three sizes the index goes 0, 1, 2 and back to 0.
    _scaleFactorIndex = (_scaleFactorIndex + 1) % std::ssize(_scaleFactors);
    scaleText->SetText(ToText(Step()));
    for (const Ref<AxisAdjuster>& axis : {xAxis, yAxis, zAxis}) axis->SetScaler(Step());
}

// Publishes at once, so linking (2, 3, 4) makes the value (2, 2, 2) before any edit. The y and z
// editors keep their numbers, and unlinking brings back (2, 3, 4), or the new x with the old 3 and
// 4.
void VectorAdjuster::OnLinkChanged(bool isLinked) {
    yAxis->Owner().SetActive(!isLinked);
    zAxis->Owner().SetActive(!isLinked);
    Publish();
}

void VectorAdjuster::Publish() {
    const Vec3 value = CalculateValue();
    if (_callback) _callback(value);
    OnValueChanged(value);
}

}  // namespace Templates::Shared::UI::Scripts
