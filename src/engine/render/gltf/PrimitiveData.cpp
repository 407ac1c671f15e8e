/*
 * Reads a primitive's attributes and indices out of either plain accessors or a block compressed
 * with Draco. `Open` picks the class, and callers see the same result from both: four floats a
 * vertex, gaps taken from `Filler`, normalized whole numbers scaled so that their largest value is
 * 1. `PlainData` decodes anew at each call, while `DracoData` unpacks everything in its
 * constructor and answers from `_mesh`. Both keep references to the document and the primitive,
 * which have to outlive them.
 */
#include "engine/render/gltf/PrimitiveData.h"

#include <cstring>
#include <limits>

#include <draco/compression/decode.h>

namespace Engine::Gltf {
namespace {

/// Calls `use` with a number of the type that the format's code stands for.
template <class Use>
auto WithComponentType(int code, Use use) {
    // The argument carries a type and no value of interest. `use` is compiled for all four types,
    // and must return the same type for each of them.
    switch (code) {
        case 5121: return use(std::uint8_t());
        case 5123: return use(std::uint16_t());
        case 5125: return use(std::uint32_t());
        case 5126: return use(float());
        // No return is needed here, because `Refuse` does not come back.
        default: Refuse("an accessor's kind of number is not supported");
    }
}

int ComponentCount(const AccessorRecord& accessor) {
    constexpr std::string_view Types[] = {"SCALAR", "VEC2", "VEC3", "VEC4"};
    // The place in the list plus one is the count: "VEC3" stands at 2 and gives 3. Matrix types
    // are not listed and so are refused.
    const auto* const type = std::ranges::find(Types, accessor.type);
    Require(type != std::end(Types), "an accessor's type is not supported");
    return static_cast<int>(type - Types) + 1;
}

/// The stored number that stands for 1.
double Unit(const AccessorRecord& accessor) {
    return WithComponentType(accessor.componentType, [&]<class Number>(Number) -> double {
        // 255 for normalized bytes, so a stored 51 comes out as 0.2. Floats get 1 whatever the
        // flag says.
        return accessor.normalized && std::is_integral_v<Number> ? std::numeric_limits<Number>::max() : 1;
    });
}

class PlainData final : public PrimitiveData {
public:
    PlainData(const Document& document, const PrimitiveRecord& primitive)
        : _document(document), _primitive(primitive) {}

    std::vector<Vec4> Attribute(std::string_view name) const override {
        const auto attribute = _primitive.attributes.find(name);
        if (attribute == _primitive.attributes.end()) return {};

        const AccessorRecord& accessor = Get(_document.accessors, attribute->second, "accessor");
        std::vector<Vec4> elements;
        // `unit` is worked out once, in the capture. The numbers travel as double, which holds a
        // 32-bit whole number exactly where a float would round it.
        ForEachNumber(accessor, [&, unit = Unit(accessor)](int component, double number) {
            // Component 0 opens a new element, so the visits must come in order. A "VEC2" then
            // keeps 0 and 1 as its last two numbers.
            if (component == 0) elements.push_back(Filler);
            elements.back()[component] = static_cast<float>(number / unit);
        });
        return elements;
    }

    std::optional<std::vector<std::uint32_t>> Indices() const override {
        // Not the same as an empty list: nothing means that the vertices are taken in turn, an
        // empty list that there are no triangles.
        if (!_primitive.indices) return std::nullopt;
        std::vector<std::uint32_t> indices;
        ForEachNumber(Get(_document.accessors, *_primitive.indices, "accessor"), [&]<class Number>(int, Number index) {
            // Checked at run time, since this body is compiled for float as well.
            Require(std::is_integral_v<Number>, "its indices are not whole numbers");
            indices.push_back(static_cast<std::uint32_t>(index));
        });
        return indices;
    }

private:
    template <class Visit>
    void ForEachNumber(const AccessorRecord& accessor, Visit visit) const {
        Require(accessor.bufferView.has_value(), "an accessor has no data");
        const std::string_view bytes = _document.BytesOf(*accessor.bufferView);
        const int components = ComponentCount(accessor);

        WithComponentType(accessor.componentType, [&](auto number) {
            const std::size_t size = components * sizeof number;
            // Three floats take 12 bytes. Packed they start at 0, 12, 24; with a stride of 32,
            // among other attributes, at 0, 32, 64.
            const std::size_t stride = _document.bufferViews[*accessor.bufferView].byteStride.value_or(size);
            // Also turns away a stride of 0, with which the loop would read the same bytes `count`
            // times.
            Require(stride >= size, "an accessor's elements overlap");
            for (std::size_t i = 0, offset = accessor.byteOffset; i < accessor.count; ++i, offset += stride) {
                // Tested for each element before it is read, so an inflated `count` stops at the
                // first overrun. The last element needs no padding after it: two of 12 bytes with
                // a stride of 16 fit into 28.
                Require(offset + size <= bytes.size(), "an accessor overruns its buffer view");
                for (int component = 0; component < components; ++component) {
                    // The bytes may lie at an odd address, where reading through a cast pointer
                    // would be undefined.
                    std::memcpy(&number, bytes.data() + offset + component * sizeof number, sizeof number);
                    visit(component, number);
                }
            }
        });
    }

    const Document& _document;
    const PrimitiveRecord& _primitive;
};

class DracoData final : public PrimitiveData {
public:
    // `Open` builds this class only when `primitive.draco` is set, so it is used without asking
    // again.
    DracoData(const Document& document, const PrimitiveRecord& primitive) : _document(document), _primitive(primitive) {
        const std::string_view bytes = document.BytesOf(primitive.draco->bufferView);
        draco::DecoderBuffer buffer;
        // Copies nothing: the buffer looks at the document's bytes, and is needed no longer than
        // the decoding.
        buffer.Init(bytes.data(), bytes.size());
        Require(Decode(buffer), "its compressed data is damaged");
    }

    std::vector<Vec4> Attribute(std::string_view name) const override {
        const auto number = _primitive.draco->attributes.find(name);
        if (number == _primitive.draco->attributes.end()) return {};
        const auto accessor = _primitive.attributes.find(name);
        const draco::PointAttribute* const attribute = _mesh.GetAttributeByUniqueId(number->second);
        // The id comes from the file and may match nothing, which gives null. The accessor is
        // wanted just for its number type and its normalized flag; its own buffer view is not read
        // here.
        Require(attribute && accessor != _primitive.attributes.end(), "a compressed attribute is missing");

        // Draco scales the numbers itself only when its own data says so too.
        const double unit = attribute->normalized() ? 1 : Unit(Get(_document.accessors, accessor->second, "accessor"));
        // `ConvertValue` writes this many floats from `x` on, so the cap at 4 keeps it inside the
        // element. With fewer, the rest stays as `Filler` has it.
        const auto components = std::min<std::int8_t>(attribute->num_components(), Vec4::length());
        std::vector<Vec4> elements;
        for (draco::PointIndex point(0); point < _mesh.num_points(); ++point) {
            // Points that share a value store it once, so a point's number has to be translated
            // before the lookup.
            const draco::AttributeValueIndex value = attribute->mapped_index(point);
            Vec4& element = elements.emplace_back(Filler);
            // The range test must stand first, because `ConvertValue` reads at `value`.
            Require(value < attribute->size() && attribute->ConvertValue(value, components, &element.x),
                    "a compressed attribute is damaged");
            for (int i = 0; i < components; ++i) element[i] = static_cast<float>(element[i] / unit);
        }
        return elements;
    }

    // Never nothing: the faces come from the compressed data, and the primitive's own `indices`
    // are not consulted. Corners are point numbers, the same order in which `Attribute` lists its
    // elements.
    std::optional<std::vector<std::uint32_t>> Indices() const override {
        std::vector<std::uint32_t> indices;
        for (draco::FaceIndex face(0); face < _mesh.num_faces(); ++face) {
            for (const draco::PointIndex& corner : _mesh.face(face)) indices.push_back(corner.value());
        }
        return indices;
    }

private:
    bool Decode(draco::DecoderBuffer& buffer) {
        try {
            // A failed status and an exception, such as one for lack of memory, both end as false,
            // which the constructor turns into a refusal.
            return draco::Decoder().DecodeBufferToGeometry(&buffer, &_mesh).ok();
        } catch (const std::exception&) {
            // It reserves whatever room the data asks for.
            return false;
        }
    }

    const Document& _document;
    const PrimitiveRecord& _primitive;
    draco::Mesh _mesh;
};

}  // namespace

// Where a primitive has compressed data, that is used even if its accessors have plain data as
// well.
std::unique_ptr<PrimitiveData> PrimitiveData::Open(const Document& document, const PrimitiveRecord& primitive) {
    if (primitive.draco) return std::make_unique<DracoData>(document, primitive);
    return std::make_unique<PlainData>(document, primitive);
}

}  // namespace Engine::Gltf
