#pragma once

#include <functional>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/Prelude.h"

namespace Templates::Shared {

/// An experience's first screen: its title, how to play, and the start button.
class StartPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(std::string_view title, std::string_view instructions);
    void Show(bool show) { Owner().SetActive(show); }
    void ShowStartButton(bool show) { startButton->Owner().SetActive(show); }
    void AddStartButtonListener(std::function<void()> action) { startButton->onClick.Add(this, std::move(action)); }

private:
    void Awake() override;

    Ref<Button> startButton;
    Ref<Label> titleText;
    Ref<Label> instructionsText;
};

}  // namespace Templates::Shared
