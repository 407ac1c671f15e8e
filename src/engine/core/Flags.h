#pragma once

#include "engine/core/Enums.h"
#include "engine/core/Text.h"

namespace Engine {

/// For an enumeration whose values are bits below 256: the names of those that are set, joined by ", ".
/// With no bit, or with one that has no name, it is `ToText`.
template <class Enum>
std::string FlagsToText(Enum flags) {
    const auto names = EnumNames<Enum>();
    std::vector<std::string> set;
    for (auto rest = static_cast<unsigned>(flags); rest != 0; rest &= rest - 1) {
        const unsigned bit = rest & -rest;
        if (bit >= names.size() || names[bit].empty()) return ToText(flags);
        set.emplace_back(names[bit]);
    }
    return set.empty() ? ToText(flags) : Join(set, ", ");
}

}  // namespace Engine
