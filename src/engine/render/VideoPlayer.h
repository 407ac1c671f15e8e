#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays an animated GIF of the app archive, and no other format, onto a texture. A mesh renderer on the same object
/// shows it.
///
///     "VideoPlayer": { "url": "Packed/Intro.gif", "loop": true }
class VideoPlayer : public Component {
public:
    /// The file's path in the app archive.
    std::string url;
    bool loop = true;

    /// Stops, and reads `url` in the next update. A file that is missing or no GIF is logged, and never prepared.
    void Prepare();
    bool IsPrepared() const { return !_frames.empty(); }

    /// From the start, once it is prepared.
    void Play();
    bool IsPlaying() const { return _isPlaying && IsPrepared(); }

    /// Always the same one; clear until the first picture.
    const Asset<Texture>& GetTexture() const { return _texture; }

    void Describe(Fields& fields) override;

private:
    void Update() override;

    void Load();
    void Show(std::size_t frame);

    Asset<Texture> _texture = std::make_shared<Texture>(Bitmap({1, 1}), MipMaps::Off);
    std::vector<GifFrame> _frames;
    std::size_t _shown = 0;
    float _shownFor = 0;
    bool _isPreparing = false;
    bool _isPlaying = false;
};

}  // namespace Engine
