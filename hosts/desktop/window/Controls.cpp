/*
 * Turns the mouse and keyboard into touches, keys and movements of the phone. Every update first
 * empties SDL's queue of events and then steers by the keys that are held down. Two optional
 * values carry state from one event to the next: the finger, set while the left button's touch
 * lasts, and the grip, set while the right button turns the view.
 */
#include "hosts/desktop/window/Controls.h"

#include <SDL.h>

#include "engine/ui/UiInput.h"

namespace Desktop {
namespace {

using namespace Engine;

constexpr float DegreesPerSecond = 70;
/// For a drag as long as the picture is tall.
constexpr float DegreesPerDrag = 120;
/// Metres a second: slower than what the module takes for a drifting camera.
constexpr float WalkingSpeed = 1.3f;

/// -1, 0 or 1.
float KeyAxis(SDL_Scancode less, SDL_Scancode more) {
    const Uint8* const isDown = SDL_GetKeyboardState(nullptr);
    // Both keys held cancel out to 0.
    return static_cast<float>(isDown[more] - isDown[less]);
}

}  // namespace

void Controls::Update(float seconds) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Polling has also brought SDL's table of held keys up to date, so the steering comes after
    // it.
    SteerByKeys(seconds);
}

void Controls::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _wantsToQuit = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& click = event.button;
            const bool isDown = click.state == SDL_PRESSED;
            if (click.button == SDL_BUTTON_LEFT)
                Touch(isDown ? TouchPhase::Began : TouchPhase::Ended, click.x, click.y);
            if (click.button == SDL_BUTTON_RIGHT) HoldView(isDown, click.x, click.y);
            break;
        }
        case SDL_MOUSEMOTION:
            // Sent for every motion; Touch drops it while no finger is down.
            Touch(TouchPhase::Moved, event.motion.x, event.motion.y);
            if (_viewGrip) DragView(event.motion.xrel, event.motion.yrel);
            break;
        case SDL_KEYDOWN: PressKey(event.key.keysym.sym, event.key.repeat); break;
        case SDL_TEXTINPUT: _host.Phone().input.Push(TextEvent{event.text.text}); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(false);
            break;
    }
}

void Controls::Touch(TouchPhase phase, int x, int y) {
    const Vec2 point = _window.ToScreen(x, y);
    // The last point inside is one less than the size: on a screen 1080 wide, x stays within 0 and
    // 1079.
    const Vec2 onScreen = glm::clamp(point, Vec2(0), _window.ScreenSize() - 1.0f);
    // A touch must begin on the screen, but one under way goes on along the edge when the pointer
    // leaves, so its release is not lost.
    const bool counts = phase == TouchPhase::Began ? point == onScreen : _finger.has_value();
    if (!counts) return;
    _finger = phase == TouchPhase::Ended ? std::nullopt : std::optional(onScreen);
    _host.Phone().input.Push(TouchEvent{0, phase, onScreen});
}

/// The pointer goes back to where the drag began, so that one hand can aim and then press the button it was on.
void Controls::HoldView(bool isHeld, int x, int y) {
    if (!isHeld && _viewGrip) _window.MovePointer(*_viewGrip);
    _viewGrip = isHeld ? std::optional(glm::ivec2(x, y)) : std::nullopt;
}

void Controls::DragView(int right, int down) {
    // On a picture 600 pixels tall, dragging 300 to the right turns the phone by 300 * 120 / 600 =
    // 60 degrees. The window's y runs down, hence the minus.
    const Vec2 degrees = Vec2(right, -down) * DegreesPerDrag / static_cast<float>(_window.PictureSize().y);
    _host.Phone().body.Turn(degrees.x, degrees.y);
}

void Controls::PressKey(int keyCode, bool isRepeat) {
    Sim::PhoneInput& input = _host.Phone().input;
    // Backspace goes on while held; the keys below count once for each press.
    if (keyCode == SDLK_BACKSPACE) input.Push(Key::Backspace);
    if (isRepeat) return;
    if (keyCode == SDLK_ESCAPE) input.Push(Key::Escape);
    if (keyCode == SDLK_RETURN || keyCode == SDLK_KP_ENTER) input.Push(Key::Enter);
}

void Controls::SetFocused(bool isFocused) {
    _host.Runtime().SetFocused(isFocused);
    if (!isFocused && _finger) {
        // The finger is emptied as the touch is canceled, so a motion or release that comes later
        // is ignored until the next press.
        _host.Phone().input.Push(TouchEvent{0, TouchPhase::Canceled, *std::exchange(_finger, std::nullopt)});
    }
}

void Controls::SteerByKeys(float seconds) {
    // While a text is edited, letters such as W belong to it and must not walk the phone.
    if (Global<UiInput>().IsEditing()) return;
    Sim::PhoneBody& body = _host.Phone().body;

    const float degrees = DegreesPerSecond * seconds;
    body.Turn(KeyAxis(SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT) * degrees,
              KeyAxis(SDL_SCANCODE_DOWN, SDL_SCANCODE_UP) * degrees);

    const Vec3 way{KeyAxis(SDL_SCANCODE_A, SDL_SCANCODE_D), 0, KeyAxis(SDL_SCANCODE_S, SDL_SCANCODE_W)};
    // Normalized, so that walking diagonally is no faster than straight: in 0.05 seconds either
    // covers 0.065 metres.
    const Vec3 step = Normalized(way) * WalkingSpeed * seconds;
    body.Walk(step.x, step.z);
}

}  // namespace Desktop
