/*
 * Turns the arguments of a desktop host into a CommandLine, calls the host's own function with it
 * and maps the outcome to an exit code. DescribeArguments ties the options to fields of the
 * CommandLine, so parsing writes straight into it: defaults have to be set before, and paths are
 * made absolute after. PlayScriptFile is the run for a script, and fills in the seed and the first
 * scene itself.
 */
#include "hosts/desktop/CommandLine.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "hosts/desktop/script/Script.h"
#include "shell/Module.h"
#include "shell/NativeMessageHandler.h"

namespace Desktop {
namespace {

using Engine::Path;
using Main::Scripts::NativeMessageHandler;

// These values leave the process as its exit code, so their order is fixed: 0, 1, 2.
enum ExitCode { Success, Failure, WrongUsage };

constexpr char Controls[] =
    "With no arguments a window lists the games; with no display, a tour of them is played into pictures.\n\n"
    "In the window:\n"
    "  left button             a finger\n"
    "  right-drag, arrow keys  turn the phone\n"
    "  W A S D                 walk\n"
    "  Esc                     the back key\n"
    "When the window loses the focus, so does the app.";

// An empty XDG_DATA_HOME counts as unset. Without HOME as well, the folder lies under the working
// directory.
Path DefaultDataFolder() {
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return Path(dataHome) / "orvane";
    const char* const home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/orvane";
}

// The flush that endl brings lets a program at the other end of a pipe read each line at once, not
// only when a buffer is full.
void PrintLine(std::string_view line) {
    std::cout << line << std::endl;
}

std::vector<std::string> TemplateCodes() {
    const std::string_view codes[] = {NativeMessageHandler::SNAP_QUEST, NativeMessageHandler::DRIZZET,
                                      NativeMessageHandler::MORABY, NativeMessageHandler::LURK_FIND,
                                      NativeMessageHandler::TANDREL};
    return {std::begin(codes), std::end(codes)};
}

// The options hold references to the fields of `into`, which therefore has to outlive the parse.
void DescribeArguments(CLI::App& app, CommandLine& into) {
    Sim::PhoneSetup& phone = into.host.phone;
    // As a transform, the check also replaces a code typed in another case with the spelling from
    // the list.
    app.add_option("CODE", into.host.templateCode, "The template to ask for, as a host app would")
        ->transform(CLI::IsMember(TemplateCodes(), CLI::ignore_case));
    app.add_option("--script", into.script, "Play a script with no window; - is standard input")
        ->check((CLI::ExistingFile | CLI::IsMember({"-"})).description(""))
        ->type_name("FILE");
    // The default shown in the help is read from the field at this moment, so it must already be
    // filled in.
    app.add_option("--data", phone.dataFolder, "The persistent data, cache and preferences")
        ->capture_default_str()
        ->type_name("DIR");
    app.add_option("--content", phone.contentOverlay, "A folder to lay over the app archive")
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    app.add_option("--seed", into.seed, "The random seed: by default 1 for a script, otherwise a fresh one")
        ->type_name("N");
    app.footer(Controls);
}

}  // namespace

int RunProgram(int argc, char** argv, const std::function<void(const CommandLine&)>& run) {
    CommandLine commandLine{{.phone = {.dataFolder = DefaultDataFolder()}, .print = PrintLine}};
    CLI::App app("Plays Orvane AR on a simulated phone.", "orvane-host");
    DescribeArguments(app, commandLine);

    try {
        app.parse(argc, argv);
        Sim::PhoneSetup& phone = commandLine.host.phone;
        phone.appFolder = ProgramFolder();
        phone.dataFolder = absolute(phone.dataFolder);
        // An empty path means that no overlay was given, and has to stay empty to keep saying so.
        if (!phone.contentOverlay.empty()) phone.contentOverlay = absolute(phone.contentOverlay);
        run(commandLine);
        return Success;
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError too. For that exit gives 0 after printing the
        // text; its other codes are all folded into 2.
        return app.exit(error) == 0 ? Success : WrongUsage;
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return Failure;
    }
}

void PlayScriptFile(const CommandLine& commandLine) {
    const bool isStandardInput = commandLine.script == "-";
    std::ifstream file;
    if (!isStandardInput) file.open(commandLine.script);
    // For standard input the file was never opened, which leaves the stream good, so only a failed
    // open gets here.
    if (!file) throw Engine::IoError(commandLine.script + " cannot be read");

    HostOptions options = commandLine.host;
    options.seed = commandLine.seed.value_or(1);
    options.firstScene = Main::Scripts::BootScene;
    Host host(options);
    PlayScript(host, isStandardInput ? std::cin : file);
}

}  // namespace Desktop
