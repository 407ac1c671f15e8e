/*
 * Shows the phone's screen in an SDL window. One letterbox, worked out afresh from the window's
 * present size, serves both for drawing the picture and for turning pointer positions into points
 * of the screen, so the two agree after a resize. SDL's video is started first and shut down last.
 */
#include "hosts/desktop/window/Window.h"

#include <SDL.h>

namespace Desktop {
namespace {

using namespace Engine;

/// Of the desktop's height, at first.
constexpr float HeightShare = 0.9f;

template <class T>
T* Checked(T* made) {
    if (!made) throw Error(fmt::format("The window failed: {}", SDL_GetError()));
    return made;
}

bool StartVideo() {
    // Left to itself, SDL settles for a driver that shows nothing. The environment overrides each hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The picture comes as pixels, and SDL stays clear of the graphics context that draws them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

glm::ivec2 FirstSize(Vec2 screenSize) {
    // These bounds stand in when SDL cannot tell the real ones.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // For a screen of 1080 by 2400 on a desktop 1080 high, the share is 0.9 * 1080 / 2400 = 0.405,
    // which gives 437 by 972. It is never above half the screen's size.
    return glm::round(screenSize * std::min(HeightShare * static_cast<float>(desktop.h) / screenSize.y, 0.5f));
}

}  // namespace

bool Window::HasDisplay() {
    const bool hasStarted = StartVideo();
    // This shuts SDL down altogether, so the question must be asked before a window is made, not
    // while one is open.
    SDL_Quit();
    return hasStarted;
}

Window::Window(const char* title, glm::ivec2 screenSize) : _screenSize(screenSize) {
    const glm::ivec2 size = FirstSize(_screenSize);
    _window.reset(Checked(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_RESIZABLE)));
    SDL_SetWindowMinimumSize(_window.get(), screenSize.x / 10, screenSize.y / 10);
    _renderer.reset(Checked(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE)));
}

glm::ivec2 Window::PictureSize() const {
    return Letterbox().Size();
}

Vec2 Window::ToScreen(int x, int y) const {
    const Rect box = Letterbox();
    // The half takes the middle of the pixel. Shares outside 0 to 1 are kept, so that the caller
    // can tell a point beside the screen; y is turned over, since the screen's runs up.
    const Vec2 share = (Vec2(x, y) + 0.5f - box.min) / box.Size();
    return Vec2(share.x, 1 - share.y) * _screenSize;
}

void Window::MovePointer(glm::ivec2 inWindow) const {
    SDL_WarpMouseInWindow(_window.get(), inWindow.x, inWindow.y);
}

void Window::Show(const Bitmap& picture) {
    // The texture is kept from frame to frame and made anew only when the picture's size changes.
    if (picture.size != _textureSize) {
        _texture.reset(Checked(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                                 picture.size.x, picture.size.y)));
        _textureSize = picture.size;
    }

    // The picture's rows run up, and the window's down.
    void* pixels = nullptr;
    int pitch = 0;
    // When the texture cannot be locked, this picture is skipped and nothing new is presented.
    if (SDL_LockTexture(_texture.get(), nullptr, &pixels, &pitch) != 0) return;
    for (int y = 0; y < picture.size.y; ++y) {
        // In a picture of 100 rows, the texture's row 0 comes from row 99. Each call converts one
        // row, so the pitch given for the source does not matter.
        SDL_ConvertPixels(picture.size.x, 1, SDL_PIXELFORMAT_RGBA32, picture.Pixel(0, picture.size.y - 1 - y), pitch,
                          SDL_PIXELFORMAT_RGB888, static_cast<char*>(pixels) + std::ptrdiff_t{y} * pitch, pitch);
    }
    SDL_UnlockTexture(_texture.get());

    const glm::ivec2 corner = Letterbox().min, size = PictureSize();
    const SDL_Rect box{corner.x, corner.y, size.x, size.y};
    SDL_RenderClear(_renderer.get());
    SDL_RenderCopy(_renderer.get(), _texture.get(), nullptr, &box);
    SDL_RenderPresent(_renderer.get());
}

Rect Window::Letterbox() const {
    glm::ivec2 window;
    SDL_GetWindowSize(_window.get(), &window.x, &window.y);
    const Vec2 scales = Vec2(window) / _screenSize;
    // The smaller scale lets the whole screen fit: 1080 by 2160 in a window of 800 by 600 becomes
    // 300 by 600, with its corner at 250, 0. At least one pixel remains, as other methods divide
    // by this size.
    const Vec2 size = glm::max(glm::round(_screenSize * std::min(scales.x, scales.y)), 1.0f);
    return Rect::At(glm::floor((Vec2(window) - size) / 2.0f), size);
}

Window::Video::Video() {
    if (!StartVideo()) throw Error(fmt::format("There is no display: {}", SDL_GetError()));
}

Window::Video::~Video() {
    SDL_Quit();
}

// The members are destroyed in reverse order: texture, renderer, window, and then the video they
// depend on.
void Window::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::Closer::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Window::Closer::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

}  // namespace Desktop
