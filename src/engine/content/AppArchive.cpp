/*
 * Answers each request for a file from two layers, the shipped archive and an optional overlay
 * folder. `Overlaid` decides which layer a path concerns, and the other methods build on its
 * answer. Where both layers have a JSON file, `Read`, `ReadStart` and `SizeOf` all go through the
 * merge in `ReadJson`, so they agree on the same text.
 */
#include "engine/content/AppArchive.h"

#include <set>

#include <fmt/format.h>

#include "engine/content/ContentError.h"
#include "engine/platform/Platform.h"

namespace Engine {
namespace {

std::optional<Json> ParseFile(const std::string& name, const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    try {
        return Json::Parse(*text);
    } catch (const JsonSyntaxError& error) {
        throw ContentError(fmt::format("{}: {}", name, error.what()));
    }
}

}  // namespace

AppArchive::AppArchive()
    : _shipped(CurrentPlatform().folders.appArchive), _overlay(CurrentPlatform().folders.contentOverlay) {}

bool AppArchive::Contains(const std::string& path) const {
    return Overlaid(path) || _shipped.Contains(path);
}

std::optional<std::string> AppArchive::Read(const std::string& path) const {
    const std::optional<Path> overlaid = Overlaid(path);
    if (!overlaid) return _shipped.Read(path);
    // The shipped file exists, so `ReadJson` has a value here or throws. The text is that of the
    // merged document, not of either file.
    if (path.ends_with(".json") && _shipped.Contains(path)) return ReadJson(path).value().ToString();
    return ReadFile(*overlaid);
}

std::optional<std::string> AppArchive::ReadStart(const std::string& path, std::size_t count) const {
    // An overlaid file is read whole and `count` is ignored, which still gives at least the bytes
    // asked for.
    return Overlaid(path) ? Read(path) : _shipped.Read(path, count);
}

std::optional<std::uintmax_t> AppArchive::SizeOf(const std::string& path) const {
    // A merged document has the size of neither file, so it has to be built to be measured.
    return Overlaid(path) ? Read(path).value().size() : _shipped.SizeOf(path);
}

std::optional<Json> AppArchive::ReadJson(const std::string& path) const {
    std::optional<Json> document = ParseFile(path, _shipped.Read(path));
    const std::optional<Path> overlaid = Overlaid(path);
    std::optional<Json> patch = overlaid ? ParseFile(overlaid->string(), ReadFile(*overlaid)) : std::nullopt;
    // A file that only the overlay has is a document by itself, not a patch. With neither file,
    // this returns nothing.
    if (!document) return patch;
    if (patch) document->Merge(*patch);
    return document;
}

std::vector<std::string> AppArchive::List(const std::string& folder) const {
    std::set<std::string> paths;
    for (const std::string& name : _shipped.EntryNames()) {
        // The slash keeps "Scenes" from matching "ScenesOld/Main.json".
        if (name.starts_with(folder + '/')) paths.insert(name);
    }
    if (!_overlay.empty() && StaysInside(folder)) {
        // With an error code, a folder that the overlay lacks gives an empty range instead of an
        // exception. The set then lists a file of both layers once.
        std::error_code absent;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_overlay / folder, absent)) {
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(_overlay));
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<Path> AppArchive::Overlaid(const std::string& path) const {
    // A path that is turned down here counts as not overlaid, so the shipped archive answers for
    // it.
    if (_overlay.empty() || !StaysInside(path) || !IsFile(_overlay / path)) return std::nullopt;
    return _overlay / path;
}

}  // namespace Engine
