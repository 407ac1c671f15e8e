/*
 * Drives the user interface as a player would and checks what is visible, what is heard and which
 * listeners are called. The fixture builds the whole tree once per test, and the tests reach a
 * panel by its type even while it is hidden. Visibility is read by object name, sounds are drained
 * from the simulated phone's speaker, and taps go through short scripts. Much of the checking
 * depends on time: a test waits to just before and just after a change, so altered durations in a
 * panel show up here.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/debug/DebugController.h"
#include "framework/ui/ConfirmationModal.h"
#include "framework/ui/EndingPanel.h"
#include "framework/ui/StartPanel.h"
#include "framework/ui/UICountdown.h"
#include "framework/ui/UITimer.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Templates::Shared;

/// The panels in their shipped trees, past the start panel.
class PanelsTest : public RuntimeTest, public Object {
protected:
    PanelsTest() {
        Instantiate(Resources::Load<Prefab>("Prefabs/AudioManager"));
        ui = Instantiate(Resources::Load<Prefab>("Prefabs/UI/QueueLineUI"));
        Panel<StartPanel>()->Show(false);
    }

    template <class T>
    Ref<T> Panel() const {
        // Most panels are looked up before they are shown, so the search has to include inactive
        // objects.
        return ui->GetComponentInChildren<T>(Search::IncludeInactive);
    }

    static std::vector<std::string> ShownOf(std::vector<std::string> names) {
        // FindObject passes over hidden objects, which makes it the test for being shown. The
        // order of the names given is kept, so expectations list them in that order and not in the
        // order of appearance.
        std::erase_if(names, [](const std::string& name) { return !FindObject(name); });
        return names;
    }

    // Taking empties the record, so each call returns only what was played since the one before.
    std::vector<std::string> Heard() { return Phone().speaker.TakePlayed(); }

    /// The player comes last of four.
    void EndRound(int round, int rounds) {
        const auto player = Resources::Load<LeaderboardData>("Config/LeaderboardData")->playerLeaderboardActor;
        const std::vector<MinigameManager::LeaderboardEntry> entries{
            {.Score = 900, .Rank = 0}, {.Score = 600, .Rank = 1}, {.Score = 300, .Rank = 2}, {player, true, 100, 3}};
        Panel<EndingPanel>()->Show(true);
        Panel<EndingPanel>()->Setup(entries, round, rounds);
    }

    static std::vector<std::string> EndingParts() {
        return ShownOf({"TimesUp", "Leaderboard", "NextRoundButton", "PlayAgainButton"});
    }

    Ref<SceneObject> ui;
};

TEST_F(PanelsTest, TheCloseButtonIsReachableOverEveryPanelAndTheConfirmationCoversThem) {
    std::string pressed;
    const auto modal = Panel<ConfirmationModal>();
    FindObject("CloseButton")->GetComponent<Button>()->onClick.Add(this, [&] { pressed += "close "; });
    Panel<StartPanel>()->AddStartButtonListener([&] { pressed += "start "; });
    modal->AddQuitButtonListener([&] { pressed += "quit "; });
    modal->AddRestartButtonListener([&] { pressed += "restart "; });
    modal->AddCancelButtonListener([&] { pressed += "cancel "; });

    Panel<StartPanel>()->Show(true);
    Play("tap StartButton");
    // With these four panels open at once, the close button must still receive its tap.
    for (const char* panel : {"ExperiencePanel", "EndingPanel", "TuningPanel", "CameraPermissionPanel"}) {
        ui->Find(panel)->SetActive(true);
    }
    Play("tap CloseButton");
    modal->Show(true);
    // The modal now lies over everything, so the last tap on CloseButton reaches nobody and the
    // expected text holds "close" only once.
    Play("tap QuitButton\ntap RestartButton\ntap CancelButton\ntap CloseButton");
    EXPECT_EQ(pressed, "start close quit restart cancel ");

    modal->Show(false);
    // The black screen has to appear even though the modal itself has just been hidden.
    modal->ShowBlackScreen();
    EXPECT_TRUE(FindObject("BlackScreen"));
}

TEST_F(PanelsTest, TheEndingShowsTimesUpThenTheLeaderboardThenOneButton) {
    EndRound(1, 3);
    Wait(1.4);
    Play("check RoundLabel ROUND 1");
    EXPECT_THAT(EndingParts(), ElementsAre("TimesUp"));
    // This is 3.4 seconds after the start: the leaderboard, its sound and its confetti are there,
    // but the button is not. It follows within the next 0.2 seconds.
    Wait(2);
    EXPECT_THAT(EndingParts(), ElementsAre("Leaderboard"));
    EXPECT_THAT(Heard(), ElementsAre("Leaderboard"));
    EXPECT_GT(FindObject("Stars")->GetComponent<ParticleSystem>()->ParticleCount(), 0);
    Wait(0.2);
    EXPECT_THAT(EndingParts(), ElementsAre("Leaderboard", "NextRoundButton"));

    // Over the last one, whose player's row is still pulsing.
    EndRound(3, 3);
    // A new ending must put away the leaderboard and button of the previous one at once.
    EXPECT_THAT(EndingParts(), ElementsAre("TimesUp"));
    Wait(3.6);
    Play("check RoundLabel FINAL ROUND\ncount GoldMedal\ncount BronzeMedal\ncount PlayerOutline");
    // Each count answers like "count GoldMedal: 1". Rows left over from the first ending would
    // make it 2.
    EXPECT_THAT(output, Each(EndsWith(": 1")));
    EXPECT_EQ(FindObject("RoundLabel")->GetComponent<Label>()->fontSize, 60);
    EXPECT_THAT(EndingParts(), ElementsAre("Leaderboard", "PlayAgainButton"));

    const Ref<SceneObject> rows = FindObject("Rows");
    ASSERT_EQ(rows->ChildCount(), 4);
    EXPECT_EQ(rows->Child(3).Find("Score")->GetComponent<Label>()->Text(), "100");
    EXPECT_TRUE(rows->Child(3).Find("Portrait")->GetComponent<Image>()->sprite);
    // Only the player's row pulses. Its scale swings, so the test waits for a moment above 1.05
    // instead of reading it once, while the leader's row stays at exactly 1.
    EXPECT_TRUE(WaitUntil([&] { return rows->Child(3).LocalScale().x > 1.05f; }, 2));
    EXPECT_EQ(rows->Child(0).LocalScale().x, 1);
}

TEST_F(PanelsTest, SkippingTheEndingLeavesOutItsConfettiAndSound) {
    EndRound(2, 3);
    // Skipping comes right after Setup has begun the normal sequence, so it must also stop the
    // sound and confetti that were still to come.
    Panel<EndingPanel>()->SkipAnimation(2, 3);
    Wait(2);
    EXPECT_THAT(EndingParts(), ElementsAre("Leaderboard", "NextRoundButton"));
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(Panel<ParticleSystem>()->IsPlaying());
}

TEST_F(PanelsTest, ACountdownBegunAsItIsFirstShownRunsIsHeldByAPauseAndCanBeCancelled) {
    const auto shown = [] {
        return ShownOf({"Count3", "Count2", "Count1", "Round1Banner", "Round2Banner", "LookUpPanel"});
    };
    int completed = 0;
    const auto countdown = Panel<UICountdown>();
    countdown->CountdownCompleted.Add(this, [&] { ++completed; });

    ui->Find("ExperiencePanel")->SetActive(true);
    // Rounds count from 0, so 1 shows the banner of round 2. The call comes in the same frame in
    // which the panel is first activated, and must not be lost.
    countdown->DisplayCountdown(1);
    countdown->PauseCountdown();
    Wait(0.9);
    EXPECT_THAT(shown(), ElementsAre("Count3", "Round2Banner", "LookUpPanel"));
    // A pause holds back the next number but lets the current one finish, so Count3 disappears
    // while the banner stays.
    Wait(3);
    EXPECT_THAT(shown(), ElementsAre("Round2Banner", "LookUpPanel"));
    countdown->ResumeCountdown();
    // Count3 was used up during the pause, so two seconds remain: Count1 is showing at 1.9 and
    // completion comes before 2.1.
    Wait(1.9);
    EXPECT_THAT(shown(), Contains("Count1"));
    EXPECT_EQ(completed, 0);
    Wait(0.2);
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_EQ(completed, 1);

    countdown->DisplayCountdown(0);
    Wait(1.5);
    // Starting again midway goes back to Count3 and drops the first round's banner. There is no
    // banner for index 7, so none is shown.
    countdown->DisplayCountdown(7);
    EXPECT_THAT(shown(), ElementsAre("Count3", "LookUpPanel"));
    countdown->CancelCountdown();
    // Four seconds outlast a full count of three, so a cancelled countdown that kept running would
    // raise completed to 2.
    Wait(4);
    EXPECT_THAT(shown(), ElementsAre("LookUpPanel"));
    EXPECT_EQ(completed, 1);
}

TEST_F(PanelsTest, TheClockWarnsOnceReddensAndRingsEvenBeforeItIsShown) {
    const auto timer = Panel<UITimer>();
    const auto face = ui->Find("ClockFace")->GetComponent<Image>();
    const auto elapsed = ui->Find("Elapsed")->GetComponent<Image>();

    timer->ResetTimer(30);
    timer->UpdateTimer(30, 22.5f);
    // With 22.5 of 30 seconds left the label reads 23, the elapsed part is 7.5 / 30 = 0.25, and
    // the hand has made a quarter turn clockwise, from up to right.
    EXPECT_EQ(ui->Find("TimeLeft")->GetComponent<Label>()->Text(), "23");
    EXPECT_FLOAT_EQ(elapsed->fillAmount, 0.25f);
    EXPECT_THAT(ui->Find("Hand")->Up(), IsNear(Axis::Right, 1e-4));
    EXPECT_THAT(Heard(), IsEmpty());

    // 10 and 5 seconds left share a single tick, and reaching 0 adds the alarm.
    for (const float remaining : {10.0f, 5.0f, 0.0f}) timer->UpdateTimer(30, remaining);
    EXPECT_THAT(Heard(), ElementsAre("ClockTick", "Alarm"));
    EXPECT_FLOAT_EQ(face->color.g, 0.7f) << "at 0 the last tint stays";

    // Resetting rearms the warning, and a length of 0 is already inside it, so the tick sounds at
    // once. The elapsed part must read 1 here, not the result of 0 / 0.
    timer->ResetTimer(0);
    EXPECT_THAT(Heard(), ElementsAre("ClockTick"));
    EXPECT_EQ(face->color, Color());
    EXPECT_EQ(elapsed->fillAmount, 1);
    EXPECT_EQ(ui->Find("Hand")->LocalRotation(), Quat());
}

TEST_F(PanelsTest, TuningRowsShowEditAndResetTheirValues) {
    IntDebugValue length(30), hidden(1);
    FloatDebugValue speed(0.75f), mismatched;
    BoolDebugValue timed(true), end;
    hidden.debugType = DebugUIType::Dropdown;
    timed.debugType = mismatched.debugType = DebugUIType::Toggle;

    std::vector<std::string> heard;
    const auto listen = [&](auto& value, const char* name) -> BaseDebugValue* {
        value.variableName = name;
        // The name is captured by value because the parameter is gone by the time the listener
        // runs.
        value.onValueChanged.Add(this, [&heard, name](auto now) { heard.push_back(fmt::format("{}={}", name, now)); });
        return &value;
    };
    const std::array<BaseDebugValue*, 7> values{listen(length, "Round Length"),
                                                listen(speed, "Speed"),
                                                listen(timed, "Timed"),
                                                listen(end, "End"),
                                                listen(hidden, "Hidden"),
                                                &mismatched,
                                                &length};
    // The first two values are passed again in the next call, and length appears twice in that
    // one, to check that a value never gets two rows.
    Panel<DebugController>()->GenerateDebugUI(std::span(values).first(2));
    Panel<DebugController>()->GenerateDebugUI(values);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("A toggle is used for a non bool debug variable")));

    Play("tap TuningButton\ncheck Speed 0.75");
    // Rows exist for length, speed, timed and end. The dropdown gets none, and neither does the
    // float marked as a toggle, which is reported as a problem instead.
    EXPECT_EQ(FindObject("TuningRows")->ChildCount(), 4);
    EXPECT_TRUE(FindObject("Timed")->GetComponent<Toggle>()->IsOn());
    // The row's object is named after the variable without its space. A lone "-" is not a number
    // yet and stays silent, while "3" and "35" are each reported as typed.
    for (const char* typed : {"-", "3", "35"}) FindObject("RoundLength")->GetComponent<InputField>()->SetText(typed);
    Play("tap Timed\ntap End");
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Round Length=3", "Round Length=35", "Timed=false", "End=false"));

    Play("tap ResetValuesButton\ncheck RoundLength 30\ntap TuningDoneButton");
    // The two values that were changed are reported twice, and Speed, which was not, once. Hidden
    // is reset although it has no row, and the button End reports nothing.
    EXPECT_THAT(
        heard, ElementsAre("Round Length=30", "Round Length=30", "Speed=0.75", "Timed=true", "Timed=true", "Hidden=1"));
    EXPECT_FALSE(FindObject("TuningPanel"));
}

TEST_F(PanelsTest, ThePanelsOwnValuesFollowTheirKind) {
    NewBaseDebugValue<int> number(4);
    number.UpdateInputField("7");
    number.UpdateInputField("7a");
    // "7a" is refused as a whole, and its leading 7 is not what keeps the value at 7: that came
    // from the text before it.
    EXPECT_EQ(number.currentValue(), 7);
    number.ResetToDefault();
    EXPECT_EQ(number.GetValue(), BaseDebugValue::Value(4));

    NewBaseDebugValue<bool> flag(true);
    std::vector<bool> heard;
    flag.onValueChanged.Add(this, [&](bool now) { heard.push_back(now); });
    // The toggle flips to false and its reset reports true. The button then reports its unchanged
    // true when pressed and stays silent on reset, so four calls give three entries.
    for (const DebugUIType kind : {DebugUIType::Toggle, DebugUIType::Button}) {
        flag.debugType = kind;
        flag.UpdateValue();
        flag.ResetToDefault();
    }
    EXPECT_THAT(heard, ElementsAre(false, true, true));
}

}  // namespace
}  // namespace Tests
