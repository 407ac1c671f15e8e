/*
 * Fills in the title and the instructions; showing the panel and answering the start button are
 * left to the inline methods in the header.
 */
#include "framework/ui/StartPanel.h"

namespace Templates::Shared {

void StartPanel::Describe(Fields& fields) {
    fields("startButton", startButton);
    fields("titleText", titleText);
    fields("instructionsText", instructionsText);
}

void StartPanel::Initialize(std::string_view title, std::string_view instructions) {
    titleText->SetText(title);
    instructionsText->SetText(instructions);
}

void StartPanel::Awake() {
    Utils::CheckObject(startButton, "startButton");
}

}  // namespace Templates::Shared
