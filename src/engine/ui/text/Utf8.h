#pragma once

#include <string_view>

namespace Engine::Utf8 {

/// Removes the first character from `text`, which is not empty. What is malformed reads as U+FFFD.
char32_t TakeFirst(std::string_view& text);

std::string_view WithoutLast(std::string_view text);

}  // namespace Engine::Utf8
