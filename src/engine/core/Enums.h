#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
namespace Detail {

template <auto... Values>
const char* SignatureWithValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<std::string_view> EnumNamesInSignature(std::string_view signature);

}  // namespace Detail

/// The names of the values 0 to 255 of an `enum class`, as the compiler spells them; empty where there is none.
template <class Enum>
std::span<const std::string_view> EnumNames() {
    static const auto names = []<int... Values>(std::integer_sequence<int, Values...>) {
        return Detail::EnumNamesInSignature(Detail::SignatureWithValues<static_cast<Enum>(Values)...>());
    }
    (std::make_integer_sequence<int, 256>());
    return names;
}

/// The value's name, or its number when it has none.
template <class Enum>
std::string ToText(Enum value) requires std::is_enum_v<Enum> {
    const auto names = EnumNames<Enum>();
    const auto number = static_cast<long long>(value);
    const bool isNamed = number >= 0 && number < std::ssize(names) && !names[number].empty();
    return isNamed ? std::string(names[number]) : std::to_string(number);
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto names = EnumNames<Enum>();
    const auto found = std::find(names.begin(), names.end(), name);
    if (name.empty() || found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

}  // namespace Engine
