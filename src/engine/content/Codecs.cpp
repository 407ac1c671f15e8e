/*
 * Holds the parts of the JSON codecs that need no template, so that the header's templates can
 * share them. Each reader checks the kind of the JSON value before it converts it, and reports a
 * mismatch through the cursor it was given. Composite values lean on simpler ones: rotations and
 * colours are read as vectors, and those number by number through `ReadFloats`.
 */
#include "engine/content/Codecs.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Text.h"

namespace Engine {

std::int64_t Detail::ReadInteger(const JsonCursor& from, std::int64_t lowest, std::int64_t highest) {
    const Json& value = from.Value();
    if (!value.IsNumber()) from.FailExpecting("a whole number");

    // Beyond 2^53 a double no longer tells neighbouring whole numbers apart.
    const double number = value.AsNumber();
    // A number written as 3.0 passes as 3. One like 3.5, or a whole one outside the bounds, falls
    // through to the error below.
    if (value.IsInteger() || (number == std::trunc(number) && std::abs(number) <= 0x1p53)) {
        const std::int64_t whole = value.IsInteger() ? value.AsInteger() : static_cast<std::int64_t>(number);
        if (whole >= lowest && whole <= highest) return whole;
    }
    from.Fail(fmt::format("{} is not a whole number from {} to {}", value.ToString(), lowest, highest));
}

double Detail::ReadNumber(const JsonCursor& from, double largest) {
    if (!from.Value().IsNumber()) from.FailExpecting("a number");
    const double number = from.Value().AsNumber();
    // The limit is that of the type the caller narrows to, so 1e300 is refused for a `float`
    // instead of overflowing.
    if (std::abs(number) > largest) from.Fail(fmt::format("{} is too large", number));
    return number;
}

void Detail::ReadFloats(const JsonCursor& from, std::span<float> values) {
    const bool isOneForAll = from.Value().IsNumber();
    if (!isOneForAll && from.AsArray().size() != values.size())
        from.Fail(fmt::format("expected {} numbers", values.size()));
    // A single number is read again for each place, so 2 fills a `Vec3` as [2, 2, 2]. A list must
    // match in length.
    for (std::size_t i = 0; i < values.size(); ++i) ReadValue(isOneForAll ? from : from.Element(i), values[i]);
}

void Detail::FailOnEnumName(const JsonCursor& from, std::span<const std::string_view> names) {
    std::vector<std::string_view> choices(names.begin(), names.end());
    std::erase(choices, "");
    from.Fail(fmt::format("{} is not one of {}", from.Value().ToString(), fmt::join(choices, ", ")));
}

std::string ToCamelCase(std::string_view name) {
    std::size_t capitals = 0;
    while (capitals < name.size() && std::isupper(static_cast<unsigned char>(name[capitals]))) ++capitals;
    // The last capital of a run begins the next word when a small letter follows: "UVScale" has a
    // run of three, gives back the S and becomes "uvScale". "ID" has nothing after its run and
    // becomes "id".
    if (capitals > 1 && capitals < name.size() && std::islower(static_cast<unsigned char>(name[capitals]))) --capitals;
    return ToLower(name.substr(0, capitals)).append(name.substr(capitals));
}

void Codec<bool>::Read(const JsonCursor& from, bool& value) {
    if (!from.Value().IsBool()) from.FailExpecting("true or false");
    value = from.Value().AsBool();
}

void Codec<Quat>::Read(const JsonCursor& from, Quat& value) {
    Vec3 degrees;
    ReadValue(from, degrees);
    value = Euler(degrees);
}

void Codec<Color>::Read(const JsonCursor& from, Color& value) {
    Vec4 channels;
    if (from.Value().IsString()) {
        const std::string& text = from.AsString();
        const char* const end = text.data() + text.size();
        std::uint32_t bits = 0;
        // Parsing has to reach the end of the text, which rules out a stray character among the
        // digits. Eight hex digits just fill the 32 bits.
        if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
            std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
            from.Fail(fmt::format("\"{}\" is not a colour like \"#ff8800\"", text));
        }
        // Six digits leave out alpha, so they move up a byte and get a full one: 0xff8800 becomes
        // 0xff8800ff, which is about (1, 0.53, 0, 1).
        if (text.size() == 7) bits = bits << 8 | 0xff;
        channels = Vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f;
    } else {
        // All four channels are required here, so [1, 0, 0] fails, while a single number sets
        // alpha too.
        ReadValue(from, channels);
    }
    value = {channels.r, channels.g, channels.b, channels.a};
}

int ReadLayer(const JsonCursor& from) {
    const int layer = Layers::NameToLayer(from.AsString());
    if (layer < 0) from.Fail(fmt::format("there is no layer \"{}\"", from.AsString()));
    return layer;
}

void Codec<LayerMask>::Read(const JsonCursor& from, LayerMask& value) {
    // The list replaces the mask's former layers instead of adding to them, and an empty list
    // leaves none.
    value.bits = 0;
    for (std::size_t i = 0; i < from.AsArray().size(); ++i)
        value.bits |= LayerMask::Only(ReadLayer(from.Element(i))).bits;
}

}  // namespace Engine
