#pragma once

#include <functional>

#include "framework/Prelude.h"

namespace Templates::Shared {

/// The root component of a template, and its contract with whoever launched it. The launcher sets the callbacks
/// and the parameters after the template has woken and before it starts.
class AbstractApplication : public Component {
public:
    /// The template is over and may be destroyed.
    std::function<void()> AppFinished;
    /// The template's AR session is up.
    std::function<void()> AppReady;
    std::string Params;

    void OnAppFinished(std::function<void()> action) { AppFinished = std::move(action); }
    void OnAppReady(std::function<void()> action) { AppReady = std::move(action); }
    virtual void SetParameters(std::string parameters) { Params = std::move(parameters); }

    /// Leaves in good order, and ends by calling `AppFinished`.
    virtual void QuitTemplate() = 0;

protected:
    virtual void ApplicationUpdate() {}

private:
    /// The back key finishes the template at once, without `QuitTemplate`.
    void Update() final;
};

}  // namespace Templates::Shared
