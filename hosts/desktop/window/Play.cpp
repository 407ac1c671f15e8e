/*
 * Runs the phone in a window in real time. Each turn of the loop measures the time since the last,
 * passes on the input, runs and shows one frame, and reports how long the work took, from which
 * the size of later frames is chosen. It then sleeps for what is left of the frame's time.
 */
#include "hosts/desktop/window/Play.h"

#include <thread>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "hosts/desktop/window/Controls.h"
#include "hosts/desktop/window/Mixer.h"
#include "hosts/desktop/window/PictureScale.h"
#include "shell/NativeMessageHandler.h"

namespace Desktop {
namespace {

using namespace Engine;
using std::chrono::steady_clock;

/// After a hitch the phone falls behind the wall clock, rather than leap.
constexpr std::chrono::nanoseconds LongestStep = std::chrono::milliseconds(100);

float InSeconds(std::chrono::nanoseconds duration) {
    return std::chrono::duration<float>(duration).count();
}

void DrawFrame(Host& host, Window& window, std::chrono::nanoseconds step, const PictureScale& scale) {
    Graphics& graphics = Global<Graphics>();
    // The size and edges are asked for before the host runs, since that run draws the frame read
    // below.
    graphics.RequestFrame(scale.Apply(window.PictureSize()), scale.Edges());
    host.RunFrame(step);
    if (graphics.Frame().bytes.empty()) throw GraphicsError("The screen cannot be drawn");
    window.Show(graphics.Frame());
}

}  // namespace

void PlayInWindow(const HostOptions& options) {
    Host host(options);
    Window window(fmt::format("Orvane AR - {}", Controls::Summary).c_str(), host.Phone().screen.Size());
    // Made after the host and the window, and so destroyed before them: it unplugs itself while
    // the speaker still exists and closes while SDL still runs.
    Mixer mixer(host.Phone().speaker);
    Controls controls(host, window);
    PictureScale scale;

    const auto hasEnded = [&] {
        return controls.WantsToQuit() ||
               host.TakeMessage(Main::Scripts::NativeMessageHandler::NATIVE_COMMUNICATION_BRIDGE_APP_EXIT);
    };
    const auto opened = steady_clock::now();
    for (auto last = opened; !hasEnded();) {
        const auto start = steady_clock::now();
        // After a hitch of 250 ms the phone moves on by 100 ms only, and the other 150 are
        // dropped, because the last time has already been set to this start.
        const auto step = std::min(start - std::exchange(last, start), LongestStep);
        controls.Update(InSeconds(step));
        DrawFrame(host, window, step, scale);
        // Measured before the sleep, so that waiting does not pass for work.
        scale.Observe(InSeconds(steady_clock::now() - start));
        // A frame that took too long is not followed by any sleep.
        std::this_thread::sleep_until(start + Host::FrameTime);
    }
    Log::Info("The window showed {:.1f} frames a second",
              static_cast<float>(host.Times().Count()) / InSeconds(steady_clock::now() - opened));
}

}  // namespace Desktop
