// orvane-window: the desktop host's runs that have no script. orvane-host starts it, with its own arguments.

#include <random>

#include "engine/core/Log.h"
#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/window/Play.h"
#include "shell/Module.h"

namespace {

using namespace Desktop;
using namespace Engine;

/// The program is built somewhere below the source folder, which holds the tour.
Path FindTour() {
    constexpr char Tour[] = "visits/tour.visit";
    // Climbs from the program's folder towards the root. The root has no relative path, which ends
    // the loop; its parent is itself, so without that test the climb would never end.
    for (Path folder = ProgramFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (exists(folder / Tour)) return folder / Tour;
    }
    throw IoError(fmt::format("There is no display, and no {} to play in its stead", Tour));
}

void PlayTour(CommandLine commandLine) {
    commandLine.script = FindTour();
    Log::Info("There is no display, so {} is played", commandLine.script);

    const Path pictures = commandLine.host.phone.dataFolder / "tour";
    create_directories(pictures);
    // The folder has to exist before it can be entered. Relative paths used while the script plays
    // then lead into it.
    current_path(pictures);
    PlayScriptFile(commandLine);
    Log::Info("The tour's pictures are in {}", pictures.string());
}

void Run(const CommandLine& commandLine) {
    // A template's code on the command line makes the run a hosted one. It also decides what
    // happens without a display: the tour is played only when there is no code.
    const bool isHosted = !commandLine.host.templateCode.empty();
    if (!Window::HasDisplay()) {
        if (!isHosted) return PlayTour(commandLine);
        throw Error("There is no display to play on; --script needs none");
    }

    HostOptions options = commandLine.host;
    // Without a seed on the command line, each run draws a fresh one.
    options.seed = commandLine.seed.value_or(std::random_device()());
    options.firstScene = isHosted ? Main::Scripts::BootScene : Main::Scripts::StandaloneScene;
    PlayInWindow(options);
}

}  // namespace

int main(int argc, char** argv) {
    return RunProgram(argc, argv, Run);
}
