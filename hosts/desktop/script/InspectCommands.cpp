/*
 * Script commands that report on the running scene and on the frames so far. Their answers go out
 * through the host's Print, except for a picture, which is written to a file, and none of them
 * steps the host. `stats` empties the frame times that `longest` also reads, so in a script
 * `longest` has to come first.
 */
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/TypeName.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "hosts/desktop/script/Commands.h"

namespace Desktop {
namespace {

using namespace Engine;

// A name that nothing bears gives a count of 0, not an error.
void Count(Host& host, Arguments& arguments) {
    const std::string_view name = arguments.Word("NAME");
    host.Print(fmt::format("count {}: {}", name, ObjectsNamed(name).size()));
}

void PrintChildren(Host& host, const SceneObject& parent, std::size_t indent) {
    for (const Ref<SceneObject>& object : parent.Children()) {
        // Skips everything beneath an inactive object along with it.
        if (!object->IsActive()) continue;
        std::vector<std::string> types;
        for (const auto& owned : object->Components()) {
            // The typeid is taken of the component, not of what holds it, to get the class it
            // really has.
            const Component& component = *owned;
            types.push_back(TypeName(typeid(component)));
        }
        const std::string components = types.empty() ? "" : fmt::format(" [{}]", fmt::join(types, ", "));
        host.Print(std::string(indent, ' ') + object->Name() + components);
        PrintChildren(host, *object, indent + 2);
    }
}

void Tree(Host& host, Arguments&) {
    PrintChildren(host, Global<Scene>().Root(), 0);
}

void Shot(Host&, Arguments& arguments) {
    constexpr glm::ivec2 Size{540, 1200};
    const Path file = std::filesystem::absolute(arguments.Word("FILE"));
    // Checked before the drawing, so a line with a word too many leaves no file behind.
    arguments.ExpectEnd();
    WriteFile(file, EncodePng(Global<Graphics>().DrawNow(Size, Edges::Smooth)));
}

long ResidentKilobytes() {
    long totalPages = 0, residentPages = 0;
    // The first two fields are the total and the resident size in pages; the total is read only to
    // get past it. Both stay 0 if the file cannot be opened.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // With pages of 4096 bytes, 25600 of them give 102400 KB.
    return residentPages * ::sysconf(_SC_PAGESIZE) / 1024;
}

void Stats(Host& host, Arguments&) {
    // Puts an empty set in place of the old one, so each `stats` covers just the frames since the
    // one before.
    const FrameTimes times = std::exchange(host.Times(), {});
    host.Print(fmt::format("stats frames={} mean_us={:.1f} p99_us={:.1f} objects={} rss_kb={}", times.Count(),
                           times.MeanMicroseconds(), times.PercentileMicroseconds(0.99), Global<Scene>().ObjectCount(),
                           ResidentKilobytes()));
}

/// The longest of the frames that the next `stats` will sum up.
void Longest(Host& host, Arguments&) {
    host.Print(fmt::format("longest frame_us={:.1f}", host.Times().LongestMicroseconds()));
}

constexpr Command Commands[] = {
    {"count", Count}, {"tree", Tree}, {"shot", Shot}, {"stats", Stats}, {"longest", Longest},
};

}  // namespace

std::span<const Command> InspectCommands() {
    return Commands;
}

}  // namespace Desktop
