#pragma once

#include "ar/OrvaneARMain.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {

/// A test with the bare root of a template: `OrvaneARMain` and what the test puts beside it.
class ARTest : public RuntimeTest {
protected:
    /// `features` is an object tree's "components".
    void BuildTemplate(std::string_view features = "{}") {
        Json tree = Json::Parse(R"({ "name": "Template", "components": { "OrvaneARMain": {} } })");
        tree.Merge(Json::Object({{"components", Json::Parse(features)}}));
        main = Build(tree.ToString())->GetComponent<Orvane::AR::OrvaneARMain>();
    }

    /// Runs the session's bring-up to its end, and gives the failures that it reported.
    std::vector<std::string> BringUp() {
        std::vector<std::string> failures;
        RunTask(main->Initialize([&](const std::string& error) { failures.push_back(error); }), 30);
        return failures;
    }

    void StartTracking(std::string_view features = "{}") {
        BuildTemplate(features);
        EXPECT_THAT(BringUp(), IsEmpty());
    }

    template <class T>
    T& Feature() {
        return *main->Owner().GetComponent<T>();
    }

    SceneObject& Eye() { return main->GetARCamera(Orvane::AR::ARCameraType::Default)->Owner(); }

    Ref<Orvane::AR::OrvaneARMain> main;
};

}  // namespace Tests
