#pragma once

#include "engine/ui/controls/InputField.h"
#include "experiences/common/Prelude.h"

namespace Fennick::Scripts {

using TextListener = std::function<void(const std::string& text)>;

/// The two ends of a range. An end that is edited past the other takes it along, as if that had been edited too.
class MinMaxInputField final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetValues(float min, float max);
    void AddMinListener(TextListener listener) { minInputField->onEndEdit.Add(this, std::move(listener)); }
    void AddMaxListener(TextListener listener) { maxInputField->onEndEdit.Add(this, std::move(listener)); }

private:
    void Awake() override;

    void KeepInOrder(InputField& other, const std::string& text);

    Ref<InputField> minInputField;
    Ref<InputField> maxInputField;
};

}  // namespace Fennick::Scripts
