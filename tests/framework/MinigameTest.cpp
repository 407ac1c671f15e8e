/*
 * Checks values that can be tuned by hand, and the round manager's timer and leaderboard. The
 * first two tests drive a value directly and record what its listeners hear. The fixture behind
 * the others steps the manager itself, one update after each frame, so a test decides how many
 * updates the timer gets. Opponents' scores are random, so they are sampled over many rounds and
 * compared as a set.
 */
#include <set>

#include "framework/minigame/MinigameManager.h"
#include "framework/tunables/DebugValue.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Templates::Shared;
using Entry = MinigameManager::LeaderboardEntry;

TEST(Tunables, TypedTextChangesANumberOnlyWhenItIsOne) {
    IntDebugValue points(100);
    Object listener;
    std::vector<int> heard;
    points.onValueChanged.Add(&listener, [&](int value) { heard.push_back(value); });
    // GetValue does not hand out the 100 here but an empty Value, so this test follows the number
    // through its listener.
    EXPECT_EQ(points.GetValue(), BaseDebugValue::Value());

    // Only "35" is a number. The other texts leave the value alone and notify nobody, which leaves
    // two notifications: the typed 35 and the reset to 100.
    for (const char* text : {"12a", "-", "", "35"}) points.UpdateInputField(text);
    points.ResetToDefault();
    EXPECT_THAT(heard, ElementsAre(35, 100));
}

TEST(Tunables, AButtonKeepsItsValueAndAToggleTakesWhatWasTyped) {
    BoolDebugValue flag(true);
    Object listener;
    std::vector<bool> heard;
    flag.onValueChanged.Add(&listener, [&](bool value) { heard.push_back(value); });
    // Still a button here: the press reports the unchanged true and the reset reports nothing. As
    // a toggle, the same UpdateValue flips the value to false.
    flag.UpdateValue();
    flag.ResetToDefault();

    flag.debugType = DebugUIType::Toggle;
    flag.UpdateValue();
    flag.UpdateInputField("True");
    EXPECT_THAT(heard, ElementsAre(true, false, true));
}

class Minigame : public RuntimeTest {
protected:
    void Tick(int frames) {
        while (frames-- > 0) {
            Frames();
            manager.UpdateMinigameManager();
        }
    }

    /// What one opponent can score in a round in which the visitor takes `units` and no points.
    std::set<int> OpponentScores(int units, MinigameManager::LeaderboardConstructionData data) {
        data.OpponentActorList.resize(1);
        manager.ResetScore();
        manager.AddToScore(-1, units);
        std::set<int> scores;
        // With 200 rounds it is practically certain that every score in a small range turns up at
        // least once.
        for (int i = 0; i < 200; ++i) {
            auto board = MinigameManager::GenerateLeaderboard(data);
            scores.insert(manager.RefreshLeaderboardForRound(board).front().Score);
        }
        return scores;
    }

    MinigameManager manager;
};

TEST_F(Minigame, TheTimerEndsOnceAndStandsWhilePausedOrOutOfFocus) {
    std::vector<float> remaining;
    int ends = 0;
    manager.TimerUpdated = [&](float, float left) { remaining.push_back(left); };
    manager.TimerEnded = [&] { ++ends; };

    manager.StartTimer(0.09f);
    manager.SetTimerPause(true);
    Tick(3);
    manager.SetTimerPause(false);
    manager.SetOutOfFocus(true);
    Tick(3);
    manager.SetOutOfFocus(false);
    Tick(20);
    // At 60 frames a second 0.09 seconds is 5.4 frames, so six updates are heard and the sixth is
    // held at 0. The ticks spent paused or out of focus report nothing.
    EXPECT_THAT(remaining, AllOf(SizeIs(6), Contains(0.0f).Times(1)));

    manager.StartTimer(-5);
    Tick(2);
    EXPECT_EQ(ends, 2);
    float resetTo = -1;
    manager.TimerReset = [&](float length) { resetTo = length; };
    manager.ResetTimer();
    EXPECT_EQ(resetTo, 0) << "A negative length counts as none, so the clock shows no negative time";
}

TEST_F(Minigame, OpponentsScoreAroundTheVisitorsUnits) {
    const auto rules = [](int points, int fewer, int more, float multiplier) {
        return MinigameManager::LeaderboardConstructionData{{}, {}, points, fewer, more, multiplier};
    };
    EXPECT_THAT(OpponentScores(0, rules(100, 3, 3, 0.75f)), ElementsAre(0, 75, 150));
    // The opponent's units run from 1 - 3 = -2, where a negative counts as 0, to 1 + 3 - 1 = 3,
    // since the upper end is left out. At 100 * 0.75 a unit that gives 0 to 225.
    EXPECT_THAT(OpponentScores(1, rules(100, 3, 3, 0.75f)), ElementsAre(0, 75, 150, 225));
    // 1 * 20 * 0.125 is 2.5, which comes out as 2.
    EXPECT_THAT(OpponentScores(1, rules(20, 0, 0, 0.125f)), ElementsAre(2));
    // A negative "fewer" puts the low end at 5 + 3 = 8, above the high end of 5 + 1 = 6, and the
    // result is then 6.
    EXPECT_THAT(OpponentScores(5, rules(1, -3, 1, 1)), ElementsAre(6));
    EXPECT_THAT(OpponentScores(5, rules(INT_MAX, 0, 0, 1e30f)), ElementsAre(INT_MAX));
}

TEST_F(Minigame, ATieIsBrokenOnceAndEqualScoresKeepTheirOrder) {
    auto board = MinigameManager::GenerateLeaderboard({{"me"}, {{"a"}, {"b"}}, 10, 0, 0, 1});
    // Two units at 10 points put both opponents level with the visitor's 20, so each moves up to
    // 30. They now tie with each other, which stays, with one problem logged for each.
    manager.AddToScore(20, 2);
    const std::vector<Entry> ranked = manager.RefreshLeaderboardForRound(board);

    std::vector<std::string> rows;
    for (const Entry& entry : ranked)
        rows.push_back(fmt::format("{} {} {}", entry.Rank, entry.Actor.actorName, entry.Score));
    EXPECT_THAT(rows, ElementsAre("0 a 30", "1 b 30", "2 me 20"));
    EXPECT_THAT(TakeProblems(), AllOf(SizeIs(2), Each(HasSubstr("another opponent with this score"))));
}

}  // namespace
}  // namespace Tests
