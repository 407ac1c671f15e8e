/*
 * Turns resource paths into reads of the app archive, and keeps a stack of the paths being loaded,
 * which the Loading marks must leave in the reverse order of their start.
 */
#include "engine/content/Resources.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/AppArchive.h"
#include "engine/content/TypeRegistry.h"

namespace Engine::Resources {
namespace {

struct LoadsUnderWay {
    std::vector<std::string_view> paths;
};

}  // namespace

std::string FileOf(std::string_view path, std::string_view extension) {
    return fmt::format("Resources/{}{}", path, extension);
}

std::optional<std::string> ReadBytes(std::string_view path, std::string_view extension) {
    return Global<AppArchive>().Read(FileOf(path, extension));
}

std::optional<Json> ReadJson(std::string_view path) {
    return Global<AppArchive>().ReadJson(FileOf(path, ".json"));
}

Detail::Loading::Loading(std::string_view path) {
    auto& paths = Global<LoadsUnderWay>().paths;
    // Once is no circle yet: a material and its texture, say, may share a path.
    if (std::ranges::count(paths, path) > 1) {
        // The third nested load of a path gets here: the counts found are 0, 1 and then 2.
        throw ContentError(fmt::format("{}: it contains itself ({})", FileOf(path, ".json"), fmt::join(paths, " > ")));
    }
    // Comes last, since a constructor that throws gets no destructor call to take the path off
    // again. Only a view is kept, so the caller's text must outlive the mark.
    paths.push_back(path);
}

Detail::Loading::~Loading() {
    Global<LoadsUnderWay>().paths.pop_back();
}

Asset<Describable> Detail::CreateNamedType(const JsonCursor& name) {
    const TypeInfo* const type = Global<TypeRegistry>().Find(name.AsString());
    if (!type) name.Fail(fmt::format("there is no type \"{}\"", name.AsString()));
    return type->create();
}

}  // namespace Engine::Resources
