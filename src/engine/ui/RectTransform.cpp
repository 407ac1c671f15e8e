#include "engine/ui/RectTransform.h"

#include "engine/ui/layout/Placement.h"

namespace Engine {
namespace {

struct SizeField {
    Length& width;
    Length& height;
};

Length ReadLength(const JsonCursor& from) {
    if (from.Value() == Json("fill")) return {Length::Kind::Fill};
    if (from.Value() == Json("fit")) return {Length::Kind::Fit};
    if (!from.Value().IsNumber() || from.Value().AsNumber() < 0) from.Fail(R"(a length is 0 or more, "fill" or "fit")");
    Length length{Length::Kind::Fixed};
    ReadValue(from, length.fixed);
    return length;
}

}  // namespace

template <>
struct Codec<SizeField> {
    static void Read(const JsonCursor& from, SizeField& size) {
        const bool isPair = from.Value().IsArray();
        if (isPair && from.AsArray().size() != 2) from.Fail("a size is [width, height]");
        size.width = ReadLength(isPair ? from.Element(0) : from);
        size.height = ReadLength(isPair ? from.Element(1) : from);
    }
};

void RectTransform::Describe(Fields& fields) {
    SizeField size{width, height};
    fields("anchor", anchor);
    fields("pivot", pivot);
    fields("position", position);
    fields("size", size);
    fields("margin", margin);
}

Vec2 RectTransform::ScreenCenter() const {
    if (const std::optional<Placement> placement = FindPlacement(Owner())) return placement->ScreenCenter();
    throw InvalidOperationError(fmt::format("'{}' is on no canvas", Owner().Name()));
}

}  // namespace Engine
