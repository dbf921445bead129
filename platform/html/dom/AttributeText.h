#pragma once
// Text from a user or a caller made safe as an attribute value between
// double quotes in markup the engine parses (an attribute text for the
// markup services' CreateElement, markup pasted or written): it reads back
// as the same text and cannot end its quotes to add attributes or elements.
// UTF-8 in and out; only & " < > change.
#include <string>
#include <string_view>

namespace html {

std::string EscapeAttributeValue(std::string_view text);

}  // namespace html
