/*
 * Sends 200 numbered strings to an object from a second thread while the test's own thread waits
 * for them to arrive. The count shows that none is lost, and the sorted numbers show that the
 * sending order is kept.
 */
#include <thread>

#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

struct Receiver : Component {
    bool OnHostCall(std::string_view, const std::string& argument) override {
        heard.push_back(std::stoi(argument));
        return true;
    }
    std::vector<int> heard;
};

using RuntimeThreads = RuntimeTest;

TEST_F(RuntimeThreads, StringsFromAnotherThreadArriveInOrder) {
    const Ref<Receiver> receiver = CreateObject("Receiver")->AddComponent<Receiver>();
    const std::jthread sender([this] {
        for (int i = 0; i < 200; ++i) Host().Runtime().SendToObject("Receiver", "Hear", std::to_string(i));
    });
    ASSERT_TRUE(WaitUntil([&] { return receiver->heard.size() == 200; }, 1e6));
    EXPECT_TRUE(std::ranges::is_sorted(receiver->heard));
}

}  // namespace
}  // namespace Tests
