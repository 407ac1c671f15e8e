#pragma once

namespace Engine {

class Fields;

/// A type that content can name. A plain record needs no base class: a `Describe` method is enough.
class Describable {
public:
    virtual ~Describable() = default;

    /// Lists the fields that content may set: `fields("speed", _speed);`. An override calls its base's first.
    virtual void Describe(Fields&) {}
};

}  // namespace Engine
