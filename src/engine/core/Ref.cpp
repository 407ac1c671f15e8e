/*
 * Words the error for a `Ref` used while empty or destroyed.
 */
#include "engine/core/Ref.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/core/TypeName.h"

namespace Engine {

void ThrowNullReference(const std::type_info& pointerType, bool wasDestroyed) {
    // `Ref` passes `typeid(T*)`, so the star has to go: "Camera*" becomes "Camera".
    const std::string type = ReplaceAll(TypeName(pointerType), "*", "");
    throw NullReferenceError(wasDestroyed ? fmt::format("The {} has been destroyed", type)
                                          : fmt::format("The reference to a {} is not set", type));
}

}  // namespace Engine
