#pragma once

#include "tests/support/LoopbackServer.h"
#include "tests/support/RuntimeTest.h"
#include "venue/Prelude.h"

namespace Tests {

using namespace Orvane::PlatformV2;

/// A test against a venue platform on loopback, which notes what the callbacks of its calls hear.
class VenueTest : public RuntimeTest {
protected:
    /// A component whose settings are `settings`, with the server as their "apiServer".
    template <class Feature>
    Ref<Feature> AddFrontEnd(std::string_view type, Json settings) {
        settings.Set("apiServer", server.Url());
        return Build(fmt::format(R"({{"name": "Api", "components": {{"{}": {{"settings": {}}}}}}})", type,
                                 settings.ToString()))
            ->GetComponent<Feature>();
    }

    /// Runs until a callback has been called, and some frames more. Gives the one thing that was heard.
    std::string Outcome() {
        EXPECT_TRUE(WaitUntil([this] { return !heard.empty(); }));
        Frames(2);
        EXPECT_THAT(heard, SizeIs(1));
        return Join(std::exchange(heard, {}), " | ");
    }

    /// "GET /path body" of the last request.
    std::string LastSent() const {
        const std::vector<ServedRequest> requests = server.Requests();
        if (requests.empty()) return "nothing";
        return std::string(
            Trim(fmt::format("{} {} {}", requests.back().method, requests.back().target, requests.back().body)));
    }

    /// Notes a record's id, or the length of a list.
    struct Success {
        void operator()(const auto& result) const {
            if constexpr (requires { result.size(); }) {
                heard.push_back(fmt::format("{} records", result.size()));
            } else {
                heard.push_back("record " + result.id);
            }
        }
        std::vector<std::string>& heard;
    };

    LoopbackServer server;
    std::vector<std::string> heard;
    const Success success{heard};
    const FailureCallback failure = [this](const std::string& error) { heard.push_back("failed: " + error); };
};

}  // namespace Tests
