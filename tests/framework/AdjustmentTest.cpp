/*
 * Works the adjustment panel by touch and checks how its buttons, fields and link change the
 * position, rotation and scale of the selected object. SetUp gives it a crate, a barrel and an
 * empty entry to choose from, with the crate selected first. Controls that share a name are found
 * by path and renamed for the length of one scripted line.
 */
#include "framework/adjustment/AdjustmentPanel.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using Templates::Shared::UI::Scripts::AdjustmentPanel;

/// The shipped panel, worked by touches. Controls that it has several of are named by their path: "Scale/X/Plus".
class AdjustmentTest : public RuntimeTest {
protected:
    void SetUp() override {
        panel = Build(R"({"components": {"Canvas": {}}, "children": [{"prefab": "Prefabs/UI/AdjustmentPanel"}]})")
                    ->GetComponentInChildren<AdjustmentPanel>();
        crate = Build(R"({"name": "Crate", "position": [1, 2, 3], "rotation": [-90, 0, 0]})");
        barrel = Build(R"({"name": "Barrel", "scale": [3, 4, 5]})");
        // The null entry is a valid choice that moves nothing. The three numbers are the step
        // sizes that the step button goes through.
        panel->Initialize({crate, barrel, nullptr}, {0.5f, 1, 10});
        Frames();
    }

    SceneObject& Part(std::string_view path) {
        Ref<SceneObject> part = panel->Owner();
        for (const std::string_view name : Split(path, '/')) part = part->Find(name);
        return *part;
    }

    /// Plays a line in which "It" is that control.
    void Work(std::string_view path, std::string_view line) {
        // The script finds controls by name alone, and names such as "Plus" occur in several rows.
        // The part is called "It" while the line plays and then gets its name back, so later paths
        // still lead to it.
        SceneObject& part = Part(path);
        const std::string name = part.Name();
        part.SetName("It");
        Play(line);
        part.SetName(name);
    }

    std::string Shown(std::string_view path) { return Part(path).GetComponentInChildren<Label>()->Text(); }

    Ref<AdjustmentPanel> panel;
    Ref<SceneObject> crate, barrel;
};

TEST_F(AdjustmentTest, TheButtonsMoveByAStepThatGoesRound) {
    // From 1 the steps 0.5, 1 and 10 give 1.5, 2.5 and 12.5, and then 0.5 comes round again for
    // 13. The fourth press of the step button leaves the step at 1.
    for (const float expected : {1.5f, 2.5f, 12.5f, 13.0f}) {
        Work("Position/X/Plus", "tap It");
        EXPECT_EQ(crate->LocalPosition(), Vec3(expected, 2, 3));
        Work("Position/Step", "tap It");
    }
    EXPECT_EQ(Shown("Position/Step"), "1");
    Work("Position/Z/Minus", "tap It");
    EXPECT_EQ(crate->LocalPosition(), Vec3(13, 2, 2));
}

TEST_F(AdjustmentTest, OnlyASubmittedNumberIsTaken) {
    // The crate was built with -90 degrees, which the field shows as 270.
    EXPECT_EQ(Shown("Rotation/X/Field"), "270");
    Work("Rotation/X/Field", "type It 0");
    Work("Rotation/Y/Field", "type It 90");
    Work("Rotation/Y/Field", "type It abc");
    EXPECT_EQ(Shown("Rotation/Y/Field"), "90");

    Work("Rotation/Y/Field", "tap It");
    // This text is typed but never submitted; the tap elsewhere drops it and 90 stays.
    Phone().input.Push(TextEvent{"45"});
    Play("wait 0.1\ntap 540 2300");
    EXPECT_EQ(Shown("Rotation/Y/Field"), "90");
    EXPECT_THAT(crate->Forward(), IsNear(Axis::Right, 1e-4));
}

TEST_F(AdjustmentTest, AnotherSelectionStartsAfreshAndIsChangedOnce) {
    std::vector<Ref<SceneObject>> selected;
    panel->NewTransformSelected.Add(panel.Get(), [&](Ref<SceneObject> object) { selected.push_back(object); });
    panel->Initialize({crate, barrel, nullptr}, {0.5f});
    EXPECT_FALSE(Part("Position/Link").IsActive());

    Work("Scale/Link", "tap It");
    Work("Scale/X/Field", "type It 2");
    EXPECT_FALSE(Part("Scale/Y").IsActive());

    // The link was on for the crate and has to be off for the barrel, so that the press changes Y
    // alone, from 4 to 4.5.
    Play("tap Selection\ntap Option1\ncheck Selection Barrel");
    Work("Scale/Y/Plus", "tap It");
    // With the empty entry selected, the same press must not reach the barrel again.
    Play("tap Selection\ntap Option2");
    Work("Scale/Y/Plus", "tap It");

    EXPECT_EQ(crate->LocalScale(), Vec3(2));
    EXPECT_EQ(barrel->LocalScale(), Vec3(3, 4.5f, 5));
    EXPECT_THAT(selected, ElementsAre(crate, barrel, Ref<SceneObject>()));
    // The panel needs at least one step size.
    EXPECT_THROW(panel->Initialize({crate}, {}), IndexError);
}

}  // namespace
}  // namespace Tests
