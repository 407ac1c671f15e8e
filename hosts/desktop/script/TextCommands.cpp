/*
 * Script commands that read what the interface shows. One prints the text of a named object and
 * the other compares it with the rest of the line, and both get it from the same search, so they
 * agree on what counts as shown.
 */
#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/ui/controls/InputField.h"
#include "hosts/desktop/script/Commands.h"

namespace Desktop {
namespace {

using namespace Engine;

/// On one line, without tags.
std::string TextOf(std::string_view name) {
    std::optional<std::string> text;
    ObjectNamed(name).FindFirst(Search::ActiveOnly, [&](const SceneObject& object) {
        if (const auto* field = object.TryGetComponent<InputField>()) {
            text = field->Text();
        } else if (const auto* label = object.TryGetComponent<Label>()) {
            text = label->ShownText();
        }
        // True ends the search, so the first field or label found gives the text, even an empty
        // one.
        return text.has_value();
    });
    if (!text) throw ScriptError(fmt::format("'{}' shows no text", name));
    return ReplaceAll(*text, "\n", " ");
}

void Text(Host& host, Arguments& arguments) {
    const std::string_view name = arguments.Word("NAME");
    host.Print(fmt::format("text {}: {}", name, TextOf(name)));
}

void Check(Host&, Arguments& arguments) {
    const std::string_view name = arguments.Word("NAME");
    const std::string_view expected = Trim(arguments.Rest());
    const std::string shown = TextOf(name);
    // Spaces at either end do not count, and line breaks have become spaces by now: a label of
    // "Hello" above "world" passes for "Hello world".
    if (Trim(shown) != expected) throw ScriptError(fmt::format("'{}' shows '{}', not '{}'", name, shown, expected));
}

constexpr Command Commands[] = {
    {"text", Text},
    {"check", Check},
};

}  // namespace

std::span<const Command> TextCommands() {
    return Commands;
}

}  // namespace Desktop
