#pragma once

#include "ar/Prelude.h"

namespace Orvane::AR {

/// An offset: each part is added to an object's own.
struct TransformData {
    Vec3 position{0};
    /// Euler angles.
    Vec3 rotation{0};
    Vec3 localScale{0};

    bool IsEmpty() const;
    void Clear() { *this = {}; }
};

/// A `TransformData` as the device's preferences keep it, under its mesh's name.
struct TransformSaveData {
    struct Vector3 {
        float x = 0, y = 0, z = 0;

        static Vector3 zero() { return {}; }
        Vec3 ToLudraVector3() const { return {x, y, z}; }
        void Describe(Fields& fields);
    };

    /// Throws, and keeps what was saved before, when a number is not finite.
    static void Save(std::string_view meshName, const TransformData& transformData);
    /// An empty offset for a name that was never saved. Throws for a stored text that does not fit.
    static TransformData Load(std::string_view meshName);

    void Describe(Fields& fields);

    Vector3 position;
    Vector3 rotation;
    Vector3 localScale;
};

}  // namespace Orvane::AR
