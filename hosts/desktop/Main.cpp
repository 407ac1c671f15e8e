// orvane-host: stands in for the host app and the phone. It plays scripts itself, and hands any other run over to
// orvane-window.

#include <cerrno>
#include <system_error>

#include <unistd.h>

#include "hosts/desktop/CommandLine.h"

int main(int argc, char** argv) {
    return Desktop::RunProgram(argc, argv, [argv](const Desktop::CommandLine& commandLine) {
        if (!commandLine.script.empty()) return PlayScriptFile(commandLine);

        const Engine::Path window = Desktop::ProgramFolder() / "orvane-window";
        ::execv(window.c_str(), argv);
        throw std::system_error(errno, std::generic_category(), window.string());
    });
}
