#include "framework/application/AbstractApplication.h"

#include "engine/platform/Input.h"

namespace Templates::Shared {

void AbstractApplication::Update() {
    // The back key is the visitor's last way out, so it works even when the game's own frame fails.
    Guarded("ApplicationUpdate", [this] { ApplicationUpdate(); });
    if (Input::WasPressed(Key::Escape) && AppFinished && IsAlive()) AppFinished();
}

}  // namespace Templates::Shared
