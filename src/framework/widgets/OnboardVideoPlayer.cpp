/*
 * Swaps the image's sprite for the next frame once the current one has had its time.
 */
#include "framework/widgets/OnboardVideoPlayer.h"

namespace Templates::Shared {

void OnboardVideoPlayer::Describe(Fields& fields) {
    fields("videoFrames", videoFrames);
    fields("spriteImage", spriteImage);
    fields("playbackSpeed", playbackSpeed);
}

void OnboardVideoPlayer::Update() {
    // The test for empty also keeps the modulo below from dividing by zero.
    if (videoFrames.empty() || Time::Now() <= _lastFrameTime + playbackSpeed) return;
    _currFrameIndex = (_currFrameIndex + 1) % videoFrames.size();
    _lastFrameTime = Time::Now();
    spriteImage->sprite = videoFrames[_currFrameIndex];
}

}  // namespace Templates::Shared
