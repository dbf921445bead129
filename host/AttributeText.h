#pragma once
// Text from a user or a caller made safe as an attribute value between
// double quotes in an attribute text the engine parses (the markup
// services' CreateElement, markup pasted or written): it reads back as the
// same text and cannot end its quotes to add attributes or elements.
#include <string>
#include <string_view>

namespace host {

std::string EscapeAttributeValue(std::string_view text);

}  // namespace host
