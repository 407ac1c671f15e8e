/*
 * Binds the dialog's objects to named fields and, on waking, checks the three buttons, which the
 * inline methods in the header dereference without a test.
 */
#include "framework/ui/ConfirmationModal.h"

namespace Templates::Shared {

void ConfirmationModal::Describe(Fields& fields) {
    fields("exitQuitButton", exitQuitButton);
    fields("exitRestartButton", exitRestartButton);
    fields("exitCancelButton", exitCancelButton);
    fields("blackScreen", blackScreen);
}

void ConfirmationModal::Awake() {
    Utils::CheckObject(exitQuitButton, "exitQuitButton");
    Utils::CheckObject(exitRestartButton, "exitRestartButton");
    Utils::CheckObject(exitCancelButton, "exitCancelButton");
}

}  // namespace Templates::Shared
