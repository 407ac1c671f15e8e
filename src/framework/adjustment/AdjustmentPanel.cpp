/*
 * Connects a dropdown of scene objects to one adjuster. A selection loads the object's values into
 * the adjuster, and edits come back as events that are applied to whichever object is selected at
 * that moment. The dropdown's index is the index into the list, so the two have to be filled
 * together.
 */
#include "framework/adjustment/AdjustmentPanel.h"

namespace Templates::Shared::UI::Scripts {

void AdjustmentPanel::Describe(Fields& fields) {
    fields("transformDropdown", transformDropdown);
    fields("transformAdjuster", transformAdjuster);
    fields("freezeButton", freezeButton);
    fields("startAnimationButton", startAnimationButton);
}

void AdjustmentPanel::Awake() {
    Utils::CheckObject(transformDropdown, "transformDropdown");
    Utils::CheckObject(transformAdjuster, "transformAdjuster");
    Utils::CheckObject(freezeButton, "freezeButton");
    Utils::CheckObject(startAnimationButton, "startAnimationButton");
}

// Can be called again with another list. The handlers are bound on the first call alone, as a
// second binding could apply each edit twice. The list and the dropdown have to be ready before
// the current object is looked up.
void AdjustmentPanel::Initialize(std::vector<Ref<SceneObject>> transforms, std::vector<float> scales) {
    _transforms = std::move(transforms);
    _scales = std::move(scales);
    FillDropdown();
    if (!std::exchange(_isBound, true)) BindHandlers();
    EditCurrentTransform();
}

void AdjustmentPanel::FillDropdown() {
    std::vector<std::string> names;
    // A missing entry still gets an option, with an empty name, to keep the indices equal. With A,
    // a missing entry and B, option 2 is B in both lists.
    for (const Ref<SceneObject>& transform : _transforms) names.push_back(transform ? transform->Name() : "");
    transformDropdown->SetOptions(std::move(names));
}

void AdjustmentPanel::BindHandlers() {
    transformDropdown->onValueChanged.Add(this, &AdjustmentPanel::EditCurrentTransform);
    // The object is looked up on each change and not captured, so the handlers outlast a new
    // selection or list. A missing entry ignores the edit.
    transformAdjuster->PositionChanged.Add(this, [this](Vec3 position) {
        if (const auto transform = CurrentTransform()) transform->SetLocalPosition(position);
    });
    transformAdjuster->RotationChanged.Add(this, [this](Vec3 degrees) {
        if (const auto transform = CurrentTransform()) transform->SetLocalRotation(Euler(degrees));
    });
    transformAdjuster->ScaleChanged.Add(this, [this](Vec3 scale) {
        if (const auto transform = CurrentTransform()) transform->SetLocalScale(scale);
    });
}

Ref<SceneObject> AdjustmentPanel::CurrentTransform() const {
    if (_transforms.empty()) return nullptr;
    return At(_transforms, transformDropdown->Value(), "the transforms to adjust");
}

// For a missing entry the adjuster keeps showing the previous values, but listeners are still
// told, with an empty reference. They also hear of the selection that Initialize makes.
void AdjustmentPanel::EditCurrentTransform() {
    transformAdjuster->Initialize(CurrentTransform(), _scales);
    NewTransformSelected(CurrentTransform());
}

void AdjustmentPanel::ShowAnimationButtons(bool show) {
    freezeButton->Owner().SetActive(show);
    startAnimationButton->Owner().SetActive(show);
}

// Empties both buttons at once. To replace the action of one, add the other's again.
void AdjustmentPanel::ClearAnimationListeners() {
    freezeButton->onClick.Clear();
    startAnimationButton->onClick.Clear();
}

}  // namespace Templates::Shared::UI::Scripts
