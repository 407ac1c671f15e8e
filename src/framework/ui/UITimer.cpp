/*
 * Draws the round clock from the times passed in, and keeps no time of its own. UpdateTimer sets
 * the text, the fill and the hand, and near the end adds Agitate's effects. It and ResetTimer call
 * SetUp first, because they need the images and the audio manager gathered there even if Awake has
 * yet to run.
 */
#include "framework/ui/UITimer.h"

#include <cmath>

#include "framework/audio/AudioManager.h"

namespace Templates::Shared {
namespace {

constexpr float WarningSeconds = 10;

}  // namespace

void UITimer::Describe(Fields& fields) {
    fields("timeText", timeText);
    fields("slider", slider);
    fields("timerHand", timerHand);
    fields("clockRoot", clockRoot);
    fields("clockFace", clockFace);
    fields("clockBody", clockBody);
}

void UITimer::UpdateTimer(float inTotalTime, float inTimeRemaining) {
    SetUp();
    PlaySounds(inTimeRemaining);
    // Rounded up, so 0 shows only once the time is up: 0.2 seconds left still reads 1.
    timeText->SetText(fmt::format("{:.0f}", std::ceil(inTimeRemaining)));

    // With 12 of 30 seconds left this is 0.4, which puts the fill at 0.6 and the hand at 144
    // degrees.
    const float left = InverseLerp(0, inTotalTime, inTimeRemaining);
    slider->fillAmount = 1 - left;
    timerHand->SetLocalRotation(Euler(0, 0, 360 * left));

    if (inTimeRemaining <= WarningSeconds) Agitate(inTimeRemaining);
}

void UITimer::ResetTimer(float inTotalTime) {
    SetUp();
    // Cleared before UpdateTimer, which plays the warning at once if the whole time is ten seconds
    // or less.
    _tenSecondWarningPlayed = false;
    clockRoot->SetLocalPosition(*_initialClock);
    clockRoot->SetLocalRotation({});
    Tint({1, 1, 1, 1});
    UpdateTimer(inTotalTime, inTotalTime);
}

void UITimer::SetUp() {
    if (_initialClock) return;
    clockImages = {clockFace, slider, clockBody, timerHand->GetComponentInChildren<Image>(Search::IncludeInactive)};
    _initialClock = clockRoot->LocalPosition();
    _audioManager = FindComponent<AudioManager>();
}

void UITimer::PlaySounds(float remaining) {
    if (remaining <= WarningSeconds && !_tenSecondWarningPlayed) {
        _tenSecondWarningPlayed = true;
        _audioManager->PlaySFX(SFX_EVENT::SFX_Timer_Clocktick);
    } else if (remaining == 0) {
        _audioManager->PlaySFX(SFX_EVENT::SFX_Timer_Alarm);
    }
}

void UITimer::Agitate(float remaining) {
    const float urgency = 1 - remaining / WarningSeconds;
    const float shake = 3 * urgency;
    clockRoot->SetLocalRotation(Euler(0, 0, shake * std::sin(200 * shake)));
    // With 0 remaining the sine is 0 as well, so the clock ends at its normal size.
    clockRoot->SetLocalScale(Vec3(1 + 0.1f * urgency * std::sin(20 * remaining)));
    if (remaining > 0) Tint(Lerp(Color{1, 1, 1, 1}, Color{1, 0.4f, 0.4f, 1}, urgency));
}

void UITimer::Tint(const Color& color) {
    for (const Ref<Image>& image : clockImages) image->color = color;
}

}  // namespace Templates::Shared
