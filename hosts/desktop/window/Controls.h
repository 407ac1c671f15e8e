#pragma once

#include "hosts/desktop/Host.h"
#include "hosts/desktop/window/Window.h"

union SDL_Event;

namespace Desktop {

/// Works the phone with the mouse and the keyboard.
class Controls {
public:
    static constexpr char Summary[] = "right-drag, arrows: turn | WASD: walk | click: touch | Esc: back";

    Controls(Host& host, const Window& window) : _host(host), _window(window) {}

    /// Passes on what has happened in the last `seconds`.
    void Update(float seconds);
    /// Whether the window was asked to close.
    bool WantsToQuit() const { return _wantsToQuit; }

private:
    void Handle(const SDL_Event& event);
    void Touch(Engine::TouchPhase phase, int x, int y);
    void HoldView(bool isHeld, int x, int y);
    void DragView(int right, int down);
    void PressKey(int keyCode, bool isRepeat);
    void SetFocused(bool isFocused);
    void SteerByKeys(float seconds);

    Host& _host;
    const Window& _window;
    /// While it is on the screen.
    std::optional<Engine::Vec2> _finger;
    /// Where in the window the right button went down, while it is.
    std::optional<glm::ivec2> _viewGrip;
    bool _wantsToQuit = false;
};

}  // namespace Desktop
