/*
 * Plays a GIF by copying one decoded picture at a time into a single texture. Prepare raises a
 * flag, and the next Update has Load decode the whole file and show its first picture. Later
 * updates add up the game time and move on.
 */
#include "engine/render/VideoPlayer.h"

#include "engine/content/AppArchive.h"
#include "engine/content/Codecs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// What a picture lasts when the file gives it no time, as in a browser.
constexpr float UsualFrameSeconds = 0.1f;

}  // namespace

void VideoPlayer::Prepare() {
    _frames.clear();
    _isPreparing = true;
    _isPlaying = false;
}

void VideoPlayer::Play() {
    if (IsPrepared()) {
        Show(0);
    } else {
        Prepare();
    }
    _shownFor = 0;
    // Comes last because Prepare lowers it.
    _isPlaying = true;
}

void VideoPlayer::Describe(Fields& fields) {
    fields("url", url);
    fields("loop", loop);
}

void VideoPlayer::Update() {
    // The flag falls before Load runs, so a file that fails is not tried again in each update.
    if (std::exchange(_isPreparing, false)) return Load();
    if (!IsPlaying()) return;

    std::size_t due = _shown;
    // A slow frame may skip pictures: with 0.1 seconds each and a delta of 0.25, due moves on by
    // two, 0.05 is carried over, and one picture is copied. Without loop, due stays at the last
    // one.
    for (_shownFor += Time::Delta(); _isPlaying && _shownFor >= _frames[due].seconds;) {
        _shownFor -= _frames[due].seconds;
        _isPlaying = loop || due + 1 < _frames.size();
        if (_isPlaying) due = (due + 1) % _frames.size();
    }
    if (due != _shown) Show(due);
}

void VideoPlayer::Load() {
    try {
        const std::optional<std::string> gif = Global<AppArchive>().Read(url);
        if (!gif) throw IoError("there is no such file");
        _frames = DecodeGif(*gif);
    } catch (const Error& error) {
        return Log::Error("Cannot play the video '{}': {}", url, error.what());
    }
    for (GifFrame& frame : _frames) {
        // If all pictures lasted 0 seconds, a looping video would never leave the loop in Update.
        if (frame.seconds <= 0) frame.seconds = UsualFrameSeconds;
    }
    Show(0);
    if (const Ref<MeshRenderer> screen = Owner().GetComponent<MeshRenderer>())
        screen->OwnMaterial()->texture = _texture;
}

void VideoPlayer::Show(std::size_t frame) {
    _shown = frame;
    _texture->EditPixels() = _frames[frame].picture;
}

}  // namespace Engine
