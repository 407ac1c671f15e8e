// orvane-host: stands in for the host app and the phone.

#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "hosts/desktop/script/Script.h"
#include "shell/Module.h"

namespace {

using namespace Desktop;

enum ExitCode { Success, Failure, WrongUsage };

Engine::Path DefaultDataFolder() {
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return Engine::Path(dataHome) / "orvane";
    const char* const home = std::getenv("HOME");
    return Engine::Path(home ? home : ".") / ".local/share/orvane";
}

void PrintLine(std::string_view line) {
    std::cout << line << std::endl;
}

void PlayScriptFile(HostOptions options, const std::string& script) {
    options.firstScene = Main::Scripts::BootScene;
    Host host(options);
    std::ifstream file;
    if (script != "-") file.open(script);
    PlayScript(host, script == "-" ? std::cin : file);
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options{.phone = {.dataFolder = DefaultDataFolder(), .appFolder = ProgramFolder()}, .print = PrintLine};
    std::string script;

    CLI::App app("Plays Orvane AR on a simulated phone.", "orvane-host");
    app.add_option("--script", script, "Play a script with no window; - is standard input")
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}))
        ->required();
    app.add_option("--data", options.phone.dataFolder, "The folder of the persistent data, cache and preferences");
    app.add_option("--content", options.phone.contentOverlay, "A folder to lay over the app archive")
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "The random seed");

    try {
        app.parse(argc, argv);
        PlayScriptFile(options, script);
        return Success;
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? Success : WrongUsage;
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return Failure;
    }
}
