/*
 * Opens a simulated webcam that paints its own pictures: eight colour bars, which move one pixel
 * to the left with each picture. The caller polls TakePicture, which paints when the count of
 * pictures, taken from the clock, has changed since the last call.
 */
#include "sim/phone/PhoneWebcams.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/render/Bitmap.h"

namespace Sim {
namespace {

class ColorBars final : public Engine::WebcamStream {
public:
    explicit ColorBars(const Engine::Clock& clock) : _clock(clock), _start(clock.Monotonic()) {}

    bool TakePicture(Engine::Bitmap& picture) override {
        // Whole pictures since opening, rounded down: 100 ms gives 3. Like _lastTaken it starts at
        // 0, so the first thirtieth of a second has nothing to take. A slow caller skips to the
        // latest.
        const auto number = (_clock.Monotonic() - _start) * PhoneWebcams::PicturesPerSecond / std::chrono::seconds(1);
        if (std::exchange(_lastTaken, number) == number) return false;

        // Paint leaves the fourth byte alone, so alpha comes from this fill.
        if (picture.size != Size) picture = Engine::Bitmap(Size, {0, 0, 0, 1});
        for (int y = 0; y < Size.y; ++y) {
            for (int x = 0; x < Size.x; ++x) Paint(picture.Pixel(x, y), (x + number) / BarWidth);
        }
        return true;
    }

private:
    static constexpr glm::ivec2 Size{PhoneWebcams::Width, PhoneWebcams::Height};
    static constexpr int BarWidth = Size.x / 8;

    /// The three lowest bits of a bar's number are its red, green and blue.
    static void Paint(std::uint8_t* pixel, std::int64_t bar) {
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (bar >> channel) % 2 ? 255 : 0;
    }

    const Engine::Clock& _clock;
    std::chrono::nanoseconds _start;
    std::int64_t _lastTaken = 0;
};

}  // namespace

std::unique_ptr<Engine::WebcamStream> PhoneWebcams::Open(const std::string& name) {
    if (std::ranges::count(pluggedIn, name) == 0) throw Engine::IoError("There is no webcam named " + name);
    return std::make_unique<ColorBars>(_clock);
}

}  // namespace Sim
