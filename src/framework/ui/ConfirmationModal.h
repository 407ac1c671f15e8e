/*
 * Passes presses of the dialog's buttons on to callbacks registered from outside, and switches its
 * objects on and off. It takes no decision itself: what quitting or restarting means lies with the
 * callbacks.
 */
#pragma once

#include <functional>

#include "engine/ui/controls/Button.h"
#include "framework/Prelude.h"

namespace Templates::Shared {

/// Asks whether to quit, to restart or to play on.
class ConfirmationModal final : public Component {
public:
    void Describe(Fields& fields) override;

    // A press does not close the dialog by itself; a callback that wants it gone calls this with
    // false.
    void Show(bool show) { Owner().SetActive(show); }
    void ShowRestart(bool show) { exitRestartButton->Owner().SetActive(show); }
    /// For good: it covers the experience's last moments.
    void ShowBlackScreen() { blackScreen->SetActive(true); }

    void AddQuitButtonListener(std::function<void()> action) { exitQuitButton->onClick.Add(this, std::move(action)); }
    void AddRestartButtonListener(std::function<void()> action) {
        exitRestartButton->onClick.Add(this, std::move(action));
    }
    void AddCancelButtonListener(std::function<void()> action) {
        exitCancelButton->onClick.Add(this, std::move(action));
    }

private:
    void Awake() override;

    Ref<Button> exitQuitButton;
    Ref<Button> exitRestartButton;
    Ref<Button> exitCancelButton;
    Ref<SceneObject> blackScreen;
};

}  // namespace Templates::Shared
