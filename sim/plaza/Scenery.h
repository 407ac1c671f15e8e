#pragma once

#include <memory>

namespace Engine {
class BackgroundPainter;
}

namespace Sim::Plaza {

/// The plaza as a camera sees it. It is built when it is first painted.
class Scenery {
public:
    Scenery();
    ~Scenery();

    void Paint(Engine::BackgroundPainter& painter);

private:
    struct Drawables;

    std::unique_ptr<Drawables> _drawables;
};

}  // namespace Sim::Plaza
