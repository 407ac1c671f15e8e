/*
 * Keeps manifests in a text file by reading it whole, changing the lines in memory and writing it
 * back whole. Saving and upserting normalise the input first, then look for a line with an equal
 * key; a match is kept or replaced, depending on the entry point, and without one the input is
 * appended. ReadLines, WriteLines and Append do not lock, so their callers hold fileMutex. It is
 * not recursive: a holder must not call a function that locks it again.
 */
#include "venue/manifest/ManifestManager.h"

#include <mutex>

#include "venue/manifest/ManifestLine.h"

namespace Orvane::PlatformV2::Manifest::ManifestManager {

namespace {

using Lines = std::vector<ManifestLine>;
using KeyOfLine = std::string (ManifestLine::*)() const;

/// What a line is known by, the preferred key first.
constexpr KeyOfLine Keys[] = {&ManifestLine::TryExtractProjectId, &ManifestLine::TryExtractManifestId};

/// Held from the reading of the file to its rewriting: a change made by another thread in between would be lost.
/// It is the process's, not the runtime's, since it outlives no call and any thread may be the first to take it.
std::mutex fileMutex;

void EnsureDir(const Path& dir) {
    std::error_code error;
    create_directories(dir, error);
    if (error) throw IoError(fmt::format("Cannot make {}: {}", dir.string(), error.message()));
}

Lines ReadLines() {
    const std::string text = WithLineFeeds(ReadFile(GetTargetPath()).value_or(""));
    std::vector<std::string_view> pieces = Split(text, '\n');
    // The line feed that ends the file leaves an empty last piece, which is no line: "a\nb\n"
    // gives a and b. Blank lines further up stay, so that replacing one manifest does not disturb
    // them.
    if (pieces.back().empty()) pieces.pop_back();

    Lines lines;
    for (const std::string_view piece : pieces) lines.emplace_back(std::string(piece));
    return lines;
}

void WriteLines(const Lines& lines) {
    std::string text;
    for (const ManifestLine& line : lines) text.append(line.Text()).push_back('\n');
    WriteFile(GetTargetPath(), text);
}

void Append(const ManifestLine& line) {
    const Path path = GetTargetPath();
    std::string text = ReadFile(path).value_or("");
    // A last line without its line feed gets one first, or the new manifest would run on in the
    // same line and spoil both.
    if (!text.empty() && !text.ends_with('\n')) text += '\n';
    WriteFile(path, text + line.Text() + '\n');
}

/// The first line with the key that `incoming` has. None, when it has no such key.
Lines::iterator FindMatch(Lines& lines, const ManifestLine& incoming, KeyOfLine keyOf) {
    const std::string key = (incoming.*keyOf)();
    return key.empty() ? lines.end() : std::ranges::find(lines, key, keyOf);
}

void ReplaceByKeyIfDifferent(const ManifestLine& incoming, KeyOfLine keyOf) {
    const std::scoped_lock lock(fileMutex);
    Lines lines = ReadLines();
    const auto match = FindMatch(lines, incoming, keyOf);
    if (match == lines.end()) return Append(incoming);
    // The parsed values are compared, not the texts. When both lines have "data", a difference
    // outside it, as in "meta", does not cause a write.
    if (match->TryGetComparableToken() == incoming.TryGetComparableToken()) return;
    *match = incoming;
    WriteLines(lines);
}

void Upsert(std::string_view rawJson, bool warnWithoutKey) {
    if (Trim(rawJson).empty()) return;
    const ManifestLine incoming = ManifestLine::Normalized(rawJson);
    // The first key that the input has decides alone. With a project id that no line has, the
    // input is appended even when its id is already in the file.
    for (const KeyOfLine keyOf : Keys) {
        if (!(incoming.*keyOf)().empty()) return ReplaceByKeyIfDifferent(incoming, keyOf);
    }

    if (warnWithoutKey) Log::Warning("[ManifestManager] Upsert: no key found; appending.");
    // No lock is held at this point, as AppendJsonLine takes fileMutex itself.
    AppendJsonLine(incoming.Text());
}

void Remove(std::string_view manifestId) {
    const std::scoped_lock lock(fileMutex);
    Lines lines = ReadLines();
    if (std::erase_if(lines, [&](const ManifestLine& line) { return line.TryExtractManifestId() == manifestId; }) == 0)
        return;

    // Verbatim trims, so a line of mere blanks becomes empty here and the next step can drop it.
    for (ManifestLine& line : lines) line = ManifestLine::Verbatim(line.Text());
    std::erase_if(lines, [](const ManifestLine& line) { return line.Text().empty(); });
    WriteLines(lines);
}

}  // namespace

Path GetTargetPath(bool* usingPersistent) {
    if (usingPersistent) *usingPersistent = true;
    const Path folder = CurrentPlatform().folders.persistentData / SubFolder;
    EnsureDir(folder);
    return folder / FileName;
}

void SaveFromGet(std::string_view rawJson) {
    if (Trim(rawJson).empty()) return;
    const ManifestLine incoming = ManifestLine::Normalized(rawJson);
    // Held over both the search and the append, so that two threads cannot both miss a key and
    // store it twice.
    const std::scoped_lock lock(fileMutex);
    Lines lines = ReadLines();
    for (const KeyOfLine keyOf : Keys) {
        if (FindMatch(lines, incoming, keyOf) != lines.end()) return;
    }
    Append(incoming);
}

void SaveFromPostOrPatch(std::string_view rawJson) {
    Upsert(rawJson, /*warnWithoutKey=*/false);
}

void UpsertOrReplaceManifestJson(std::string_view rawJson) {
    Upsert(rawJson, /*warnWithoutKey=*/true);
}

void AppendJsonLine(std::string_view rawJson) {
    if (Trim(rawJson).empty()) return;
    Detail::LoggingFailure("Failed to append manifest JSON", [&] {
        const std::scoped_lock lock(fileMutex);
        Append(ManifestLine::Verbatim(rawJson));
        Log::Info("[ManifestManager] Wrote to: {}", GetTargetPath().string());
    });
}

void RemoveManifestById(std::string_view manifestId) {
    if (Trim(manifestId).empty()) return;
    Detail::LoggingFailure("RemoveManifestById failed", [&] { Remove(manifestId); });
}

}  // namespace Orvane::PlatformV2::Manifest::ManifestManager
