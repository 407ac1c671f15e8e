#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>

#include "engine/content/AppArchive.h"

namespace Engine {
namespace {

constexpr std::string_view Extension = ".wav";

std::size_t NumberAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    if (offset + sizeof number <= bytes.size()) std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

/// After its own header the file is a row of chunks: four letters, a size, and that many bytes padded to an even count.
std::optional<float> MeasureWav(std::string_view file) {
    constexpr std::size_t FileHeader = 12, ChunkHeader = 8, ByteRateInFormat = 8;
    if (!file.starts_with("RIFF")) return std::nullopt;

    std::size_t bytesPerSecond = 0;
    for (std::size_t chunk = FileHeader; chunk + ChunkHeader <= file.size();) {
        const std::string_view kind = file.substr(chunk, 4);
        const std::string_view body = file.substr(chunk + ChunkHeader, NumberAt(file, chunk + 4));
        if (kind == "fmt ") bytesPerSecond = NumberAt(body, ByteRateInFormat);
        if (kind == "data" && bytesPerSecond > 0) return static_cast<float>(body.size()) / bytesPerSecond;
        chunk += ChunkHeader + body.size() + body.size() % 2;
    }
    return std::nullopt;
}

}  // namespace

Asset<AudioClip> AudioClip::LoadResource(std::string_view path) {
    return Global<AppArchive>().Contains(Resources::FileOf(path, Extension)) ? std::make_shared<AudioClip>(path)
                                                                             : nullptr;
}

std::string_view AudioClip::Name() const {
    return std::string_view(_path).substr(_path.rfind('/') + 1);
}

float AudioClip::Length() const {
    if (!_length) _length = MeasureWav(ReadFile());
    if (!_length) throw ContentError(Resources::FileOf(_path, Extension) + ": this is no WAV file");
    return *_length;
}

std::string AudioClip::ReadFile() const {
    return Resources::ReadBytes(_path, Extension).value_or("");
}

}  // namespace Engine
