#pragma once

#include "venue/Prelude.h"

namespace Orvane::PlatformV2::Manifest {

/// One line of the manifest file. A text that is no JSON object has no keys.
class ManifestLine {
public:
    /// A line that was read from the file.
    explicit ManifestLine(std::string text);
    /// Any text, trimmed and without line breaks: JSON that has some is made compact, and other text gets blanks.
    static ManifestLine Verbatim(std::string_view rawJson);
    /// As `Verbatim`, but a JSON object becomes a normalised envelope.
    static ManifestLine Normalized(std::string_view rawJson);

    const std::string& Text() const { return _text; }

    // Each is empty when the line has none.
    std::string TryExtractProjectId() const { return Key("projectId"); }
    std::string TryExtractManifestId() const { return Key("id"); }

    /// What decides whether two lines hold the same manifest: "data", or else the whole line.
    const Json& TryGetComparableToken() const;

private:
    std::string Key(std::string_view name) const;

    std::string _text;
    Json _value;
};

/// The text with a line feed for each line break, whichever platform wrote it.
std::string WithLineFeeds(std::string_view text);

}  // namespace Orvane::PlatformV2::Manifest
