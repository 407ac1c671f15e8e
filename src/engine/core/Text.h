#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// "True" or "False".
std::string ToText(bool value);

/// The shortest text that reads back as the same number: "0.9", "30", "1E-05", "NaN", "-Infinity".
std::string ToText(float value);
std::string ToText(double value);

/// Each reads the whole text, blanks around it aside, or gives nothing. The decimal separator is the point.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

/// Ignores the case of ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string ToLower(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

}  // namespace Engine
