#pragma once
#include <optional>
#include <span>
#include <string_view>

namespace resources {

// The module's string resources, looked up by number as the frame, the
// tooltips and the dialogs load them. Texts are kept byte for byte as the
// editor shows them (spelling slips included), since hosts and tests match them.

struct StringResource {
    unsigned id;
    std::string_view text;
};

// Every string resource of the module, in ascending id order.
std::span<const StringResource> AllStrings();

// The text of string resource `id`, or nullopt when the module has none.
std::optional<std::string_view> LoadResourceString(unsigned id);

// A command's text split at its first line feed: the status text before it,
// the tooltip after it (empty when the text has no line feed).
struct CommandText {
    std::string_view status;
    std::string_view tooltip;
};
std::optional<CommandText> LoadCommandText(unsigned id);

}  // namespace resources
