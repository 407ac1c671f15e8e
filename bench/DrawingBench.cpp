#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "hosts/desktop/Host.h"
#include "sim/plaza/Locations.h"
#include "sim/plaza/Scenery.h"

namespace {

using namespace Engine;

/// As many parts as a bird has, in a body half a metre long.
void AddToy(const Pose& pose) {
    constexpr const char* Shapes[] = {"Sphere", "Sphere", "Sphere", "Cone", "Capsule"};
    const Ref<SceneObject> toy = CreateObject("Toy");
    toy->SetPose(pose);
    for (int i = 0; i < 15; ++i) {
        const Ref<SceneObject> part = CreateObject("Part", toy);
        part->SetLocalPosition(Euler(i * 50, i * 80, 0) * Axis::Forward * 0.15f);
        part->SetLocalScale(Vec3(0.4f / (1 + i / 3)));
        part->AddComponent<MeshRenderer>()->mesh = Resources::Load<Mesh>(Shapes[i % std::size(Shapes)]);
    }
}

/// The plaza at the window's size, and a flock 4 to 10 m away over so many degrees: 24 has all of it in view.
void DrawnFrame(benchmark::State& state) {
    const Path data = std::filesystem::temp_directory_path() / "orvane-bench";
    Desktop::Host host({.phone = {data, Desktop::ProgramFolder()}, .print = [](std::string_view) {}});
    Sim::Plaza::Scenery plaza;
    CreateObject("Camera")->AddComponent<Camera>()->background = [&](BackgroundPainter& painter) {
        painter.SetViewPose({Sim::Plaza::VisitorStart});
        plaza.Paint(painter);
    };

    const float spread = state.range(1) / 2.0f;
    for (int i = 0; i < state.range(0); ++i) {
        const Quat bearing = Euler(Random::Range(-25.0f, 5.0f), Random::Range(-spread, spread), 0);
        AddToy({bearing * Axis::Forward * Random::Range(4.0f, 10.0f), bearing});
    }

    const auto draw = [&] {
        Global<Graphics>().RequestFrame({450, 1000});
        host.Step();
    };
    // The first one compiles the shaders.
    draw();
    for ([[maybe_unused]] const auto frame : state) draw();
}

BENCHMARK(DrawnFrame)
    ->ArgNames({"toys", "degrees"})
    ->Args({0, 360})
    ->Args({110, 360})
    ->Args({110, 24})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
