/*
 * Climbs from a class to its root through the run-time type data of the Itanium C++ ABI.
 */
#include "kelo/mvcs/Locator.h"

#include <cxxabi.h>

namespace Orvane::Kelo::Core::MVCS {
namespace {

const std::type_info* FirstBaseOf(const std::type_info* type) {
    // A class without bases matches neither cast, and the null that results ends the walk.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(type)) return single->__base_type;
    const auto* const several = dynamic_cast<const abi::__vmi_class_type_info*>(type);
    return several ? several->__base_info[0].__base_type : nullptr;
}

}  // namespace

std::vector<const std::type_info*> GetTypeHierarchy(const std::type_info* type) {
    std::vector<const std::type_info*> hierarchy;
    // Inserting at the front puts the root first: C, derived from B, derived from A, gives A, B,
    // C.
    for (; type; type = FirstBaseOf(type)) hierarchy.insert(hierarchy.begin(), type);
    return hierarchy;
}

}  // namespace Orvane::Kelo::Core::MVCS
