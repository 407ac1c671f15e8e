#include "engine/core/Enums.h"

#include <cctype>

#include "engine/core/Text.h"

namespace Engine::Detail {

std::vector<std::string_view> EnumNamesInSignature(std::string_view signature) {
    // "... [Values = <Fruit::Apple, Fruit::Pear, 2, 3>]"; a value without a name may also be spelled "(Fruit)2".
    signature.remove_prefix(signature.find("= <") + 3);
    signature.remove_suffix(2);

    std::vector<std::string_view> names;
    for (const std::string_view value : Split(signature, ',')) {
        const std::string_view name = value.substr(value.find_last_of(" :)") + 1);
        names.push_back(std::isalpha(static_cast<unsigned char>(name.front())) ? name : "");
    }
    return names;
}

}  // namespace Engine::Detail
