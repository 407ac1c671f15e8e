/*
 * Loads one packed file of two megabytes (2^21 bytes) from two tasks at a time, and ends the
 * runtime while pool work is under way. The fixture writes the packed file and switches the file
 * manager to packed assets, and each load test starts a first copy from a component. The outcome
 * is judged by the bytes of the loaded file and by the number of copy lines in the log.
 */
#include <latch>

#include "engine/tasks/ThreadPool.h"
#include "kelo/files/FileManager.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Orvane::Kelo::Core::FileManagement;

class FileThreads : public RuntimeTest {
protected:
    FileThreads() {
        WriteContent("Packed/Pack/big", bytes);
        FileManager::UsePackedAssets(true);
    }

    Ref<SceneObject> StartCopying() {
        const Ref<SceneObject> owner = CreateObject("Template");
        owner->AddComponent<Component>()->StartTask(FileManager::LoadFileAsync("Pack", "big", ""));
        return owner;
    }

    auto Copies() const {
        return std::ranges::count_if(Logged(), [](const std::string& line) { return line.starts_with("Copy And"); });
    }

    const std::string bytes = std::string(1 << 21, 'x');
};

TEST_F(FileThreads, TwoLoadsOfOneFileTakeTurns) {
    StartCopying();
    RunTask(FileManager::LoadFile("Pack", "big", ""));
    EXPECT_TRUE(ReadFile(FileManager::GetFilePath("Pack", "big", "")) == bytes);
    EXPECT_EQ(Copies(), 1);
}

TEST_F(FileThreads, ACopyOutlivesItsTemplateAndServesTheNext) {
    // The owner goes before the second load is awaited, so a single copy line means that the
    // second load used what the first had begun.
    DestroyImmediate(StartCopying());
    RunTask(FileManager::LoadFile("Pack", "big", ""));
    EXPECT_TRUE(ReadFile(FileManager::GetFilePath("Pack", "big", "")) == bytes);
    EXPECT_EQ(Copies(), 1);
}

TEST_F(FileThreads, TheRuntimeIsBusyWithPoolWorkAndWaitsForItAsItEnds) {
    std::latch begun(1);
    bool ended = false;
    StartCopying();
    std::ignore = Global<ThreadPool>().Run([&] {
        begun.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ended = true;
    });
    EXPECT_TRUE(Host().Runtime().IsBusy() || ended);
    // Without this wait the restart could come before the work has begun, and would then say
    // nothing about work that is running.
    begun.wait();
    Restart();
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace Tests
