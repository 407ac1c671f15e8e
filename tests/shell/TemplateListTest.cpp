/*
 * Runs the standalone scene, in which a list of buttons takes the host's place, and goes from the
 * list to a template and back. The fixture writes a list of three entries, one of them inactive
 * and one whose prefab has no application, then restarts into that scene.
 */
#include "framework/application/AbstractApplication.h"
#include "shell/Module.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

class ListedGame final : public Templates::Shared::AbstractApplication {
    // Does nothing, so the back key has to bring the list back without help from the template.
    void QuitTemplate() override {}
};

class TemplateList : public RuntimeTest {
protected:
    TemplateList() {
        WriteContent("Resources/Prefabs/Listed.json", R"({"components": {"ListedGame": {}}})");
        WriteContent("Resources/Prefabs/Hollow.json", "{}");
        WriteContent("Resources/Prefabs/Shell/TemplateList.json", R"({"components": {"TemplateManager": {"_templates": [
            {"name": "Hidden", "active": false, "experienceStartPrefabName": "Hollow"},
            {"name": "Game", "active": true, "experienceStartPrefabName": "Listed"},
            {"name": "Empty", "active": true, "experienceStartPrefabName": "Hollow"}]}}})");
        Restart(Main::Scripts::StandaloneScene);
        Global<TypeRegistry>().Add<ListedGame>();
        // The permission is withdrawn before the first frame, so that the scene's request for it
        // can be observed.
        Phone().permissions.Set(Permissions::Camera, false);
        Frames();
    }

    static bool IsListShown() { return FindObject("TemplateButtons") && FindObject("ListCamera"); }
    static int RunningCount() { return FindObject("Templates")->ChildCount(); }
};

TEST_F(TemplateList, AButtonRunsItsTemplateAndTheBackKeyReturns) {
    EXPECT_FALSE(FindObject("Hidden"));
    EXPECT_THAT(Phone().permissions.requested, ElementsAre(Permissions::Camera));

    // The second visit shows that the first return left the list usable and removed the finished
    // template.
    for (int visit = 0; visit < 2; ++visit) {
        Play("check Game Game\ntap Game");
        EXPECT_EQ(FindComponent<ListedGame>()->Owner().Name(), "Game");
        EXPECT_FALSE(FindObject("TemplateButtons") || FindObject("ListCamera"));

        Play("wait 0.1\nback");
        EXPECT_TRUE(IsListShown());
        EXPECT_EQ(RunningCount(), 0);
    }
    // In the standalone scene no protocol words are sent, even when a template starts and ends.
    EXPECT_THAT(output, IsEmpty());
}

TEST_F(TemplateList, ATreeWithoutAnApplicationIsAnErrorAndTheListStays) {
    Play("tap Empty");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Unable to Find Template Application!")));
    EXPECT_TRUE(IsListShown());
    // The tree that was built for the failed entry stays under Templates, next to a list that is
    // still shown.
    EXPECT_EQ(RunningCount(), 1);
}

}  // namespace
}  // namespace Tests
