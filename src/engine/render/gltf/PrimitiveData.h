#pragma once

#include <memory>

#include "engine/render/gltf/Document.h"

namespace Engine::Gltf {

/// The numbers of one primitive as the file has them, however they are stored.
class PrimitiveData {
public:
    /// What an element has fewer than four numbers for.
    static constexpr Vec4 Filler{0, 0, 0, 1};

    /// It refers to both.
    static std::unique_ptr<PrimitiveData> Open(const Document& document, const PrimitiveRecord& primitive);
    virtual ~PrimitiveData() = default;

    /// One element a vertex; none when there is no such attribute.
    virtual std::vector<Vec4> Attribute(std::string_view name) const = 0;
    /// Nothing when the vertices are simply taken in turn.
    virtual std::optional<std::vector<std::uint32_t>> Indices() const = 0;
};

}  // namespace Engine::Gltf
