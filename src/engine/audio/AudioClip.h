#pragma once

#include <string>
#include <string_view>

#include "engine/content/Resources.h"

namespace Engine {

/// A WAV file of the app archive, by its resource path: "Sounds/Shutter". Loading one reads nothing of it.
class AudioClip {
public:
    explicit AudioClip(std::string_view path) : _path(path) {}
    static Asset<AudioClip> LoadResource(std::string_view path);

    /// The path's last part: "Shutter".
    std::string_view Name() const;

    /// The whole file, for an output that really plays it. It is not kept.
    std::string ReadFile() const;

private:
    std::string _path;
};

}  // namespace Engine
