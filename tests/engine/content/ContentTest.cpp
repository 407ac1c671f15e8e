/*
 * Writes JSON content into the app's folders, loads it as prefabs or records, and checks the built
 * objects or the error text. Tuning and Widget are the sample types: their Describe methods bind
 * field names to members, and Widget must be registered before a tree can name it. Make loads a
 * prefab and places an instance in the scene. The last test does the same building for the trees
 * shipped with the app.
 */
#include "engine/content/AppArchive.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

enum class Mood { Calm, Wild = 7 };

struct Tuning {
    int count = 3;
    Mood mood = Mood::Calm;
    std::vector<Color> colors;
    std::optional<std::string> note;

    // One description serves both directions: the same list of fields is used to read a record and
    // to write it.
    void Describe(Fields& fields) {
        fields("count", count);
        fields("mood", mood);
        fields("colors", colors);
        fields("note", note);
    }
};

struct Widget : Component {
    void Describe(Fields& fields) override {
        fields("speed", speed);
        fields("target", target);
        fields("peer", peer);
        fields("tuning", tuning);
    }
    // Keeps what the peer looked like at wake-up, which shows whether references and overrides
    // were already in place by then. Without a peer the value is -1.
    void Awake() override { peerSpeedAtWake = peer ? peer->speed : -1; }

    float speed = 1;
    Ref<SceneObject> target;
    Ref<Widget> peer;
    Asset<Tuning> tuning;
    float peerSpeedAtWake = 0;
};

class ContentTest : public RuntimeTest {
protected:
    ContentTest() { Global<TypeRegistry>().Add<Widget>(); }

    Ref<SceneObject> Make(const std::string& name) { return Instantiate(Resources::Load<Prefab>(name)); }
};

TEST_F(ContentTest, NestedTreesKeepTheirOwnReferencesAndTakeOverrides) {
    WriteContent("Resources/Part.json", R"({"name": "Part", "children": [
        {"name": "Knob", "components": {"Widget": {"speed": 2, "target": "#Part", "tuning": {"mood": "Wild"}}}}]})");
    WriteContent("Resources/Whole.json", R"({"name": "Whole", "layer": "UI",
        "components": {"Widget": {"peer": "#Right/Knob"}},
        "children": [{"prefab": "Part", "name": "Left"},
                     {"prefab": "Part", "name": "Right", "overrides": {"Knob": {"components": {"Widget": {"speed": 5}}}}}]})");

    // The widgets come in tree order: the root's, then the knobs of Left and Right. "#Part" means
    // the root of its own copy, even after that copy is renamed. The peer's speed reads 5 at
    // wake-up, so the override was applied before Awake, and the knob takes its layer from the
    // outer tree.
    const Ref<SceneObject> whole = Make("Whole");
    const auto widgets = whole->GetComponentsInChildren<Widget>();
    ASSERT_EQ(widgets.size(), 3u);
    EXPECT_EQ(whole->Name(), "Whole(Clone)");
    EXPECT_EQ(widgets[0]->peerSpeedAtWake, 5);
    EXPECT_EQ(widgets[1]->speed, 2);
    EXPECT_EQ(widgets[1]->target->Name(), "Left");
    EXPECT_EQ(widgets[2]->target->Name(), "Right");
    EXPECT_EQ(widgets[2]->tuning->mood, Mood::Wild);
    EXPECT_EQ(widgets[2]->Owner().Layer(), Layers::NameToLayer("UI"));
    // Tuning has no equality operator, so this compares the handles: a second instance shares the
    // record written inside the prefab.
    EXPECT_EQ(Make("Whole")->GetComponentsInChildren<Widget>()[1]->tuning, widgets[1]->tuning);
}

TEST_F(ContentTest, ABrokenTreeNamesItsFileAndFieldAndLeavesNothingBehind) {
    // The first color is valid, so the error must point at index 1 and name this file.
    WriteContent("Resources/BadTuning.json", R"({"colors": ["#fff000", "red"]})");
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Widget": {"sped": 1}})", "Top.Widget.sped: no such field"},
        {R"("components": {"Widget": {"speed": "fast"}})", "Top.Widget.speed: expected a number but found a text"},
        {R"("components": {"Widget": {"target": "#Nobody"}})", "Top.Widget.target: the tree has no \"#Nobody\""},
        {R"("components": {"Widget": {"peer": "#Kid"}}, "children": [{"name": "Kid"}])",
         "Top.Widget.peer: \"#Kid\" has no Widget"},
        {R"("components": {"Widget": {"tuning": "Lost"}})", "Top.Widget.tuning: there is no resource \"Lost\""},
        {R"("components": {"Widget": {"tuning": {"mood": 3}}})", "Top.Widget.tuning.mood: 3 is not one of Calm, Wild"},
        {R"("components": {"Widget": {"tuning": {"count": 1e10}}})", "Top.Widget.tuning.count: "},
        {R"("children": [{}, {"components": {"Gadget": {}}}])", "children[1].components.Gadget: there is no such"},
        {R"("position": [1, 2])", "position: expected 3 numbers"},
        {R"("layer": "Attic")", "layer: there is no layer \"Attic\""},
        {R"("oops")", "parse error at line 1"},
    };
    for (int number = 0; const auto& [keys, message] : cases) {
        const std::string name = fmt::format("Broken{}", ++number);
        // The fragment follows the name in the same object, which is why a bare text there is a
        // syntax error. Mood knows 0 and 7, so 3 is refused, and 1e10 does not fit an int.
        WriteContent("Resources/" + name + ".json", R"({"name": "Top", )" + keys + '}');
        EXPECT_THAT([&] { Make(name); },
                    ThrowsMessage<ContentError>(HasSubstr("Resources/" + name + ".json: " + message)));
    }
    // The failures happen at different depths, some with parents already built, and none may leave
    // an object in the scene.
    EXPECT_EQ(Global<Scene>().ObjectCount(), 0u);

    WriteContent("Resources/Loop.json", R"({"children": [{"prefab": "Loop"}]})");
    EXPECT_THAT([&] { Make("Loop"); },
                ThrowsMessage<ContentError>(HasSubstr("Resources/Loop.json: it contains itself")));
    EXPECT_THAT([] { Resources::Load<Tuning>("BadTuning"); },
                ThrowsMessage<ContentError>(StartsWith("Resources/BadTuning.json: colors[1]: ")));
}

TEST_F(ContentTest, RecordsAreReadAndWrittenByTheirSettings) {
    constexpr JsonSettings Sparse{.skipDefaults = true};
    EXPECT_EQ(ToJsonText(Tuning{.mood = Mood::Wild}), R"({"count":3,"mood":7,"colors":[],"note":null})");
    // What gets skipped is the zero of a type, not the member's initial value: a count of 0 is
    // left out although Tuning starts at 3. An empty list is still written.
    EXPECT_EQ(ToJsonText(Tuning{.count = 0}, Sparse), R"({"colors":[]})");
    // With this setting a null leaves the member at its initial 3; without it, the same null is an
    // error.
    EXPECT_EQ(FromJsonText<Tuning>(R"({"count": null, "other": 1})", Sparse).count, 3);
    EXPECT_THROW(FromJsonText<Tuning>(R"({"count": null})"), ContentError);
    EXPECT_THROW(FromJsonText<Tuning>("[]"), ContentError);
}

TEST_F(ContentTest, TheOverlayIsMergedOverShippedJsonAndCannotBeLeft) {
    WriteContent("Scenes/Main.json", R"({"tag": "Venue"})");
    const Json scene = Global<AppArchive>().ReadJson("Scenes/Main.json").value();
    // The name was not in the text written above, so it comes from the shipped scene beneath the
    // overlay.
    EXPECT_EQ(scene["name"], Json("Main"));
    EXPECT_EQ(scene["tag"], Json("Venue"));

    // The file really exists, so the empty result comes from refusing the path and not from a
    // missing file.
    WriteFile(options.phone.dataFolder / "secret", "x");
    EXPECT_FALSE(Global<AppArchive>().Read("../data/secret"));
}

/// A tree's fields are read only when it is built, so this is where a designer's slip shows.
TEST_F(ContentTest, EveryShippedTreeBuilds) {
    const AppArchive& archive = Global<AppArchive>();
    std::map<std::string, Json> trees;
    std::string allText;
    for (const char* folder : {"Scenes", "Resources/Prefabs"}) {
        // The text of all trees has to be complete before the second loop, since a tree may be
        // nested in one that is listed later.
        for (const std::string& file : archive.List(folder))
            allText += (trees[file] = archive.ReadJson(file).value()).ToString();
    }
    for (const auto& [file, tree] : trees) {
        // One that is nested in another may refer to what is around it, and is built there.
        const Path resource = Path(file).lexically_relative("Resources").replace_extension();
        // Resources/Prefabs/A.json is looked up as "prefab":"Prefabs/A". The search depends on
        // ToString writing no space after the colon. Scene paths become "../Scenes/..." and so do
        // not match a resource name.
        if (Contains(allText, fmt::format(R"("prefab":"{}")", resource.string()))) continue;
        EXPECT_NO_THROW(DestroyImmediate(Prefab(tree, file).Build(Global<Scene>().Root())));
    }
}

}  // namespace
}  // namespace Tests
