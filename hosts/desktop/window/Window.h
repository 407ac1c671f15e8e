#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/ui/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Desktop {

/// A resizable window that shows the phone's screen, as large as fits and with black bars around it. SDL runs for as
/// long as it lives. Throws `Engine::Error` when SDL fails.
class Window {
public:
    static bool HasDisplay();

    Window(const char* title, glm::ivec2 screenSize);

    /// The size at which the screen is shown, in the display's pixels.
    glm::ivec2 PictureSize() const;
    /// The point of the phone's screen that is shown at that point of the window; it may lie beyond the screen.
    Engine::Vec2 ToScreen(int x, int y) const;
    Engine::Vec2 ScreenSize() const { return _screenSize; }

    void MovePointer(glm::ivec2 inWindow) const;

    /// `picture` is the whole screen, at any size.
    void Show(const Engine::Bitmap& picture);

private:
    struct Video {
        Video();
        ~Video();
    };

    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };

    /// Where the screen is shown, in the window's coordinates, whose y runs down.
    Engine::Rect Letterbox() const;

    Video _video;
    Engine::Vec2 _screenSize;
    std::unique_ptr<SDL_Window, Closer> _window;
    std::unique_ptr<SDL_Renderer, Closer> _renderer;
    std::unique_ptr<SDL_Texture, Closer> _texture;
    glm::ivec2 _textureSize{0};
};

}  // namespace Desktop
