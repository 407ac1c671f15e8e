/*
 * Finds sounds in the app archive by path and reads their bytes only on demand.
 */
#include "engine/audio/AudioClip.h"

#include "engine/content/AppArchive.h"

namespace Engine {
namespace {

constexpr std::string_view Extension = ".wav";

}  // namespace

Asset<AudioClip> AudioClip::LoadResource(std::string_view path) {
    return Global<AppArchive>().Contains(Resources::FileOf(path, Extension)) ? std::make_shared<AudioClip>(path)
                                                                             : nullptr;
}

std::string_view AudioClip::Name() const {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is the
    // name.
    return std::string_view(_path).substr(_path.rfind('/') + 1);
}

std::string AudioClip::ReadFile() const {
    return Resources::ReadBytes(_path, Extension).value_or("");
}

}  // namespace Engine
