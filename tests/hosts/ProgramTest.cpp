/*
 * Runs the built program as a separate process through the shell and judges it by its exit code,
 * its two output streams and the files it leaves. Each test has its own temporary folder, which
 * serves as working directory and data home. Display variables are removed, so results do not
 * depend on the desktop the tests run on.
 */
#include <sys/wait.h>

#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

/// Runs the real orvane-host, with no display.
class Program : public Test {
protected:
    int Run(std::string_view arguments, std::string_view input = "", const Path& from = Desktop::ProgramFolder()) {
        // The input is a real file, so a script can be read from standard input with "-" or by the
        // name "in".
        WriteFile(folder.Get() / "in", input);
        const int status = std::system(
            fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME=$PWD "
                        "'{}/orvane-host' {} <in >out 2>log",
                        folder.Get().string(), from.string(), arguments)
                .c_str());
        out = ReadFile(folder.Get() / "out").value();
        log = ReadFile(folder.Get() / "log").value();
        // A program ended by a signal has no exit code, and -1 matches none of the expected ones.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder folder;
    std::string out;
    std::string log;
};

TEST_F(Program, AScriptAnswersOnStandardOutputAndLogsOnStandardError) {
    EXPECT_EQ(Run("--script - --seed 7", "# A comment\nexpect ludra_ready\ncount Templates\nstats\n"), 0);
    EXPECT_THAT(out, MatchesRegex("ludra_ready\ncount Templates: 1\n"
                                  "stats frames=[0-9]+ mean_us=[0-9.]+ p99_us=[0-9.]+ objects=[0-9]+ rss_kb=[0-9]+\n"));
    EXPECT_THAT(log, MatchesRegex("(info: [^\n]*\n)+"));
    EXPECT_TRUE(is_directory(folder.Get() / "orvane/files"));
}

TEST_F(Program, AFailedLineEndsTheScriptWithItsNumber) {
    EXPECT_EQ(Run("--script in", "wait 0.1\n\ntap Nobody\ncount Templates\n"), 1);
    EXPECT_THAT(log, HasSubstr("error: line 3: there is no 'Nobody'\n"));
    EXPECT_EQ(out, "ludra_ready\n");
}

TEST_F(Program, WrongUsageIsExitCodeTwo) {
    for (const char* arguments : {"--what", "chess", "--script missing", "--content missing", "--seed many"}) {
        EXPECT_EQ(Run(arguments), 2) << arguments;
        // Usage errors go to the log alone, which keeps standard output free for answers.
        EXPECT_THAT(out, IsEmpty());
        EXPECT_THAT(log, Not(IsEmpty()));
    }
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_THAT(out, HasSubstr("right-drag"));
}

TEST_F(Program, ACodeIsAskedForOnceTheModuleIsReady) {
    WriteFile(folder.Get() / "venue/Resources/Prefabs/Tiny.json", "{}");
    WriteFile(folder.Get() / "venue/Scenes/Main.json",
              R"({"components": {"NativeMessageHandler": {"_drizzetPrefabName": "Tiny"}}})");
    // The code is given in capitals and arrives in small letters.
    EXPECT_EQ(Run("DRZZT --content venue --script -", "until drzzt\n"), 0) << log;

    // Without a script the same code needs a window, and that failure is 1, not the 2 of wrong
    // usage.
    EXPECT_EQ(Run("drzzt"), 1);
    EXPECT_THAT(log, HasSubstr("error: There is no display"));
}

TEST_F(Program, WithNoDisplayTheTourIsPlayedIntoPictures) {
    // The copy sits two levels below the folder that holds visits, because the tour is looked up
    // from the program's own place. With neither script nor display, it is played by default.
    const Path bin = folder.Get() / "build/bin";
    create_directories(bin);
    for (const char* file : {"orvane-host", "orvane-window", "orvane.zip"}) {
        copy_file(Desktop::ProgramFolder() / file, bin / file);
    }
    WriteFile(folder.Get() / "visits/tour.visit", "expect ludra_ready\nshot first.png\n");

    EXPECT_EQ(Run("--data kept", "", bin), 0);
    EXPECT_THAT(log, HasSubstr("pictures are in " + (folder.Get() / "kept/tour").string()));
    EXPECT_TRUE(exists(folder.Get() / "kept/tour/first.png"));
}

}  // namespace
}  // namespace Tests
