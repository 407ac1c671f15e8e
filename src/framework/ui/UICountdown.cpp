#include "framework/ui/UICountdown.h"

namespace Templates::Shared {
namespace {

constexpr int NoRound = -1;

}  // namespace

void UICountdown::Describe(Fields& fields) {
    fields("counterDisplays", counterDisplays);
    fields("countdownDelay", countdownDelay);
    fields("lookUpPanel", lookUpPanel);
    fields("roundText", roundText);
}

void UICountdown::DisplayRound(int inRound) {
    for (int round = 0; round < std::ssize(roundText); ++round) roundText[round]->SetActive(round == inRound);
}

void UICountdown::DisplayCountdown(int inRound) {
    CancelCountdown();
    DisplayRound(inRound);
    // Before the task, which hides it again at once when there are no steps.
    lookUpPanel->SetActive(true);
    runningCountdown = StartTask(Countdown());
}

void UICountdown::CancelCountdown() {
    StopTask(runningCountdown);
    for (const Ref<SceneObject>& display : counterDisplays) display->SetActive(false);
}

void UICountdown::Start() {
    // The first countdown may have begun in the very frame that first showed this object.
    if (runningCountdown) return;
    CancelCountdown();
    DisplayRound(NoRound);
}

Task UICountdown::Countdown() {
    countdownPaused = false;
    for (const Ref<SceneObject>& display : counterDisplays) {
        co_await HoldWhilePaused();
        display->SetActive(true);
        co_await Seconds(countdownDelay);
        display->SetActive(false);
    }
    co_await HoldWhilePaused();
    CountdownCompleted();
    lookUpPanel->SetActive(false);
    DisplayRound(NoRound);
}

Task UICountdown::HoldWhilePaused() {
    while (countdownPaused) co_await EndOfFrame();
}

}  // namespace Templates::Shared
