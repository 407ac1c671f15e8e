#pragma once

#include "sim/plaza/Locations.h"
#include "sps/binding/CameraPoseHandler.h"
#include "sps/tracking/SPSLocationHandler.h"
#include "sps/tracking/SPSTracking.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {

using namespace Orvane::Kelo::SPS;

inline constexpr const Sim::Plaza::Location& Fountain = Sim::Plaza::Locations[0];
inline constexpr const Sim::Plaza::Location& Gate = Sim::Plaza::Locations[1];

/// The arguments of one pose callback: by default the location stands where the camera does, at the origin.
struct NativeEstimate {
    const char* location = "Fountain";
    int inliers = 100;
    std::vector<float> position{0, 0, 0};
    std::vector<float> quaternion{0, 1, 0, 0};
    std::vector<float> transform{0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool isValid = true;
    /// The indices of the matched database cameras are left out, whatever their count.
    int cameraPoses = 0;

    void Deliver() const {
        CameraPoseHandler::OnCameraPoseEstimation(position.data(), quaternion.data(), 300, 200, inliers, nullptr,
                                                  cameraPoses, transform.data(), location, isValid, 0);
    }
};

/// A bare template with the shipped positioning settings, on the real native library.
class PositioningFixture : public RuntimeTest {
protected:
    /// Lays `patch` over the shipped settings, in a fresh runtime.
    void UseSettings(std::string_view patch) {
        WriteContent("Resources/Config/SPSConfigSettings.json", patch);
        Restart();
    }

    void Wake() {
        ClearLog();
        root = Build(R"({ "name": "Template", "components": {
            "OrvaneARMain": {}, "KeloMain": { "platformLogs": false },
            "SPSFeature": { "androidConfigSettings": "Config/SPSConfigSettings" }, "SPSTracking": {} } })");
        feature = root->GetComponent<SPSFeature>();
        tracking = root->GetComponent<SPSTracking>();
    }

    void Start() {
        Wake();
        FinishStartUp();
        TakeModelWarnings(2);
    }

    void FinishStartUp() {
        const auto hasSentConfiguration = Matches(Contains(StartsWith("SPSConfigBindingService: JSON: ")));
        EXPECT_TRUE(WaitUntil([&] { return tracking->ARTracking() && hasSentConfiguration(Logged()); }));
    }

    void TakeModelWarnings(int count) {
        EXPECT_THAT(TakeProblems(), AllOf(SizeIs(count), Each(StartsWith("warning: Registering Model {"))));
    }

    bool TracksWithin(double seconds) {
        Frames();
        return WaitUntil([&] { return tracking->IsTracking(); }, seconds);
    }

    SPSLocationHandler& Handler() { return feature->GetCurrentSPSLocationHandler(); }
    Ref<SceneObject> Anchor() { return Handler().GetLocalizedSceneObject(); }

    /// Where the location truly is in the scene.
    Pose TruePose(const Sim::Plaza::Location& location) {
        return Phone().ar.session.Origin().Inverse() * Pose{location.position, Euler(0, location.yaw, 0)};
    }

    Ref<SceneObject> root;
    Ref<SPSFeature> feature;
    Ref<SPSTracking> tracking;
};

}  // namespace Tests
