/*
 * Switches between the start panel, the play overlay and the ending panel, and hands a round's
 * calls on to the overlay. Both play modes share one path that hides the two panels, while a reset
 * also clears the overlay and closes the confirmation. The round's total time is kept here, so
 * later clock updates need only the time left.
 */
#include "experiences/fennick/ui/FennickUI.h"

namespace Fennick::Scripts {

void FennickUI::Describe(Fields& fields) {
    LocalisedUI::Describe(fields);
    fields("gameUI", gameUI);
}

void FennickUI::Awake() {
    Utils::CheckObject(startPanel, "startPanel");
    Utils::CheckObject(gameUI, "gameUI");
    Utils::CheckObject(endingPanel, "endingPanel");
    Utils::CheckObject(confirmationModal, "confirmationModal");
    Utils::CheckObject(xButton, "xButton");
}

const std::string& FennickUI::SelectedLocationName() {
    // Updated only while the name is still empty, whereas the index below is updated on each call.
    if (LocalisedUI::SelectedLocationName().empty()) UpdateLocationName();
    return LocalisedUI::SelectedLocationName();
}

int FennickUI::SelectedLocationIndex() {
    UpdateLocationName();
    return LocalisedUI::SelectedLocationIndex();
}

void FennickUI::ResetToInitialState() {
    ShowStartPanel(true);
    gameUI->Reset();
    ShowGameUI(false);
    ShowEndingPanel(false);
    CloseConfirmation();
}

void FennickUI::LookupMode() {
    ShowGameUIAlone();
    gameUI->LookupMode();
}

void FennickUI::GameMode() {
    ShowGameUIAlone();
    gameUI->GameMode();
}

void FennickUI::ShowGameUIAlone() {
    ShowGameUI(true);
    ShowStartPanel(false);
    ShowEndingPanel(false);
}

void FennickUI::ResetTimer(float inTotalTime) {
    gameUI->ResetTimer(inTotalTime);
    _totalTime = inTotalTime;
}

void FennickUI::AddExitButtonListener(Action action) {
    // The new action wraps the one already there: after adding A and then B, leaving runs A first
    // and B second.
    exitApp = [earlier = std::move(exitApp), action = std::move(action)] {
        Invoke(earlier);
        Invoke(action);
    };
}

void FennickUI::OnXPressed() {
    Invoke(showModal);
    LocalisedUI::OnXPressed();
}

void FennickUI::OnExitCancelPressed() {
    CloseConfirmation();
    Invoke(hideModal);
}

}  // namespace Fennick::Scripts
