/*
 * Checks the UI from its JSON form to what a visitor sees and touches: placement, layouts, text,
 * controls, scrolling and drawing. Show() builds a canvas and makes its buttons report their names
 * to one list, and Listen() adds the events of other controls to it. Heard() plays a script of
 * taps, drags and typing, then returns everything reported since the list was last taken.
 * Positions are pixels of a 1080 by 2400 screen with y pointing up; Picture() draws that at a
 * tenth, so 540 1200 on the screen is 54 120 in the bitmap.
 */
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/Placement.h"
#include "tests/support/Pixels.h"

namespace Tests {
namespace {

class Ui : public RuntimeTest {
protected:
    /// A canvas with these children, whose controls report to `heard`.
    Ref<SceneObject> Show(std::string_view children, std::string_view canvas = "{}") {
        // Doubled braces are literal ones to fmt; only the single pairs take the canvas fields and
        // the children.
        const Ref<SceneObject> root =
            Build(fmt::format(R"({{"components": {{"Canvas": {}}}, "children": [{}]}})", canvas, children));
        for (const Ref<Button>& button : root->GetComponentsInChildren<Button>()) {
            button->onClick.Add(_listener.Get(), [this, name = button->Owner().Name()] { heard.push_back(name); });
        }
        return root;
    }

    template <class Value>
    void Listen(Event<Value>& event, std::string name) {
        // The name is captured by value because the parameter is gone by the time the event fires.
        event.Add(_listener.Get(), [this, name](Value value) { heard.push_back(fmt::format("{} {}", name, value)); });
    }

    /// What the controls report during `script`.
    std::vector<std::string> Heard(std::string_view script) {
        Play(script);
        return std::exchange(heard, {});
    }

    // Runs a frame after the event, so that successive calls are handled in separate frames.
    void Finger(int id, TouchPhase phase, Vec2 position) {
        Phone().input.Push(TouchEvent{id, phase, position});
        Frames();
    }

    template <class T>
    static T& Get(std::string_view name) {
        return *FindObject(name)->GetComponent<T>();
    }

    /// Left, bottom, right and top on the screen.
    static std::array<int, 4> BoundsOf(std::string_view name) {
        // The placement is optional, and value() throws for an object that has none. The box is
        // taken after the transform, so for a turned rectangle it is the upright box around it.
        const Placement placement = FindPlacement(*FindObject(name)).value();
        const Rect rect = placement.toScreen.BoundsOf(placement.rect);
        const glm::ivec4 rounded = glm::round(Vec4(rect.min, rect.max));
        return {rounded[0], rounded[1], rounded[2], rounded[3]};
    }

    /// A tenth of the screen's size.
    static Bitmap Picture() { return Global<Graphics>().DrawNow({108, 240}); }

    std::vector<std::string> heard;

private:
    Ref<SceneObject> _listener = CreateObject("Listener");
};

TEST_F(Ui, ARectangleLiesWhereItsFormSays) {
    // Margins run left, top, right, bottom: [10, 20, 30, 40] leaves x from 10 to 1050 and y from
    // 40 to 2380. The scaled case moves the square's middle from 50 50 to 55 57 and doubles its
    // half size to 100, hence -45 to 155 across. In the last case the pivot sits at 540 1200, and
    // the 100 pixels that rose above it now lie to its left.
    const std::tuple<std::string_view, std::string_view, std::array<int, 4>> cases[] = {
        {"{}", "", {0, 0, 1080, 2400}},
        {R"({"size": [600, 160]})", "", {240, 1120, 840, 1280}},
        {R"({"anchor": "Top", "position": [0, -200], "size": [600, 160]})", "", {240, 2040, 840, 2200}},
        {R"({"anchor": "TopRight", "size": 120, "margin": 40})", "", {920, 2240, 1040, 2360}},
        {R"({"margin": [10, 20, 30, 40]})", "", {10, 40, 1050, 2380}},
        {R"({"anchor": "Bottom", "size": ["fill", 240], "margin": [40, 10]})", "", {40, 10, 1040, 250}},
        {R"({"anchor": "BottomLeft", "size": 100})", R"("scale": 2, "position": [5, 7, 0],)", {-45, -43, 155, 157}},
        {R"({"size": [20, 100], "pivot": "Bottom"})", R"("rotation": [0, 0, 90],)", {440, 1190, 540, 1210}},
    };
    for (const auto& [form, pose, bounds] : cases) {
        const auto canvas =
            Show(fmt::format(R"({{"name": "It", {} "components": {{"RectTransform": {}}}}})", pose, form));
        EXPECT_EQ(BoundsOf("It"), bounds) << form;
        // The next case uses the same name, and FindObject() must not meet the old object.
        DestroyImmediate(canvas);
    }
    // The message names the path down to the faulty array element.
    EXPECT_THAT([&] { Show(R"({"components": {"RectTransform": {"size": [1, "wide"]}}})"); },
                ThrowsMessage<ContentError>(HasSubstr("RectTransform.size[1]")));
}

TEST_F(Ui, LayoutsShareTheRoomAmongActiveChildrenAndAFittingParentFollows) {
    Show(R"({"name": "Column", "components": {"RectTransform": {"anchor": "BottomLeft", "size": [500, "fit"]},
                                              "ColumnLayout": {"padding": 10, "spacing": 20}}, "children": [
        {"name": "Row", "components": {"RowLayout": {"spacing": 10}}, "children": [
            {"name": "Fixed", "components": {"RectTransform": {"size": [60, 100]}}}, {"name": "A"}, {"name": "B"}]},
        {"name": "Grid", "components": {"GridLayout": {"cellSize": [200, 50], "spacing": 10}},
         "children": [{}, {"active": false}, {}, {"name": "Third"}]}]})");
    // The height is 10 + 100 + 20 + 110 + 10 = 250, where 110 is two grid rows of 50 with a gap of
    // 10.
    EXPECT_THAT(BoundsOf("Column"), ElementsAre(0, 0, 500, 250));
    // Inside the padding the row is 480 wide. Less 60 for the fixed child and two gaps of 10, 400
    // remain, so A and B get 200 each.
    EXPECT_THAT(BoundsOf("B"), ElementsAre(290, 140, 490, 240));
    // The inactive child takes no cell, so this one is third and opens the second row. Two columns
    // need 410 of the 480 pixels and are centred, which puts the first at 10 + 35 = 45.
    EXPECT_THAT(BoundsOf("Third"), ElementsAre(45, 10, 245, 60));

    FindObject("Grid")->SetActive(false);
    FindObject("A")->SetActive(false);
    // With A gone, B gets 480 - 60 - 10 = 410 pixels, and the column shrinks to 120 because the
    // grid and its gap no longer count.
    EXPECT_THAT(BoundsOf("B"), ElementsAre(80, 10, 490, 110));
}

// A line is 100 pixels high at font size 80. An empty text still takes one line, broken UTF-8 must
// not upset the count, and a word too long for the width is broken inside.
TEST_F(Ui, ATextWrapsAtItsBlanksAndTagsTakeNoRoom) {
    Show(R"({"name": "Text", "components": {"RectTransform": {"size": [400, "fit"]}, "Label": {"fontSize": 80}}})");
    const std::pair<std::string_view, int> lineCounts[] = {
        {"", 1},           {"<i>Café</i> <b>no</b>", 1}, {"bad \xff\xc3", 1},
        {"one\n\ntwo", 3}, {"so it is a wrap", 2},       {"WWWWWWWWWWWW", 3},
    };
    for (const auto& [text, lines] : lineCounts) {
        Get<Label>("Text").SetText(text);
        EXPECT_EQ(BoundsOf("Text")[3] - BoundsOf("Text")[1], lines * 100) << text;
    }

    // The script sees the text without its tags and with the line break as a blank. A lone "<" is
    // no tag and stays.
    Get<Label>("Text").SetText("<b>Mesh:</b>\n<i>a < b</i>");
    Play("text Text\ncheck Text Mesh: a < b");
    EXPECT_THAT(output, ElementsAre("text Text: Mesh: a < b"));
    // The check compares the whole text, so a matching beginning is not enough.
    EXPECT_THAT([&] { Play("check Text Mesh"); }, ThrowsMessage<Error>(HasSubstr("shows 'Mesh: a < b', not 'Mesh'")));
}

TEST_F(Ui, WhatIsOnTopTakesTheTouch) {
    const auto upper =
        Show(R"({"name": "Cover", "components": {"Image": {}, "CanvasGroup": {}}})", R"({"sortOrder": 1})");
    Show(R"({"name": "Back", "components": {"Button": {}}},
            {"name": "Front", "components": {"RectTransform": {"size": 200}, "Button": {}},
             "children": [{"name": "Icon", "components": {"Image": {}}}]},
            {"components": {"Label": {"text": "Lets touches through"}}})");
    // The cover is a plain image with nothing to click, yet it takes the touch, and the button
    // below hears nothing.
    EXPECT_THAT(Heard("tap Front"), IsEmpty());

    Get<CanvasGroup>("Cover").blocksTouches = false;
    // A touch on the icon counts for the button it is a child of. Front spans x from 440 to 640,
    // so 441 is just inside, and the label drawn last does not get in the way.
    EXPECT_THAT(Heard("tap Icon\ntap 10 10\ntap 441 1200"), ElementsAre("Front", "Back", "Front"));
    // Press and release lie on different buttons, so neither is clicked, in either direction.
    EXPECT_THAT(Heard("drag 540 1200 10 10 0.1\ndrag 10 10 540 1200 0.1"), IsEmpty());

    Get<Button>("Front").interactable = false;
    Get<Button>("Back").SetEnabled(false);
    EXPECT_THAT(Heard("tap Front\ntap 10 10"), IsEmpty());

    // A canvas that is bound to a camera lies below the overlays, whatever its order.
    Get<Button>("Front").interactable = true;
    Get<CanvasGroup>("Cover").blocksTouches = true;
    upper->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
    upper->GetComponent<Canvas>()->camera = upper->AddComponent<Camera>();
    EXPECT_THAT(Heard("tap Front"), ElementsAre("Front"));
}

TEST_F(Ui, OnlyTheFirstFingerCountsAndACancelledOneClicksNothing) {
    Show(R"({"name": "It", "components": {"Button": {}}})");
    Finger(0, TouchPhase::Began, {100, 100});
    Finger(1, TouchPhase::Began, {200, 200});
    Finger(1, TouchPhase::Ended, {200, 200});
    // The scale shows that the button is still held: the second finger's release did not let it
    // go.
    EXPECT_LT(Get<Button>("It").Scale(), 1);
    Finger(0, TouchPhase::Canceled, {100, 100});
    EXPECT_EQ(Get<Button>("It").Scale(), 1);
    // Heard() also returns what was reported before its script, so a single entry proves that
    // neither the second finger nor the cancelled one clicked.
    EXPECT_THAT(Heard("tap It"), ElementsAre("It"));
}

TEST_F(Ui, AHandlerMayFailOrDestroyEverything) {
    const auto canvas = Show(R"({"name": "It", "components": {"Button": {}}})");
    Get<Button>("It").onClick.Add(canvas.Get(), [] { throw Error("broken handler"); });
    // The handler that Show() added still reports on both taps, and the button goes on working
    // after the first error.
    EXPECT_THAT(Heard("tap It\ntap It"), SizeIs(2));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("broken handler"), HasSubstr("broken handler")));

    Get<Button>("It").onClick.Clear();
    Get<Button>("It").onClick.Add(canvas.Get(), [&] { DestroyImmediate(canvas); });
    // The first tap destroys the canvas from within its own click. The second uses coordinates
    // because the name no longer exists, and it must find nothing to press.
    Play("tap It\ntap 540 1200");
    EXPECT_FALSE(canvas);

    const auto pressed = Show(R"({"components": {"Button": {}, "ScrollView": {}}})");
    Finger(0, TouchPhase::Began, {100, 100});
    // The press is still held when its target goes, so the move and the release that follow
    // concern a dead object.
    DestroyImmediate(pressed);
    Finger(0, TouchPhase::Moved, {100, 400});
    Finger(0, TouchPhase::Ended, {100, 400});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Ui, AToggleFlipsAndAGroupKeepsOneOn) {
    Show(R"({"components": {"RowLayout": {}}, "children": [
        {"name": "Lone", "components": {"Toggle": {"checkmark": "#Tick"}}, "children": [{"name": "Tick"}]},
        {"components": {"ToggleGroup": {}, "RowLayout": {}}, "children": [
            {"name": "A", "components": {"Toggle": {"isOn": true}}}, {"name": "B", "components": {"Toggle": {}}}]}]})");
    for (const char* name : {"Lone", "A", "B"}) Listen(Get<Toggle>(name).onValueChanged, name);

    // The checkmark object is there only while the toggle is on, which the two counts show.
    EXPECT_THAT(Heard("count Tick\ntap Lone\ncount Tick\ntap Lone"), ElementsAre("Lone true", "Lone false"));
    EXPECT_THAT(output, ElementsAre("count Tick: 0", "count Tick: 1"));
    // Tapping the member that is on changes nothing, as a group never goes without one. On a
    // switch the old member reports before the new one.
    EXPECT_THAT(Heard("tap A\ntap B\ntap B"), ElementsAre("A false", "B true"));
}

TEST_F(Ui, AnInputFieldIsEditedSubmittedAndLeft) {
    Show(R"({"name": "Field", "components": {"RectTransform": {"size": 200}, "InputField": {"text": "30"}},
             "children": [{"name": "Shown", "components": {"Label": {}}}]})");
    InputField& field = Get<InputField>("Field");
    Listen(field.onValueChanged, "changed");
    Listen(field.onSubmit, "submit");
    Listen(field.onDeselect, "left");
    Listen(field.onEndEdit, "end");

    // Typed tags are shown as plain characters. The script replaces the old text in one change and
    // then submits, without a deselect.
    EXPECT_THAT(Heard("check Shown 30\ntype Field <b>1 2\ncheck Shown <b>1 2"),
                ElementsAre("changed <b>1 2", "submit <b>1 2", "end <b>1 2"));
    // Typing nothing empties the field, and the events carry an empty value.
    EXPECT_THAT(Heard("type Field"), ElementsAre("changed ", "submit ", "end "));

    Play("tap Field");
    // Backspace must remove the whole "é", which takes two bytes in UTF-8.
    for (const InputEvent& event : {InputEvent(TextEvent{"3"}), {TextEvent{"é"}}, {Key::Backspace}}) {
        Phone().input.Push(event);
        Frames();
    }
    // A tap outside ends the edit without a submit. The three changes come from the loop above,
    // whose reports had not been taken yet.
    EXPECT_THAT(Heard("tap 10 10"), ElementsAre("changed 3", "changed 3é", "changed 3", "left 3", "end 3"));

    // No field is being edited, so this text must go nowhere; the last expectation of the test
    // confirms it.
    Phone().input.Push(TextEvent{"unheard"});
    field.interactable = false;
    EXPECT_THAT([&] { Play("type Field 5"); }, ThrowsMessage<Error>(HasSubstr("cannot be reached")));
    EXPECT_EQ(field.Text(), "3");
}

TEST_F(Ui, ADropdownOpensItsListOverAllElse) {
    const auto canvas = Show(R"({"name": "Choice", "components": {"RectTransform": {"size": [400, 100]}, "Label": {},
                                                                  "Dropdown": {"options": ["Near", "Far"]}}},
        {"name": "Other", "components": {"RectTransform": {"anchor": "Top", "size": 100}, "Button": {}}})");
    Listen(Get<Dropdown>("Choice").onValueChanged, "chose");

    // The first tap opens the list, whose entries are objects named Option0, Option1 and so on.
    // The event carries the index.
    EXPECT_THAT(Heard("check Choice Near\ntap Choice\ntap Option1\ncheck Choice Far"), ElementsAre("chose 1"));
    // With the list open, the first tap on the other button only closes the list; the second one
    // clicks.
    EXPECT_THAT(Heard("tap Choice\ntap Other\ntap Other"), ElementsAre("Other"));
    // Two options allow the indices 0 and 1.
    EXPECT_THROW(Get<Dropdown>("Choice").SetValue(2), IndexError);

    Play("tap Choice\nuntil Option0 0");
    // The open list must go with the canvas, although it lies above all else.
    DestroyImmediate(canvas);
    EXPECT_FALSE(FindObject("Option0"));
}

TEST_F(Ui, ParticlesOnTheScreenTakeTheirPlaceAmongTheCanvassObjects) {
    Show(R"({"name": "Back", "components": {"Image": {"color": "#ff0000"}}},
        {"name": "Spark", "components": {"ParticleSystem":
            {"burst": 1, "space": "Screen", "origin": [540, 1200, 0], "size": 400, "colors": ["#00ff00"]}}},
        {"name": "Cover", "components": {"RectTransform": {"anchor": "Right", "size": [540, 2400]},
            "Image": {"color": "#0000ff"}}})");
    Frames();
    const Bitmap picture = Picture();
    // The particle covers pixels 34 to 74 across and the cover starts at 54. So 45 shows the
    // particle over the back, 65 the cover over the particle, and 20 the back alone.
    EXPECT_THAT(picture.ColorAt(45, 120), LooksLike(0x00ff00));
    EXPECT_THAT(picture.ColorAt(65, 120), LooksLike(0x0000ff));
    EXPECT_THAT(picture.ColorAt(20, 120), LooksLike(0xff0000));
}

TEST_F(Ui, AListScrollsWithinItsContentAndHidesTheRest) {
    Show(R"({"components": {"RectTransform": {"size": 400}, "ScrollView": {}, "ColumnLayout": {}}, "children": [
        {"name": "First", "components": {"RectTransform": {"size": 400}, "Button": {}, "Image": {}}},
        {"name": "Last", "components": {"RectTransform": {"size": 400}, "Button": {}, "Image": {}}}]})");
    // The view spans y from 1000 to 1400. The last item starts out below it, at 600 to 1000, so
    // touches there reach nothing.
    EXPECT_THAT(Heard("tap Last\ntap 540 900\ntap First"), ElementsAre("First"));
    EXPECT_EQ(Picture().ColorAt(54, 110).r, 1);
    EXPECT_EQ(Picture().ColorAt(54, 90).r, 0);

    // The drag alone is too short; the glide does the rest.
    EXPECT_THAT(Heard("drag 540 1100 540 1350 0.1\nwait 1"), IsEmpty());
    // The finger moved by 250 pixels, but 400 are needed to bring the last item into view. The
    // scrolling stops exactly at the end of the content.
    EXPECT_THAT(BoundsOf("Last"), ElementsAre(340, 1000, 740, 1400));
    EXPECT_THAT(Heard("tap First\ntap Last"), ElementsAre("Last"));
}

TEST_F(Ui, TypeScrollsToItsField) {
    Show(R"({"components": {"RectTransform": {"size": 400}, "ScrollView": {}, "ColumnLayout": {}}, "children": [
        {"name": "First", "components": {"RectTransform": {"size": 100}, "InputField": {}}},
        {"name": "Middle", "components": {"RectTransform": {"size": [400, 5000]}, "Button": {}}},
        {"name": "Last", "components": {"RectTransform": {"size": 100}, "InputField": {}}}]})");
    // The button in the middle is the only control that reports here. It would be heard if a tap
    // meant for a field landed on it while the list was still scrolled elsewhere.
    EXPECT_THAT(Heard("type Last 2\ntype First 1\ncheck First 1\ncheck Last 2"), Not(Contains("Middle")));
}

TEST_F(Ui, TapFindsAnObjectOfTheWorldThroughTheMainCamera) {
    Build(R"({"tag": "MainCamera", "components": {"Camera": {"fieldOfView": 90}}, "children": [
        {"name": "Bird", "position": [0, 0, -1]}, {"name": "Bird", "position": [0, 3, 4]},
        {"name": "Bird", "position": [1, -1, 4]}]})");
    // The first bird is behind the camera. The second would appear at 540 2100, but the third is
    // nearer both to the camera and to the middle of the view. A field of 90 degrees gives 1200
    // pixels per unit of slope, so 1/4 makes 300: x is 540 + 300 and y is 1200 - 300.
    Play("tap Bird");
    ASSERT_THAT(Input::Touches().size(), 1);
    EXPECT_THAT(Vec3(Input::Touches()[0].position, 0), IsNear(Vec3(840, 900, 0), 0.1f));
    EXPECT_THAT([&] { Play("tap Fish"); }, ThrowsMessage<Error>(HasSubstr("there is no 'Fish'")));
}

// "Right" and "Down" name the direction of filling, so half of "Right" is the left half. Turning
// fills start at the top; a start of -90 is the left, from where half of 180 degrees covers the
// upper left quarter.
TEST_F(Ui, AnImageShowsAsMuchAsItsFillSays) {
    // The quarters that show, clockwise from the top right.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("fillAmount": 0)", "...."},
        {R"("fillAmount": 0.5, "fill": "Right")", "..##"},
        {R"("fillAmount": 0.5, "fill": "Down")", "#..#"},
        {R"("fillAmount": 0.25, "fill": "Clockwise")", "#..."},
        {R"("fillAmount": 0.75, "fill": "Anticlockwise")", ".###"},
        {R"("fillAmount": 0.5, "fill": "Clockwise", "fillStart": -90, "fillSweep": 180)", "...#"},
    };
    for (const auto& [fields, expected] : cases) {
        const auto canvas = Show(fmt::format(R"({{"components": {{"Image": {{{}}}}}}})", fields));
        const Bitmap picture = Picture();
        std::string quarters;
        for (const glm::ivec2& at : {glm::ivec2(80, 150), {80, 90}, {30, 90}, {30, 150}}) {
            quarters += picture.ColorAt(at.x, at.y).r > 0.5f ? '#' : '.';
        }
        EXPECT_EQ(quarters, expected) << fields;
        DestroyImmediate(canvas);
    }
}

TEST_F(Ui, BestFitKeepsALongTextInsideAndAGroupFadesIt) {
    Show(R"({"name": "Text", "components": {"RectTransform": {"size": [600, 400]}, "CanvasGroup": {"alpha": 0.5},
             "Label": {"text": "FINAL ROUND", "fontSize": 900, "bestFit": true, "bold": true}}})");
    const Bitmap picture = Picture();
    // The rectangle starts inside out, with its minimum at the far corner and its maximum at zero,
    // so the first lit pixel sets both.
    Rect ink{Vec2(picture.size), {}};
    float brightest = 0;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            if (picture.ColorAt(x, y).r > 0.1f) ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x, y))};
            brightest = std::max(brightest, picture.ColorAt(x, y).r);
        }
    }
    EXPECT_THAT(Vec3(ink.Center(), 0), IsNear(Vec3(54, 120, 0), 2));
    // The box is 60 by 40 pixels here. The upper limits keep the text inside; the lower ones make
    // sure that it is not shrunk more than it needs.
    EXPECT_THAT(ink.Size().x, AllOf(Gt(45), Le(60)));
    EXPECT_THAT(ink.Size().y, AllOf(Gt(25), Le(40)));
    // White text at an alpha of 0.5 over black gives 0.5.
    EXPECT_NEAR(brightest, 0.5f, 0.02f);
}

}  // namespace
}  // namespace Tests
